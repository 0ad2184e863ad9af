/*
 * Parses the limits of a fuzz run and keeps its count of mutants, clock and findings. A driver
 * loops while more() is true, reseeds through nextMutant(), reports with finding() and returns
 * what finish() gives as its exit status. nextMutant() has to come before finding(), which names
 * its folder after the seed stored there.
 */
#include "FuzzRun.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <system_error>

namespace dg::fuzz {

namespace fs = std::filesystem;

namespace {

constexpr long long kDefaultRuns = 100;

// The whole text must be consumed: for "12x" from_chars stops at the x, so ptr differs from end
// and the value is refused.
template <class T>
bool parseNumber(const char* text, T& out) {
  const char* end = text + std::strlen(text);
  auto [ptr, ec] = std::from_chars(text, end, out);
  return ec == std::errc() && ptr == end;
}

[[noreturn]] void usageError(const std::string& why, const char* usage) {
  std::fprintf(stderr, "%s\n\n%s", why.c_str(), usage);
  std::exit(2);
}

}  // namespace

FuzzOptions parseFuzzOptions(int argc, char** argv, const char* usage) {
  FuzzOptions o;
  for (int i = 1; i < argc; ++i) {
    const std::string option = argv[i];
    if (option == "--help") {
      std::fputs(usage, stdout);
      std::exit(0);
    }
    if (i + 1 >= argc) usageError(option + " needs a value", usage);
    const char* value = argv[++i];
    bool ok = true;
    if (option == "--runs") {
      ok = parseNumber(value, o.runs) && o.runs > 0;
    } else if (option == "--seconds") {
      // atof gives 0 for text that holds no number, which the check below then refuses.
      o.seconds = std::atof(value);
      ok = o.seconds > 0.0;
    } else if (option == "--seed") {
      ok = parseNumber(value, o.seed);
    } else if (option == "--findings") {
      o.findings = value;
    } else {
      usageError("unknown option " + option, usage);
    }
    if (!ok) usageError("bad value for " + option + ": " + value, usage);
  }
  // With neither limit set, more() would never turn false.
  if (o.runs < 0 && o.seconds < 0.0) o.runs = kDefaultRuns;
  return o;
}

FuzzRun::FuzzRun(std::string name, FuzzOptions options)
    : name_(std::move(name)),
      options_(std::move(options)),
      start_(std::chrono::steady_clock::now()) {}

// With both limits set, whichever is reached first ends the run; a negative limit is not applied.
bool FuzzRun::more() const {
  if (options_.runs >= 0 && made_ >= options_.runs) return false;
  if (options_.seconds < 0.0) return true;
  const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start_;
  return spent.count() < options_.seconds;
}

std::mt19937_64& FuzzRun::nextMutant() {
  // The count rises after use, so with seed 5 the mutants get 5, 6, 7, and the first equals the
  // seed given.
  seed_ = options_.seed + static_cast<uint64_t>(made_++);
  random_.seed(seed_);
  return random_;
}

void FuzzRun::finding(const std::string& what, const std::vector<fs::path>& files) {
  ++findings_;
  const fs::path folder = options_.findings / (name_ + "-" + std::to_string(seed_));
  std::error_code ec;
  fs::create_directories(folder, ec);
  for (const fs::path& file : files) {
    // An entry may be a whole folder, hence the recursive copy; replaying a seed overwrites the
    // files kept earlier.
    fs::copy(file, folder / file.filename(),
             fs::copy_options::recursive | fs::copy_options::overwrite_existing, ec);
  }
  std::fprintf(stderr, "%s: mutant %llu: %s (kept in %s; replay with --seed %llu --runs 1)\n",
               name_.c_str(), static_cast<unsigned long long>(seed_), what.c_str(),
               folder.string().c_str(), static_cast<unsigned long long>(seed_));
}

int FuzzRun::finish(const std::string& totals) const {
  const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start_;
  std::printf("%s: %lld mutants in %.1f s, %s, %d findings\n", name_.c_str(), made_, spent.count(),
              totals.c_str(), findings_);
  return findings_ == 0 ? 0 : 1;
}

}  // namespace dg::fuzz
