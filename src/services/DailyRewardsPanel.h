#pragma once
// The daily rewards screen: seven day tiles, the claim button and the panel that shows a
// claimed prize. It refreshes on its first frame and after every claim; whenever a prize is
// ready it shows itself with "You can claim your reward!", marks that day's tile and raises
// ClaimReady_Event (the menu's navigation and the tutorial cancel their pending steps on it).
// The claim goes through the daily rewards package; the grant is DailyRewardGrant's.

#include <cstdint>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

namespace dg {

class Button;
class Image;
class Text;

class DailyRewardsPanel : public Behaviour {
 public:
  static inline Event<> ClaimReady_Event;
  // Seconds after the first-day claim before the screen goes.
  static constexpr float kFirstDayCloseDelay = 7.0f;

  Ref<SceneObject> Screen;
  std::vector<Ref<Image>> DayTiles;
  Ref<Text> Message;
  Ref<Button> ClaimButton;
  Ref<SceneObject> RewardPanel;
  Ref<Image> RewardImage;
  Ref<Text> RewardMessage;

  void start() override;
  void onDestroy() override;

  void Refresh();
  // The claim button.
  void Claim();
  // The first day's claim from the tutorial: claims, stores the first-day reward as taken,
  // and closes the screen 7 s later.
  void ClaimFirstDay();
  void Close();

 private:
  void OnClaimPrize(int day);
  void paintTiles(int ready);

  uint64_t listener_ = 0;
};

}  // namespace dg
