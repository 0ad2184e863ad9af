#pragma once
// Shared by the content tests: the game's data loaded once from the data folder (DG_DATA_DIR,
// set by ctest), and a scratch copy of that folder in which a test may break one file.

#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "content/data/GameData.h"

namespace dg::testing {

const GameData& gameData();

// A copy of the data folder in a fresh temporary directory, removed again on destruction.
class ScratchData {
 public:
  ScratchData();
  ~ScratchData();
  ScratchData(const ScratchData&) = delete;
  ScratchData& operator=(const ScratchData&) = delete;

  const std::filesystem::path& folder() const { return folder_; }
  // Rewrites one file (relative to the folder) after change has edited its JSON.
  void edit(const std::string& file, const std::function<void(nlohmann::json&)>& change) const;
  // Replaces a file's text.
  void write(const std::string& file, const std::string& text) const;

 private:
  std::filesystem::path folder_;
};

}  // namespace dg::testing
