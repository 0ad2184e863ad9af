/*
 * Walks a table of forced and fixed interface variants, checking the one chosen and whether an
 * error was logged.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "launch/InterfaceVariant.h"
#include "platform/core/Log.h"

namespace dg {
namespace {

TEST(InterfaceVariant, TheForcedOneElseTheFixedOneElseTheFirstWithAnError) {
  struct Case {
    std::optional<int> forced;
    int fixed;
    int chosen;
    bool reported;
  };
  // With nothing forced, a fixed 7 or 0 gives 1 and an error; a forced 1 wins over the fixed 7, so
  // that error is not expected.
  const Case cases[] = {
      {2, 1, 2, false},           {std::nullopt, 2, 2, false}, {std::nullopt, 1, 1, false},
      {std::nullopt, 7, 1, true}, {std::nullopt, 0, 1, true},  {1, 7, 1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fixed);
    // Fresh for each case, so an earlier error cannot count for a later one.
    std::vector<std::string> errors;
    Log log;
    log.setSink([&](LogLevel level, std::string_view line) {
      if (level == LogLevel::Error) errors.emplace_back(line);
    });
    EXPECT_EQ(chooseInterfaceVariant(c.forced, c.fixed, log), c.chosen);
    EXPECT_EQ(!errors.empty(), c.reported);
    if (c.reported) {
      EXPECT_NE(errors[0].find(std::to_string(c.fixed)), std::string::npos);
    }
  }
}

}  // namespace
}  // namespace dg
