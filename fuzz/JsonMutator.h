#pragma once
// Changes a data file the ways data goes wrong: numbers out of range, of the wrong sign or
// huge; values of another type; fields and elements missing; lists far longer than the game's
// own; strings emptied or replaced; and, now and then, the text cut short or a byte changed.

#include <nlohmann/json.hpp>
#include <random>
#include <string>

namespace dg::fuzz {

// One to four changes to the document's values and structure.
void mutateJson(nlohmann::json& document, std::mt19937_64& random);

// The document's text with one byte changed or the end cut off.
std::string mutateText(const std::string& text, std::mt19937_64& random);

}  // namespace dg::fuzz
