/*
 * Turns config values between text and numbers or truth values, with text as the one stored form.
 */
#include "platform/services/RemoteConfig.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>

namespace dg {

ConfigValue ConfigValue::ofNumber(double number) {
  char text[32];
  // 17 significant digits are enough to bring a double back unchanged through asNumber().
  std::snprintf(text, sizeof text, "%.17g", number);
  return {text, Source::Default};
}

double ConfigValue::asNumber() const {
  double value = 0.0;
  const char* end = text_.data() + text_.size();
  const auto [ptr, ec] = std::from_chars(text_.data(), end, value);
  // The whole text must be consumed: "12px" gives 0, not 12.
  return ec == std::errc() && ptr == end ? value : 0.0;
}

bool ConfigValue::asBool() const {
  std::string lower = text_;
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower == "true" || lower == "1";
}

}  // namespace dg
