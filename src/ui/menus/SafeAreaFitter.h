// Keeps a screen's controls inside the display's safe area: clear of the notch or camera hole at the top and
// the gesture bar at the bottom of tall phones.
#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace Engine {
class RectTransform;
}

namespace Corvane::UI {

/// Insets of the unsafe edges, as fractions of the screen's height and width.
struct SafeInsets {
    float top = 0.0f;     ///< below the top edge
    float bottom = 0.0f;  ///< above the bottom edge
    float left = 0.0f;    ///< right of the left edge
    float right = 0.0f;   ///< left of the right edge
};

/// Insets its object's rectangle (stretched over its parent) by the safe-area insets every frame. Objects in
/// `m_FullScreen` (dimmers, backdrops) are stretched back over the whole screen.
class SafeAreaFitter : public Engine::Component {
public:
    /// Screens taller than this (height / width) get the tall-phone insets when the platform reports none.
    static constexpr float kTallAspect = 2.0f;
    /// Insets assumed on a tall phone: a camera hole or notch at the top and a gesture bar at the bottom.
    static constexpr SafeInsets kTallPhoneInsets{0.04f, 0.025f, 0.0f, 0.0f};

    /// Authored: children stretched over the whole screen despite the insets.
    std::vector<Engine::RectTransform*> m_FullScreen;

    /// Sets the insets the platform reports (nullptr-like: all zero means "use the tall-phone rule").
    static void SetPlatformInsets(const SafeInsets& insets) { s_platform = insets; }
    /// The insets for a screen of `width` x `height` pixels.
    static SafeInsets InsetsFor(int width, int height);

    /// Applies the insets for the current screen.
    void Apply();
    void Awake() override { Apply(); }
    void Update() override { Apply(); }

private:
    static inline SafeInsets s_platform{};
};

}  // namespace Corvane::UI
