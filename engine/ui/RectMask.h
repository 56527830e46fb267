// Clips the elements below it to its rectangle (scroll views, paging lists).
#pragma once

#include "engine/core/Component.h"

namespace Engine {

/// Children draw and catch touches only inside this object's rectangle (as seen on screen).
class RectMask : public Component {};

}  // namespace Engine
