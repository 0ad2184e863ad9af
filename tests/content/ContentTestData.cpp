/*
 * Gives tests one read-only GameData and private folders on disk to break; edit parses a file,
 * applies the change and saves through write.
 */
#include "ContentTestData.h"

#include <unistd.h>

#include <atomic>
#include <fstream>

#include "content/data/DataDirectory.h"

namespace dg::testing {

const GameData& gameData() {
  static const GameData data = GameData::load(DataDirectory::get());
  return data;
}

ScratchData::ScratchData() {
  static std::atomic<int> counter{0};
  // The process id keeps parallel test processes apart, and the counter separates copies within
  // one process.
  folder_ = std::filesystem::temp_directory_path() /
            ("dg_content_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
  std::filesystem::remove_all(folder_);
  std::filesystem::copy(DataDirectory::get(), folder_, std::filesystem::copy_options::recursive);
}

ScratchData::~ScratchData() {
  std::filesystem::remove_all(folder_);
}

void ScratchData::edit(const std::string& file,
                       const std::function<void(nlohmann::json&)>& change) const {
  nlohmann::json doc;
  {
    // The inner scope closes the input before write truncates the same file.
    std::ifstream in(folder_ / file);
    in >> doc;
  }
  change(doc);
  write(file, doc.dump(2));
}

void ScratchData::write(const std::string& file, const std::string& text) const {
  std::ofstream(folder_ / file, std::ios::trunc) << text;
}

}  // namespace dg::testing
