/*
 * Walks a parsed JSON document through small nodes. load reads a file's text and passes it to
 * parse, which makes the root node; the two operator[] step down to a field or element and
 * lengthen the path, and the as... readers turn a value into a checked C++ one. Nodes of one
 * document share its ownership, and nothing here changes it after parsing. When a child is
 * missing, the error carries the child's path instead of this node's.
 */
#include "content/data/DataNode.h"

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <utility>

#include "content/data/DataError.h"

namespace dg {

using nlohmann::json;

namespace {
std::string numberText(double v) {
  std::ostringstream out;
  out << v;
  return out.str();
}
}  // namespace

// value points into the tree that document owns, so holding the shared pointer keeps it valid
// after the root node is gone.
DataNode::DataNode(std::shared_ptr<const json> document, const json* value, std::string file,
                   std::string path)
    : document_(std::move(document)),
      value_(value),
      file_(std::move(file)),
      path_(std::move(path)) {}

DataNode DataNode::load(const std::filesystem::path& folder, const std::string& relativePath) {
  const std::filesystem::path full = folder / relativePath;
  std::ifstream in(full, std::ios::binary);
  if (!in) throw DataError(full.string(), "", "the file cannot be read");
  std::ostringstream text;
  text << in.rdbuf();
  return parse(text.str(), full.string());
}

DataNode DataNode::parse(const std::string& text, const std::string& fileName) {
  auto document = std::make_shared<json>();
  try {
    *document = json::parse(text);
  } catch (const json::parse_error& e) {
    throw DataError(fileName, "", std::string("not valid JSON (") + e.what() + ")");
  }
  // The move below leaves document null, so the pointer to the root value is taken first.
  const json* root = document.get();
  return DataNode(std::move(document), root, fileName, "");
}

// The root's path is empty, so its fields get no leading dot: "levels", then "levels.race".
std::string DataNode::childPath(std::string_view key) const {
  return path_.empty() ? std::string(key) : path_ + "." + std::string(key);
}

void DataNode::fail(const std::string& reason) const {
  throw DataError(file_, path_, reason);
}

// Supplies the "found ..." half of the type errors, showing short values themselves and only the
// kind of lists and objects.
std::string DataNode::describe() const {
  switch (value().type()) {
    case json::value_t::null:
      return "null";
    case json::value_t::object:
      return "an object";
    case json::value_t::array:
      return "a list";
    case json::value_t::string:
      return "the text \"" + value().get<std::string>() + "\"";
    case json::value_t::boolean:
      return value().get<bool>() ? "true" : "false";
    case json::value_t::number_float:
      return numberText(value().get<double>());
    // Parsed JSON text leaves only whole numbers, signed or unsigned, for this branch.
    default:
      return std::to_string(value().get<long long>());
  }
}

// A value that is not an object has no fields, so this answers false where operator[] would throw.
// A field holding null counts as present, so the optional getters reject it instead of using their
// fallback.
bool DataNode::has(std::string_view key) const {
  return value().is_object() && value().contains(key);
}

DataNode DataNode::operator[](std::string_view key) const {
  if (!value().is_object())
    fail("expected an object with the field \"" + std::string(key) + "\", found " + describe());
  auto it = value().find(key);
  if (it == value().end()) throw DataError(file_, childPath(key), "the field is missing");
  return DataNode(document_, &*it, file_, childPath(key));
}

DataNode DataNode::operator[](size_t index) const {
  if (!value().is_array()) fail("expected a list, found " + describe());
  const std::string path = path_ + "[" + std::to_string(index) + "]";
  // The library does not check the index on a const array, so it has to be checked before the
  // access below.
  if (index >= value().size()) {
    throw DataError(file_, path,
                    "the list has only " + std::to_string(value().size()) + " elements");
  }
  return DataNode(document_, &value()[index], file_, path);
}

std::vector<DataNode> DataNode::elements(size_t minCount, size_t maxCount) const {
  if (!value().is_array()) fail("expected a list, found " + describe());
  const size_t n = value().size();
  if (n < minCount || n > maxCount) {
    // SIZE_MAX is the default maximum and stands for no upper limit. Bounds 3 and 3 read "exactly
    // 3", 1 and 16 read "1 to 16".
    const std::string wanted = maxCount == SIZE_MAX ? "at least " + std::to_string(minCount)
                               : minCount == maxCount
                                   ? "exactly " + std::to_string(minCount)
                                   : std::to_string(minCount) + " to " + std::to_string(maxCount);
    fail("expected " + wanted + " elements, found " + std::to_string(n));
  }
  std::vector<DataNode> out;
  out.reserve(n);
  for (size_t i = 0; i < n; ++i) out.push_back((*this)[i]);
  return out;
}

int DataNode::asInt(int min, int max) const {
  // A number written with a fraction part is refused even when it is whole, such as 3.0.
  if (!value().is_number_integer()) fail("expected a whole number, found " + describe());
  // Read wide and narrowed only after the range check, so 3000000000 is reported as outside the
  // range and not wrapped into an int.
  const long long v = value().get<long long>();
  if (v < min || v > max) {
    fail(std::to_string(v) + " is outside " + std::to_string(min) + ".." + std::to_string(max));
  }
  return static_cast<int>(v);
}

float DataNode::asFloat(float min, float max) const {
  // Whole numbers are accepted as well, so a file may say 1 for 1.0.
  if (!value().is_number()) fail("expected a number, found " + describe());
  const double v = value().get<double>();
  if (!std::isfinite(v) || v < min || v > max) {
    fail(numberText(v) + " is outside " + numberText(min) + ".." + numberText(max));
  }
  return static_cast<float>(v);
}

bool DataNode::asBool() const {
  if (!value().is_boolean()) fail("expected true or false, found " + describe());
  return value().get<bool>();
}

std::string DataNode::asString() const {
  if (!value().is_string()) fail("expected a text, found " + describe());
  return value().get<std::string>();
}

Vec3 DataNode::asVec3() const {
  // A list of any other length fails here, so the three indexes below exist.
  const auto xyz = elements(3, 3);
  constexpr float kFar = 1e5f;
  return {xyz[0].asFloat(-kFar, kFar), xyz[1].asFloat(-kFar, kFar), xyz[2].asFloat(-kFar, kFar)};
}

Color DataNode::asColor() const {
  const auto rgb = elements(3, 3);
  return Color::rgb8(rgb[0].asInt(0, 255), rgb[1].asInt(0, 255), rgb[2].asInt(0, 255));
}

int DataNode::getInt(std::string_view key, int min, int max, int fallback) const {
  return has(key) ? getInt(key, min, max) : fallback;
}

float DataNode::getFloat(std::string_view key, float min, float max, float fallback) const {
  return has(key) ? getFloat(key, min, max) : fallback;
}

bool DataNode::getBool(std::string_view key, bool fallback) const {
  return has(key) ? getBool(key) : fallback;
}

}  // namespace dg
