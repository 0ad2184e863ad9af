/*
 * Picks the level list of the current mode and writes its captions onto the cards whenever the
 * component is enabled. Since the mode is read afresh each time, one set of cards serves race,
 * knockout and stunt.
 */
#include "content/menu/LevelCardTexts.h"

#include <cmath>
#include <string>

#include "platform/ui/Text.h"
#include "state/Constants.h"

namespace dg {

namespace {

std::string modeName(int mode) {
  switch (mode) {
    case ModeNumber::KnockOut:
      return "KNOCKOUT";
    case ModeNumber::Stunt:
      return "STUNT";
    default:
      return "RACE";
  }
}

// Builds the small caption: Desert, 2 laps and 3 computer riders give "Desert - 2 laps - 4
// riders", the extra one being the player. A level without a weather counts as Green.
std::string details(const LevelInfo_class& level, int mode) {
  std::string weather = level.Weather.empty() ? "Green" : level.Weather;
  if (mode == ModeNumber::Stunt) return "Stunt arena";
  const std::string riders = std::to_string(level.AiCount + 1) + " riders";
  // A float holds 0.5 exactly, so the comparison is sound. Without this case lround would round it
  // up to 1 and the card would say "1 lap".
  if (level.Laps == 0.5f) return weather + " - half lap - " + riders;
  const int laps = static_cast<int>(std::lround(level.Laps));
  return weather + " - " + std::to_string(laps) + (laps == 1 ? " lap - " : " laps - ") + riders;
}

}  // namespace

const std::vector<LevelInfo_class>& LevelCardTexts::levels() const {
  if (Constants::Current_Mode == ModeNumber::KnockOut) return knockOutLevels;
  if (Constants::Current_Mode == ModeNumber::Stunt) return stuntLevels;
  return raceLevels;
}

void LevelCardTexts::onEnable() {
  if (title) title->text = modeName(Constants::Current_Mode) + " - CHOOSE A LEVEL";
  const std::vector<LevelInfo_class>& list = levels();
  for (size_t i = 0; i < cards.size(); ++i) {
    const Card& card = cards[i];
    // Cards past the end of the mode's list keep the text they had.
    if (i >= list.size()) continue;
    if (card.name) card.name->text = list[i].Level_Name;
    if (card.details) card.details->text = details(list[i], Constants::Current_Mode);
  }
}

}  // namespace dg
