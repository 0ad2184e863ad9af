#include "launch/StartupClock.h"

#include <time.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>

namespace dg {

namespace {

// When the clock was first read, for systems without the kernel's start time.
const auto kFirstRead = std::chrono::steady_clock::now();

// The process's start time in seconds after boot, from field 22 of /proc/self/stat (which
// follows the parenthesised command name), or a negative value.
double startedAfterBoot() {
  std::ifstream in("/proc/self/stat");
  std::string line;
  if (!std::getline(in, line)) return -1.0;
  const size_t close = line.rfind(')');
  if (close == std::string::npos) return -1.0;
  std::istringstream fields(line.substr(close + 2));
  std::string field;
  for (int i = 3; i <= 22 && fields >> field; ++i) {
    if (i == 22) return std::stod(field) / static_cast<double>(sysconf(_SC_CLK_TCK));
  }
  return -1.0;
}

}  // namespace

double secondsSinceProcessStart() {
  static const double started = startedAfterBoot();
  timespec now{};
  if (started >= 0.0 && clock_gettime(CLOCK_BOOTTIME, &now) == 0) {
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9 - started;
  }
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - kFirstRead).count();
}

}  // namespace dg
