/*
 * Resets the game constants around a test and starts the profile store on request.
 */
#include "support/GameFixture.h"

#include "platform/core/Scene.h"
#include "state/Constants.h"
#include "state/PlayerPrefsManager_Script.h"

namespace dg::testing {

GameFixture::GameFixture() {
  Constants::restoreStartValues();
}

GameFixture::~GameFixture() {
  Constants::restoreStartValues();
}

PlayerPrefsManager_Script& GameFixture::startProfile() {
  auto& profile =
      scene().createObject("PlayerPrefsManager").addComponent<PlayerPrefsManager_Script>();
  // Runs the store's first frame before the caller gets to use it.
  step();
  return profile;
}

}  // namespace dg::testing
