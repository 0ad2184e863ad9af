#pragma once
// Writes the level selection screen's title and each level card's captions for the current
// mode each time the screen opens: the mode's name, and per level its number, name, weather
// and riders, from the mode's level list.

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "state/LevelInfo_class.h"

namespace dg {

class Text;

class LevelCardTexts : public Behaviour {
 public:
  struct Card {
    Ref<Text> name;
    Ref<Text> details;
  };

  Ref<Text> title;
  std::vector<Card> cards;  // level 1 first
  std::vector<LevelInfo_class> raceLevels, knockOutLevels, stuntLevels;

  void onEnable() override;

 private:
  const std::vector<LevelInfo_class>& levels() const;
};

}  // namespace dg
