// How well the autopilot rides: every race and knockout level of the game data, each with a
// few seeds of the engine's random source (the computer riders' speeds and lines), ridden from
// GO to the player's finish or knock-out. Prints one line per ride and a table by track, by
// mode and over all rides:
//   wins, top 3, last   rides the player finished first, in the first three, last of all;
//   median gap          seconds behind the winner at the player's finish (0 for a win; a
//                       ride not finished counts as behind every finished one);
//   crashes             falls of the rider (hurdle knock-downs included);
//   out                 rides not finished (knocked out or over the time limit).
//
//   build/bench/bench_autopilot [--seeds 1,2,3] [--modes 2,3] [--levels 1,5] [--quiet]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "BenchRace.h"
#include "content/data/DataDirectory.h"
#include "content/data/GameData.h"
#include "riding/autopilot/RideRecorder.h"

namespace {

using dg::RideEnd;
using dg::RideReport;

constexpr float kNotFinished = std::numeric_limits<float>::infinity();

struct Options {
  std::vector<int> seeds{1, 2, 3};
  std::vector<int> modes{2, 3};
  std::vector<int> levels;  // empty: every level of the mode
  bool quiet = false;
};

struct Ride {
  int mode = 0;
  int level = 0;
  int seed = 0;
  std::string track;
  int riders = 0;  // computer riders + the player
  int place = 0;   // 0 when not finished
  float gap = kNotFinished;
  int crashes = 0;
  std::string ended;
};

std::vector<int> numbers(const std::string& list) {
  std::vector<int> out;
  std::stringstream in(list);
  for (std::string item; std::getline(in, item, ',');) out.push_back(std::atoi(item.c_str()));
  return out;
}

bool parse(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool hasValue = i + 1 < argc;
    if (arg == "--seeds" && hasValue) {
      options.seeds = numbers(argv[++i]);
    } else if (arg == "--modes" && hasValue) {
      options.modes = numbers(argv[++i]);
    } else if (arg == "--levels" && hasValue) {
      options.levels = numbers(argv[++i]);
    } else if (arg == "--quiet") {
      options.quiet = true;
    } else {
      std::fprintf(stderr,
                   "usage: bench_autopilot [--seeds 1,2,3] [--modes 2,3] [--levels N,M] "
                   "[--quiet]\n");
      return false;
    }
  }
  return true;
}

// Seconds behind the first computer rider home, or 0 when none was home before the player.
float gapToWinner(const RideReport& report) {
  if (!report.playerFinished || !report.playerTime) return kNotFinished;
  float winner = *report.playerTime;
  for (const RideReport::Rider& r : report.riders) {
    if (r.finishTime) winner = std::min(winner, *r.finishTime);
  }
  return *report.playerTime - winner;
}

Ride ride(int mode, int level, int seed, const std::string& track) {
  Ride out;
  out.mode = mode;
  out.level = level;
  out.seed = seed;
  out.track = track;
  dg::bench::BenchRace race;
  if (const std::string error = race.start(level, true, mode, static_cast<uint32_t>(seed));
      !error.empty()) {
    out.ended = error;
    return out;
  }
  const RideReport report = race.run();
  out.riders = static_cast<int>(report.riders.size()) + 1;
  out.ended = std::string(rideEndText(report.ended));
  if (report.playerFinished) out.place = report.playerPlace.value_or(0);
  out.gap = gapToWinner(report);
  if (const dg::AutopilotRide* pilot = race.pilot(); pilot && pilot->recorder)
    out.crashes = pilot->recorder->crashes;
  race.end();
  return out;
}

float median(std::vector<float> values) {
  if (values.empty()) return kNotFinished;
  std::sort(values.begin(), values.end());
  const size_t n = values.size();
  return n % 2 ? values[n / 2] : 0.5f * (values[n / 2 - 1] + values[n / 2]);
}

std::string seconds(float s) {
  if (s == kNotFinished) return "-";
  char text[16];
  std::snprintf(text, sizeof text, "%.1f", s);
  return text;
}

void printRow(const std::string& name, const std::vector<const Ride*>& rides) {
  int wins = 0, top3 = 0, last = 0, crashes = 0, out = 0;
  std::vector<float> gaps;
  for (const Ride* r : rides) {
    wins += r->place == 1;
    top3 += r->place >= 1 && r->place <= 3;
    last += r->place == 0 || r->place == r->riders;
    crashes += r->crashes;
    out += r->place == 0;
    gaps.push_back(r->gap);
  }
  const double n = static_cast<double>(rides.size());
  std::printf("%-14s %5zu %5d %5d (%3.0f%%) %5d %10s %8d %4d\n", name.c_str(), rides.size(), wins,
              top3, 100.0 * top3 / n, last, seconds(median(gaps)).c_str(), crashes, out);
}

void printTable(const std::vector<Ride>& rides) {
  std::printf("\n%-14s %5s %5s %12s %5s %10s %8s %4s\n", "", "rides", "wins", "top 3", "last",
              "median gap", "crashes", "out");
  std::map<std::string, std::vector<const Ride*>> byTrack, byMode;
  std::vector<const Ride*> all;
  for (const Ride& r : rides) {
    byTrack[r.track].push_back(&r);
    byMode[r.mode == 2 ? "race" : "knockout"].push_back(&r);
    all.push_back(&r);
  }
  for (const auto& [name, group] : byTrack) printRow(name, group);
  for (const auto& [name, group] : byMode) printRow(name, group);
  printRow("all", all);
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!parse(argc, argv, options)) return 2;
  dg::DataDirectory::setBuiltInDefault(std::filesystem::path(__FILE__).parent_path() / "../data");
  const dg::GameData data = dg::GameData::load();
  const auto began = std::chrono::steady_clock::now();
  std::vector<Ride> rides;
  for (int mode : options.modes) {
    const std::vector<dg::LevelInfo_class>& levels = data.levelsForMode(mode);
    for (int level = 1; level <= static_cast<int>(levels.size()); ++level) {
      const bool chosen =
          options.levels.empty() ||
          std::find(options.levels.begin(), options.levels.end(), level) != options.levels.end();
      if (!chosen) continue;
      const int trackNo = levels[static_cast<size_t>(level - 1)].TrackNo;
      const std::string& track = data.tracks.at(static_cast<size_t>(trackNo - 1)).name;
      for (int seed : options.seeds) {
        rides.push_back(ride(mode, level, seed, track));
        const Ride& r = rides.back();
        if (!options.quiet) {
          std::printf("mode %d level %2d seed %d  %-12s place %2d/%-2d gap %6s crashes %d  %s\n",
                      r.mode, r.level, r.seed, r.track.c_str(), r.place, r.riders,
                      seconds(r.gap).c_str(), r.crashes, r.ended.c_str());
          std::fflush(stdout);
        }
      }
    }
  }
  printTable(rides);
  const double wall =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
  std::printf("\n%zu rides in %.0f s of wall clock\n", rides.size(), wall);
  return 0;
}
