#include "support/FreshRideState.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "levelrun/StartFinishScript.h"
#include "state/Constants.h"

namespace dg::testing {

namespace {

void resetRideState() {
  Constants::restoreStartValues();
  StartFinishScript::GameComplete_Event.clear();
}

// "dunegrit-Suite-Name" of the running test, its slashes (parameterised tests) made dashes.
std::string folderName() {
  const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = std::string("dunegrit-") + test->test_suite_name() + "-" + test->name();
  std::replace(name.begin(), name.end(), '/', '-');
  return name;
}

}  // namespace

FreshRideState::FreshRideState() : dir_(std::filesystem::temp_directory_path() / folderName()) {
  resetRideState();
  std::filesystem::remove_all(dir_);
}

FreshRideState::~FreshRideState() {
  std::error_code ignored;
  std::filesystem::remove_all(dir_, ignored);
  resetRideState();
}

}  // namespace dg::testing
