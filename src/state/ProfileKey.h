#pragma once
// Builds a composite profile key by plain concatenation of text pieces and decimal numbers,
// with no separator: profileKey("Bike", 2, "Unlocked") is "Bike2Unlocked".

#include <string>
#include <string_view>
#include <type_traits>

namespace dg {

namespace detail {
inline void appendKeyPart(std::string& out, std::string_view piece) {
  out += piece;
}
inline void appendKeyPart(std::string& out, const char* piece) {
  out += piece;
}
inline void appendKeyPart(std::string& out, const std::string& piece) {
  out += piece;
}
template <class T>
requires std::is_integral_v<T>
void appendKeyPart(std::string& out, T number) {
  out += std::to_string(number);
}
}  // namespace detail

template <class... Parts>
std::string profileKey(const Parts&... parts) {
  std::string key;
  (detail::appendKeyPart(key, parts), ...);
  return key;
}

}  // namespace dg
