#pragma once
// What the two fuzz drivers share: the command line (how many mutants, for how long, from which
// seed, where findings go), a random source per mutant, and the record of a finding.
//
//   fuzz_data [--runs N] [--seconds S] [--seed N] [--findings DIR]
//
// Mutant k is made from seed + k alone, so a finding is replayed with --seed of its number and
// --runs 1. Without --runs and --seconds a driver makes 100 mutants.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace dg::fuzz {

struct FuzzOptions {
  long long runs = -1;    // mutants to make; -1: as many as the time allows
  double seconds = -1.0;  // time budget; -1: none
  uint64_t seed = 1;      // of the first mutant
  std::filesystem::path findings = "fuzz-findings";
};

// Reads the command line; on a bad one prints why and the usage and exits with status 2.
FuzzOptions parseFuzzOptions(int argc, char** argv, const char* usage);

class FuzzRun {
 public:
  FuzzRun(std::string name, FuzzOptions options);

  // Whether to make another mutant.
  bool more() const;
  // The random source of the next mutant; its seed is mutantSeed().
  std::mt19937_64& nextMutant();
  uint64_t mutantSeed() const { return seed_; }

  // Keeps the files of a mutant that broke a promise, under findings/NAME-SEED/, and says why.
  void finding(const std::string& what, const std::vector<std::filesystem::path>& files);
  // One line of totals; the exit status (1 when anything was found).
  int finish(const std::string& totals) const;

 private:
  std::string name_;
  FuzzOptions options_;
  std::chrono::steady_clock::time_point start_;
  long long made_ = 0;
  int findings_ = 0;
  uint64_t seed_ = 0;
  std::mt19937_64 random_;
};

}  // namespace dg::fuzz
