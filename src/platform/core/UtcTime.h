#pragma once
// A moment of the system clock written in UTC with a strftime format ("%Y-%m-%d").

#include <chrono>
#include <string>

namespace dg {

std::string utcText(std::chrono::system_clock::time_point t, const char* format);

}  // namespace dg
