// The aim input: two timing bars stopped by taps (or a single tap in tap mode) give the aimed screen point.
#pragma once

#include <memory>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/ui/PointerEvents.h"

namespace Engine {
class Camera;
class GameObject;
class Image;
}  // namespace Engine

namespace Corvane {

struct BoosterItem;
class BoostersManager;
class FrenzyManager;
struct GameConfig;
class GameManager;
class OmbrixABManager;
class OmbrixMarketingConfig;
class QTEbar;
enum class RoundState;

/// Full-screen aim panel. Bar mode: the first tap stops the horizontal bar and starts the vertical one, the
/// second stops it and confirms the point half a second later. Tap mode: each tap confirms its point.
class BaseballInput : public Engine::Component, public Engine::Injectable, public Engine::IPointerDownHandler {
public:
    /// Seconds between the second tap and the confirmed shot.
    static constexpr float kShootDelay = 0.5f;
    /// Degrees the cannon preview turns at a bar's end.
    static constexpr float kPreviewDegrees = 5.0f;

    /// A bar was stopped by a tap.
    static Engine::Event<> OnAimLocked;
    /// The aim moved: yaw and pitch offsets in degrees.
    static Engine::Event<float, float> OnInputChanged;
    /// The aim moved: the aim cursor's position in interface world space.
    static Engine::Event<float, float> On2DInputChanged;
    /// An aim point was confirmed, in screen pixels.
    static Engine::Event<float, float> On2DInputConfirmed;
    /// The last input of a shot was given.
    static Engine::Event<> OnInputEnded;

    // --- authored ---
    /// Horizontal timing bar.
    QTEbar* barHorizontal = nullptr;
    /// Vertical timing bar.
    QTEbar* barVertical = nullptr;
    /// The aim cursor (also the template of volley markers).
    Engine::GameObject* aimCursor = nullptr;

    /// 0: horizontal bar running, 1: vertical bar running, 2: both locked, shot pending.
    int inputPhase = 0;

    /// True when a single tap aims.
    bool IsTapInput() const;
    /// True when taps collect the targets of a volley (frenzy, or the multishot booster).
    bool IsVolley() const;
    /// The volley markers, one per cannonball of the largest volley.
    const std::vector<Engine::GameObject*>& VolleyMarkers() const { return _frenzyAimCursors; }
    /// Starts an aim: shows and starts the horizontal bar (bar mode) or hides the bars (tap mode).
    void InitAiming();
    /// Moves the aim cursor to the bars' positions and previews the cannon.
    void ChangeInput(float v1, float v2);
    /// Confirms the aim cursor's point as a screen point.
    void Shoot();
    /// The aim cursor's interface world position for bar positions v1, v2.
    glm::vec3 CursorPosition(float v1, float v2) const;
    /// The screen point (pixels) that bar positions v1, v2 confirm.
    glm::vec2 ScreenPoint(float v1, float v2) const;

    void OnPointerDown(Engine::PointerEventData& e) override;
    void InjectFields(Engine::Injector& in) override;
    void Inject() override;
    void OnDestroy() override;

private:
    void OnHorizontalBarPositionChanged(float p);
    void OnVerticalBarPositionChanged(float p);
    void OnRoundStateChanged(RoundState previous, RoundState next);
    bool CanAim() const;
    void ShowBars(bool horizontal, bool vertical);
    void CreateVolleyMarkers(int count);
    void HideVolleyMarkers();
    /// Tap mode takes over (frenzy, multishot booster): bars and aim cursor hidden.
    void HideAimForTaps();
    void OnBoosterPicked(const std::shared_ptr<BoosterItem>& booster);

    Engine::Camera* uiCamera = nullptr;
    Engine::Camera* mainCamera = nullptr;
    GameManager* _gameManager = nullptr;
    OmbrixABManager* _abManager = nullptr;
    OmbrixMarketingConfig* _marketingConfig = nullptr;
    FrenzyManager* _frenzyManager = nullptr;
    BoostersManager* _boostersManager = nullptr;
    std::shared_ptr<GameConfig> _gameConfig;
    Engine::Image* _aimCursorImage = nullptr;
    std::vector<Engine::GameObject*> _frenzyAimCursors;
    Engine::SubscriptionSet _subscriptions;
};

}  // namespace Corvane
