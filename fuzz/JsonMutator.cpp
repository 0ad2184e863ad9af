/*
 * Makes small random changes to a parsed JSON document or to its raw text. For a document, each
 * change lists every value in it, picks one and replaces, removes, lengthens, swaps or duplicates
 * it. All choices are drawn from the caller's generator, so the same seed and input give the same
 * mutant.
 */
#include "JsonMutator.h"

#include <vector>

namespace dg::fuzz {

namespace {

using nlohmann::json;

// A value of the document and where it sits, so it can be removed.
struct Slot {
  // Points into the live document, so a slot is good only until a change moves or removes values.
  json* value;
  json* parent;  // null for the document itself
  std::string key;
  size_t index = 0;
};

void collect(json& value, json* parent, const std::string& key, size_t index,
             std::vector<Slot>& out) {
  out.push_back({&value, parent, key, index});
  if (value.is_object()) {
    for (auto it = value.begin(); it != value.end(); ++it) collect(*it, &value, it.key(), 0, out);
  } else if (value.is_array()) {
    for (size_t i = 0; i < value.size(); ++i) collect(value[i], &value, {}, i, out);
  }
}

// Returns 0 to n - 1. n must be at least 1, since n - 1 would wrap round for 0.
size_t below(std::mt19937_64& random, size_t n) {
  return std::uniform_int_distribution<size_t>(0, n - 1)(random);
}

json interestingNumber(std::mt19937_64& random, const json& old) {
  static const double picks[] = {
      0,    -1,   1, 2, -1000, 1e6, 1e9, -1e9, 0.5, 1e-9, 2147483647.0, -2147483648.0, 4294967296.0,
      1e30, -1e30};
  // A third of the numbers are scaled instead of replaced, which keeps them near plausible values:
  // 50 may become -50, 5 or 500.
  if (old.is_number() && below(random, 3) == 0) {
    const double factors[] = {-1.0, 0.0, 2.0, 10.0, 0.1, 1000.0};
    return old.get<double>() * factors[below(random, std::size(factors))];
  }
  const double v = picks[below(random, std::size(picks))];
  if (v == static_cast<double>(static_cast<long long>(v)) && v < 9e18 && v > -9e18) {
    return static_cast<long long>(v);
  }
  return v;
}

json otherType(std::mt19937_64& random) {
  switch (below(random, 6)) {
    case 0:
      return nullptr;
    case 1:
      return "text";
    case 2:
      return json::array();
    case 3:
      return json::object();
    case 4:
      return true;
    default:
      return json::array({1, 2, 3});
  }
}

// Appends copies of an element until the list is some times longer than it was.
void lengthen(json& list, std::mt19937_64& random) {
  if (list.empty()) return;
  const size_t counts[] = {2, 10, 60, 400};
  const size_t target = list.size() * counts[below(random, std::size(counts))];
  // Held as a copy, because push_back can move the list's storage. A list of 3 with factor 60
  // grows to 180; one of 20 with factor 400 stops at 5000.
  const json element = list[below(random, list.size())];
  while (list.size() < target && list.size() < 5000) list.push_back(element);
}

void removeSlot(const Slot& s) {
  // The document itself has no parent and stays in place.
  if (!s.parent) return;
  if (s.parent->is_object()) {
    s.parent->erase(s.key);
  } else {
    s.parent->erase(s.index);
  }
}

void mutateOnce(json& document, std::mt19937_64& random) {
  // Collected afresh for each change, as the previous one may have left old pointers dangling. The
  // document is always a slot, so the list is never empty.
  std::vector<Slot> slots;
  collect(document, nullptr, {}, 0, slots);
  const Slot s = slots[below(random, slots.size())];
  json& v = *s.value;
  switch (below(random, 8)) {
    case 0:
    case 1:
      v = interestingNumber(random, v);
      break;
    case 2:
      v = otherType(random);
      break;
    case 3:
      removeSlot(s);
      break;
    case 4:
      if (v.is_array()) {
        lengthen(v, random);
      } else {
        v = interestingNumber(random, v);
      }
      break;
    case 5:
      if (v.is_string()) {
        const char* strings[] = {"", " ", "../../etc/passwd", "tabletop", "Snow", "x.json"};
        v = strings[below(random, std::size(strings))];
      } else {
        v = otherType(random);
      }
      break;
    case 6:
      if (v.is_array() && v.size() > 1) {
        // Both draws may hit the same element, which leaves the list as it was.
        std::swap(v[below(random, v.size())], v[below(random, v.size())]);
      } else {
        removeSlot(s);
      }
      break;
    default:
      // Adds a copy under a new key, such as "width_extra" beside "width"; list elements and the
      // document itself are left alone.
      if (s.parent && s.parent->is_object()) (*s.parent)[s.key + "_extra"] = v;
      break;
  }
}

}  // namespace

void mutateJson(json& document, std::mt19937_64& random) {
  // One to four changes, each made on the result of the one before.
  const size_t changes = 1 + below(random, 4);
  for (size_t i = 0; i < changes; ++i) mutateOnce(document, random);
}

std::string mutateText(const std::string& text, std::mt19937_64& random) {
  if (text.empty()) return text;
  std::string out = text;
  if (below(random, 2) == 0) {
    // The new length is at most size - 1, so a cut always drops at least one byte.
    out.resize(below(random, out.size()));
  } else {
    out[below(random, out.size())] = static_cast<char>(below(random, 256));
  }
  return out;
}

}  // namespace dg::fuzz
