/*
 * Fills a label from the profile: start finds the label and writes it at once, while a routine
 * running from onEnable to onDisable repeats the write.
 */
#include "frontend/TextsAutoAsigner.h"

#include <string>

#include "platform/ui/Text.h"
#include "state/PlayerPrefsManager_Script.h"

namespace dg {

void TextsAutoAsigner::start() {
  if (!Target_Text) Target_Text = object().getComponent<Text>();
  show();
}

void TextsAutoAsigner::onEnable() {
  stopRoutine(running_);
  running_ = startRoutine(keepShowing());
}

void TextsAutoAsigner::onDisable() {
  stopRoutine(running_);
}

Routine TextsAutoAsigner::keepShowing() {
  for (;;) {
    show();
    co_await waitSeconds(kRefreshSeconds);
  }
}

void TextsAutoAsigner::show() {
  if (!Target_Text) return;  // until the first frame finds the label
  const PlayerPrefsManager_Script& profile = *PlayerPrefsManager_Script::_Instance;
  // With both flags set the gems are what stays, being written second; with neither, the text is
  // left alone.
  if (Cash_Bool) Target_Text->text = std::to_string(profile.GetPlayerCash_Func());
  if (Diamonds_Bool) Target_Text->text = std::to_string(profile.GetPlayerGems_Func());
}

}  // namespace dg
