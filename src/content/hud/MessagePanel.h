#pragma once
// A message panel in the middle of the riding screen: dark, with its title across the top,
// hidden until the ride needs it. Call inside the scene's construction.

#include <string>

#include "platform/math/Vec2.h"

namespace dg {

class Image;
class Node;
class UiBuilder;

Image& buildMessagePanel(UiBuilder& ui, Node& screen, const std::string& name,
                         const std::string& title, Vec2 size = {900, 480});

}  // namespace dg
