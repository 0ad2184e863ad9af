#pragma once
// Sizes the level row's scroll content to the current mode's level count when the screen
// opens: the size of Level10Anchor in stunt mode, of Level15Anchor otherwise.

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace dg {

class RectTransform;

class LevelsPanelHandler : public Behaviour {
 public:
  Ref<RectTransform> Content;
  Ref<RectTransform> Level15Anchor;
  Ref<RectTransform> Level10Anchor;

  void onEnable() override;
};

}  // namespace dg
