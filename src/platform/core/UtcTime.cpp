/*
 * Converts the time to whole seconds and formats them in UTC.
 */
#include "platform/core/UtcTime.h"

#include <ctime>

namespace dg {

std::string utcText(std::chrono::system_clock::time_point t, const char* format) {
  const std::time_t seconds = std::chrono::system_clock::to_time_t(t);
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  char text[64];
  // Up to 63 characters fit; for longer text strftime returns 0 and the result is empty.
  const size_t n = std::strftime(text, sizeof text, format, &utc);
  return std::string(text, n);
}

}  // namespace dg
