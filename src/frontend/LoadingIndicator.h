#pragma once
// The loading dots. From the first frame, and every RepeatTime seconds after, the next dot
// becomes the current one: in Pop mode the current dot is scaled to 1.5, the one before to
// 1.25 and the one before that to 1; in Visibility mode the current dot and the one before
// are hidden and the one before that is shown, so with three dots one is visible at a time
// and it moves on by one each tick.

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace dg {

enum class IndicatorBehavior { Visibility = 0, Pop = 1 };

class LoadingIndicator : public Behaviour {
 public:
  dg::IndicatorBehavior IndicatorBehavior = dg::IndicatorBehavior::Pop;
  std::vector<Ref<SceneObject>> LoadingPoints;
  float RepeatTime = 0.3f;
  int Currentindex = 0;
  int FirstPreviousIndex = 0;
  int SecondPreviousIndex = 0;

  void HandleLoadingPoints();

  void start() override;
};

}  // namespace dg
