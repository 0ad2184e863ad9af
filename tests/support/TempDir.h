#pragma once
// A fresh folder of its own under the temporary folder (a unique name, so test runs of several
// checkouts side by side never share one), removed with everything in it when it goes; and
// small helpers to read and write whole files.

#include <string>

namespace dg::testing {

class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::string& path() const { return path_; }
  std::string file(const std::string& name) const { return path_ + "/" + name; }

  static std::string read(const std::string& file);
  static void write(const std::string& file, const std::string& bytes);

 private:
  std::string path_;
};

}  // namespace dg::testing
