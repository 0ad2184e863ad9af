// Debug lines are traces for whoever works on the game: a ride writes none of them unless
// they are asked for.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Log.h"

namespace dg {
namespace {

TEST(Log, DebugLinesAreWrittenOnlyOnceSwitchedOn) {
  Log log;
  log.setDebugEnabled(false);  // whatever the environment of the test run asks
  std::vector<std::string> written;
  log.setSink([&](LogLevel level, std::string_view line) {
    written.push_back(std::to_string(static_cast<int>(level)) + " " + std::string(line));
  });
  log.debug("Crash here");
  log.info("ordinary");
  log.error("broken");
  log.setDebugEnabled(true);
  log.debug("Hurdle tag");
  log.setEnabled(false);
  log.debug("silenced with the rest");
  EXPECT_EQ(written, (std::vector<std::string>{"1 ordinary", "2 broken", "0 Hurdle tag"}));
}

}  // namespace
}  // namespace dg
