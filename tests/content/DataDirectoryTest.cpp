// Finding the data folder: the environment wins over the built-in default; with neither the
// error says what to set.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "content/data/DataDirectory.h"
#include "content/data/DataError.h"

namespace dg {
namespace {

class DataDirectoryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* set = std::getenv("DG_DATA_DIR");
    saved_ = set ? set : "";
  }
  void TearDown() override {
    ::setenv("DG_DATA_DIR", saved_.c_str(), 1);
    DataDirectory::setBuiltInDefault({});
  }
  std::string saved_;
};

TEST_F(DataDirectoryTest, EnvironmentOverridesTheBuiltInFolder) {
  DataDirectory::setBuiltInDefault("/built/in");
  ::setenv("DG_DATA_DIR", "/from/env", 1);
  EXPECT_EQ(DataDirectory::get(), "/from/env");
  ::unsetenv("DG_DATA_DIR");
  EXPECT_EQ(DataDirectory::get(), "/built/in");
}

TEST_F(DataDirectoryTest, WithNeitherTheErrorNamesTheVariable) {
  ::unsetenv("DG_DATA_DIR");
  try {
    DataDirectory::get();
    FAIL() << "found a folder";
  } catch (const DataError& e) {
    EXPECT_NE(std::string(e.what()).find("DG_DATA_DIR"), std::string::npos);
  }
}

}  // namespace
}  // namespace dg
