#pragma once
// Marks the set of a level introduction (the object its CutSceneManager plays), so tools that
// watch a ride, such as the headless campaign, can tell an introduction is on screen.

#include "platform/core/Behaviour.h"

namespace dg {

class CutSceneCheck : public Behaviour {};

}  // namespace dg
