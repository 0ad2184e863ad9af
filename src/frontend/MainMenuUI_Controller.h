#pragma once
// The main menu screen's controller. It has no behaviour of its own: the main menu's buttons
// call the navigator directly. It exists so the navigator's references can name the screen.

#include "platform/core/Behaviour.h"

namespace dg {

class MainMenuUI_Controller : public Behaviour {};

}  // namespace dg
