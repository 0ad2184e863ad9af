/*
 * Reads the profile on enable, so a balance that changes while the screen stays open is not
 * refreshed from here; without a profile the labels keep their text.
 */
#include "content/menu/WalletLabels.h"

#include <string>

#include "platform/ui/Text.h"
#include "state/PlayerPrefsManager_Script.h"

namespace dg {

void WalletLabels::onEnable() {
  const PlayerPrefsManager_Script* profile = PlayerPrefsManager_Script::_Instance.get();
  if (!profile) return;
  if (cash) cash->text = std::to_string(profile->GetPlayerCash_Func());
  if (gems) gems->text = std::to_string(profile->GetPlayerGems_Func());
}

}  // namespace dg
