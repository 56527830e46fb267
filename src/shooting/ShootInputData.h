// One confirmed aim point queued for a volley.
#pragma once

namespace Corvane {

/// A confirmed aim point in screen pixels, as the aim input delivers it. GameManager keeps its volley
/// queue as a list of these (it names the type GameManager::ShootInputData).
struct ShootInputData {
    /// Screen x in pixels.
    float posX = 0.0f;
    /// Screen y in pixels.
    float posY = 0.0f;
};

}  // namespace Corvane
