#pragma once
// A read-only view of one value in a JSON data file that remembers where it came from: the
// file and the field path ("levels[3].TrackNo"). Every reader checks the value's type and,
// where given, its range, and throws DataError naming file and field when the data is wrong,
// so loaders read a file as a list of plain steps and never crash on bad input.
//
//   DataNode level = DataNode::load(folder, "levels/race.json")["levels"][3];
//   int track = level.getInt("TrackNo", 1, 3);

#include <cstddef>
#include <filesystem>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vec3.h"

namespace dg {

class DataNode {
 public:
  // Reads and parses folder/relativePath; the file is reported by its full path.
  static DataNode load(const std::filesystem::path& folder, const std::string& relativePath);
  // Parses text already in memory, reported under the given file name.
  static DataNode parse(const std::string& text, const std::string& fileName);

  const std::string& file() const { return file_; }
  const std::string& path() const { return path_; }

  bool has(std::string_view key) const;
  DataNode operator[](std::string_view key) const;  // the field must exist
  DataNode operator[](size_t index) const;          // the element must exist
  // The elements of an array, which must hold between minCount and maxCount of them.
  std::vector<DataNode> elements(size_t minCount = 0, size_t maxCount = SIZE_MAX) const;

  int asInt(int min, int max) const;
  float asFloat(float min, float max) const;
  bool asBool() const;
  std::string asString() const;
  // [x, y, z]
  Vec3 asVec3() const;
  // [r, g, b] with components 0..255
  Color asColor() const;

  int getInt(std::string_view key, int min, int max) const { return (*this)[key].asInt(min, max); }
  float getFloat(std::string_view key, float min, float max) const {
    return (*this)[key].asFloat(min, max);
  }
  bool getBool(std::string_view key) const { return (*this)[key].asBool(); }
  std::string getString(std::string_view key) const { return (*this)[key].asString(); }
  Vec3 getVec3(std::string_view key) const { return (*this)[key].asVec3(); }
  Color getColor(std::string_view key) const { return (*this)[key].asColor(); }
  // Optional fields: the fallback when the field is absent, checked like the others when present.
  int getInt(std::string_view key, int min, int max, int fallback) const;
  float getFloat(std::string_view key, float min, float max, float fallback) const;
  bool getBool(std::string_view key, bool fallback) const;

  // Throws a DataError for this field.
  [[noreturn]] void fail(const std::string& reason) const;
  // The path of a field below this one, for errors found after reading.
  std::string childPath(std::string_view key) const;

 private:
  DataNode(std::shared_ptr<const nlohmann::json> document, const nlohmann::json* value,
           std::string file, std::string path);
  const nlohmann::json& value() const { return *value_; }
  std::string describe() const;

  std::shared_ptr<const nlohmann::json> document_;
  const nlohmann::json* value_;
  std::string file_;
  std::string path_;
};

}  // namespace dg
