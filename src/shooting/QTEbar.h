// One timing bar of the aim input: a cursor swinging from end to end, lingering near the ends.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/di/Injectable.h"

namespace Engine {
class Image;
class RectTransform;
}  // namespace Engine

namespace Corvane {

struct GameConfig;
class OmbrixABManager;
class OmbrixMarketingConfig;

/// A bar whose cursor oscillates while running; the aim input stops it with a tap.
class QTEbar : public Engine::Component, public Engine::Injectable {
public:
    /// Authored: the moving marker.
    Engine::RectTransform* cursor = nullptr;
    /// Authored: the aim lines along the bar.
    std::vector<Engine::Image*> aimImages;

    /// Position in -1..1 at phase `time` for the shaping exponent `power`: sign(sin t) * (1 - (1 - |sin t|)^power).
    static float PositionAt(float time, float power);

    /// Restarts the swing from the centre and shows the aim lines (unless disabled).
    void Init();
    /// Stops the cursor where it is.
    void Pause();
    /// Position at phase `time` with the configured exponent.
    float GetPosition(float time) const;
    /// Stores `position`, moves the cursor there and raises OnPositionChanged.
    void SetPosition(float position);
    /// The bar's own width (read when the bar is created).
    float width() const { return _width; }
    /// The last position, -1..1.
    float currentPosition() const { return _currentPosition; }
    /// True between Init and Pause.
    bool IsRunning() const { return _isRunning; }

    /// The cursor moved.
    Engine::Event<float> OnPositionChanged;

    void InjectFields(Engine::Injector& in) override;
    void Inject() override;
    void Awake() override;
    void Update() override;

private:
    OmbrixABManager* _abManager = nullptr;
    OmbrixMarketingConfig* _marketingConfig = nullptr;
    std::shared_ptr<GameConfig> _gameConfig;
    float _width = 0.0f;
    float _currentPosition = 0.0f;
    float _time = 0.0f;
    bool _isRunning = false;
};

}  // namespace Corvane
