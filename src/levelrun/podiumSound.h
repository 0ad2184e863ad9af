#pragma once
// Sits on the podium: whenever the podium is shown, the music is switched off so the
// fireworks can be heard.

#include "platform/core/Behaviour.h"

namespace dg {

class podiumSound : public Behaviour {
 public:
  void onEnable() override;
};

}  // namespace dg
