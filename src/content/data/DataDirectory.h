#pragma once
// Where the game's data folder is: the DG_DATA_DIR environment variable when it is set,
// otherwise the folder the program was built with (the command line hands its compiled-in
// DG_DATA_DIR to setBuiltInDefault at start-up). With neither, asking for it is a DataError.

#include <filesystem>
#include <string>

namespace dg {

class DataDirectory {
 public:
  static void setBuiltInDefault(std::filesystem::path folder);
  static std::filesystem::path get();
};

}  // namespace dg
