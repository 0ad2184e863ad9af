#pragma once
// The three looks a track can take. A level's weather names one; any other name means
// "Green", as the run controller treats it.

#include <string_view>

namespace dg {

enum class Weather { Green, Desert, Snow };

Weather weatherFromName(std::string_view name);
const char* weatherName(Weather weather);

}  // namespace dg
