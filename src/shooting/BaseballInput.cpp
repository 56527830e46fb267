/*
 * Turns taps on the panel into an aimed screen point, raised through static events. When the round
 * enters Aiming, InitAiming picks one of two paths. With bars, their position changes flow through
 * ChangeInput to the cursor and the cannon preview, and two taps step inputPhase from 0 to 2
 * before Shoot raises the point. With tap input, OnPointerDown raises the tapped point at once.
 * IsTapInput is worked out anew at each step, so a frenzy or multishot booster that begins during
 * an aim changes the path without a restart.
 */
#include "shooting/BaseballInput.h"

#include "boosters/BoostersConfig.h"
#include "boosters/BoostersManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/data/Reflection.h"
#include "engine/render/Camera.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/GameManager.h"
#include "game/OmbrixABManager.h"
#include "game/OmbrixMarketingConfig.h"
#include "game/config/GameConfig.h"
#include "shooting/FrenzyConfig.h"
#include "shooting/FrenzyManager.h"
#include "shooting/QTEbar.h"
#include "shooting/Trajectory.h"

BB_REFLECT(Corvane::BaseballInput) {
    using B = Corvane::BaseballInput;
    t.Field("barHorizontal", &B::barHorizontal).Field("barVertical", &B::barVertical);
    t.Field("aimCursor", &B::aimCursor);
}

namespace Corvane {

// Static, so a listener such as Cannon subscribes without a reference to the panel. The events
// outlive any one listener, which therefore has to drop its own subscription.
Engine::Event<> BaseballInput::OnAimLocked;
Engine::Event<float, float> BaseballInput::OnInputChanged;
Engine::Event<float, float> BaseballInput::On2DInputChanged;
Engine::Event<float, float> BaseballInput::On2DInputConfirmed;
Engine::Event<> BaseballInput::OnInputEnded;

void BaseballInput::InjectFields(Engine::Injector& in) {
    in.Optional(uiCamera, "UICamera");
    in.Optional(mainCamera, "MainCamera");
    in.Get(_gameManager);
    in.Get(_abManager);
    in.Get(_marketingConfig);
    in.Optional(_frenzyManager);
    in.Optional(_boostersManager);
}

void BaseballInput::Inject() {
    _gameConfig = _abManager->GetCurrentConfig();
    if (aimCursor) _aimCursorImage = aimCursor->GetComponent<Engine::Image>();
    if (barHorizontal)
        _subscriptions += barHorizontal->OnPositionChanged.Subscribe([this](float p) { OnHorizontalBarPositionChanged(p); });
    if (barVertical)
        _subscriptions += barVertical->OnPositionChanged.Subscribe([this](float p) { OnVerticalBarPositionChanged(p); });
    _subscriptions += _gameManager->OnRoundStateChanged.Subscribe(
        [this](RoundState previous, RoundState next) { OnRoundStateChanged(previous, next); });
    if (_frenzyManager) {
        _subscriptions += _frenzyManager->OnFrenzyShoot.Subscribe([this](const std::vector<Trajectory>&) { HideVolleyMarkers(); });
        // A frenzy can start while the bars are running, so they are hidden here as well as in
        // InitAiming.
        _subscriptions += _frenzyManager->OnFrenzyStarted.Subscribe([this] { HideAimForTaps(); });
        _subscriptions += _frenzyManager->OnFrenzyCancelled.Subscribe([this] { HideVolleyMarkers(); });
    }
    if (_boostersManager)
        _subscriptions += _boostersManager->OnBoosterPicked.Subscribe(
            [this](const std::shared_ptr<BoosterItem>& booster) { OnBoosterPicked(booster); });

    int markers = 0;
    if (_gameConfig && _gameConfig->frenzyConfig) markers = _gameConfig->frenzyConfig->frenzyCannonballs;
    if (_gameConfig && _gameConfig->boostersConfig)
        if (auto multishot = _gameConfig->boostersConfig->GetBoosterConfig<MultishotBoosterItem>())
            markers = multishot->cannonballs;
    CreateVolleyMarkers(markers);
}

// Builds the markers hidden, with the cursor's size and picture, so that a volley tap only has to
// place and show one. Without a cursor or with a count of zero the list stays empty.
void BaseballInput::CreateVolleyMarkers(int count) {
    if (!aimCursor || count <= 0) return;
    const auto* cursorRect = aimCursor->GetComponent<Engine::RectTransform>();
    for (int i = 0; i < count; ++i) {
        Engine::GameObject& marker = GetWorld().CreateGameObject(aimCursor->GetName() + " " + std::to_string(i), &GetGameObject());
        auto& rect = marker.AddComponent<Engine::RectTransform>();
        if (cursorRect) rect.sizeDelta = cursorRect->sizeDelta;
        auto& image = marker.AddComponent<Engine::Image>();
        // A marker that took raycasts could catch a tap meant for the panel.
        image.raycastTarget = false;
        if (_aimCursorImage) {
            image.sprite = _aimCursorImage->sprite;
            image.atlas = _aimCursorImage->atlas;
            image.color = _aimCursorImage->color;
        }
        marker.SetActive(false);
        _frenzyAimCursors.push_back(&marker);
    }
}

void BaseballInput::HideVolleyMarkers() {
    for (Engine::GameObject* marker : _frenzyAimCursors) marker->SetActive(false);
}

void BaseballInput::OnBoosterPicked(const std::shared_ptr<BoosterItem>& booster) {
    // Other boosters do not collect taps, so they leave the current aim as it is.
    if (std::dynamic_pointer_cast<MultishotBoosterItem>(booster)) HideAimForTaps();
}

void BaseballInput::HideAimForTaps() {
    ShowBars(false, false);
    if (aimCursor) aimCursor->SetActive(false);
}

// The handlers and the delayed Shoot call all capture this. Kill finds that call by the target
// OnPointerDown gave it.
void BaseballInput::OnDestroy() {
    _subscriptions.Clear();
    Engine::TweenManager::Of(GetWorld()).Kill(this);
}

bool BaseballInput::IsVolley() const {
    if (_frenzyManager && _frenzyManager->IsFrenzyActive()) return true;
    return _boostersManager && std::dynamic_pointer_cast<MultishotBoosterItem>(_boostersManager->activeBooster());
}

bool BaseballInput::IsTapInput() const {
    return IsVolley() || (_marketingConfig && _marketingConfig->tapInput) || (_gameConfig && _gameConfig->tapInput);
}

// Keeps bar movement from shifting the cursor or the cannon while the round is not in its aiming
// state.
bool BaseballInput::CanAim() const {
    return _gameManager->gameState == GameState::Gameplay && _gameManager->roundState == RoundState::Aiming;
}

void BaseballInput::ShowBars(bool horizontal, bool vertical) {
    if (barHorizontal) barHorizontal->GetGameObject().SetActive(horizontal);
    if (barVertical) barVertical->GetGameObject().SetActive(vertical);
}

void BaseballInput::OnRoundStateChanged(RoundState, RoundState next) {
    if (next == RoundState::Aiming) InitAiming();
}

void BaseballInput::InitAiming() {
    // A new aim: the last volley was fired or cancelled.
    HideVolleyMarkers();
    if (IsTapInput()) {
        ShowBars(false, false);
        if (aimCursor) aimCursor->SetActive(false);
        return;
    }
    if (aimCursor) aimCursor->SetActive(true);
    ShowBars(true, false);
    if (barHorizontal) barHorizontal->Init();
    // Taps after the second one are ignored in phase 2 until this reset.
    inputPhase = 0;
}

void BaseballInput::OnHorizontalBarPositionChanged(float p) {
    if (!IsTapInput() && CanAim()) ChangeInput(p, 0.0f);
}

void BaseballInput::OnVerticalBarPositionChanged(float p) {
    // The horizontal bar has been paused by the first tap, so its stopped position is combined
    // with the moving vertical one.
    if (!IsTapInput() && CanAim() && barHorizontal) ChangeInput(barHorizontal->currentPosition(), p);
}

// Each bar supplies one coordinate: its transform position plus half its width times the bar
// position and the scale. A horizontal bar at x = 400, 300 wide with scale 2, gives 400 + 150 *
// 0.5 * 2 = 550 for v1 = 0.5. The vertical bar's length is also its width(), but scaled along y. A
// missing bar leaves its coordinate at 0.
glm::vec3 BaseballInput::CursorPosition(float v1, float v2) const {
    glm::vec3 result(0.0f);
    if (barHorizontal) {
        const Engine::Transform& t = barHorizontal->GetTransform();
        result.x = t.GetPosition().x + barHorizontal->width() * 0.5f * v1 * t.GetLossyScale().x;
    }
    if (barVertical) {
        const Engine::Transform& t = barVertical->GetTransform();
        result.y = t.GetPosition().y + barVertical->width() * 0.5f * v2 * t.GetLossyScale().y;
    }
    return result;
}

void BaseballInput::ChangeInput(float v1, float v2) {
    if (aimCursor) aimCursor->GetTransform().SetPosition(CursorPosition(v1, v2));
    // Cannon turns its barrel by these degrees, 2.5 for a bar position of 0.5, while its shot is
    // worked out from a screen point instead.
    OnInputChanged.Raise(v1 * kPreviewDegrees, v2 * kPreviewDegrees);
    const float h = barHorizontal ? barHorizontal->currentPosition() : 0.0f;
    const float v = barVertical ? barVertical->currentPosition() : 0.0f;
    const glm::vec3 cursor = CursorPosition(h, v);
    On2DInputChanged.Raise(cursor.x, cursor.y);
}

glm::vec2 BaseballInput::ScreenPoint(float v1, float v2) const {
    return Engine::RectTransformUtility::WorldToScreenPoint(uiCamera, CursorPosition(v1, v2));
}

// Runs after the delay and reads the bar positions then; OnPointerDown has paused both bars by
// that time.
void BaseballInput::Shoot() {
    const float h = barHorizontal ? barHorizontal->currentPosition() : 0.0f;
    const float v = barVertical ? barVertical->currentPosition() : 0.0f;
    const glm::vec2 screen = ScreenPoint(h, v);
    On2DInputConfirmed.Raise(screen.x, screen.y);
}

void BaseballInput::OnPointerDown(Engine::PointerEventData& e) {
    if (IsTapInput()) {
        // The queue length picks the marker, so it is read before On2DInputConfirmed is raised, in
        // case a listener lengthens the queue. With three markers, the tap that finds two queued
        // inputs ends the input.
        const size_t queued = _gameManager->multishotInputQueue.size();
        if (IsVolley() && queued < _frenzyAimCursors.size()) {
            Engine::GameObject* marker = _frenzyAimCursors[queued];
            glm::vec3 world(0.0f);
            if (auto* rect = GetComponent<Engine::RectTransform>())
                if (Engine::RectTransformUtility::ScreenPointToWorldPointInRectangle(*rect, e.position, uiCamera, world))
                    marker->GetTransform().SetPosition({world.x, world.y, 0.0f});
            // A tap that does not map onto the panel's rectangle still shows the marker, at the
            // position it already had.
            marker->SetActive(true);
            if (queued + 1 >= _frenzyAimCursors.size()) OnInputEnded.Raise();
        } else {
            OnInputEnded.Raise();
        }
        On2DInputConfirmed.Raise(e.position.x, e.position.y);
        return;
    }
    switch (inputPhase) {
        case 0:
            OnAimLocked.Raise();
            if (barHorizontal) barHorizontal->Pause();
            // The stopped horizontal bar stays visible beside the running vertical one.
            ShowBars(true, true);
            if (barVertical) barVertical->Init();
            inputPhase = 1;
            break;
        case 1:
            OnAimLocked.Raise();
            if (barVertical) barVertical->Pause();
            OnInputEnded.Raise();
            Engine::TweenManager::Of(GetWorld()).DelayedCall(kShootDelay, [this] { Shoot(); }).SetTarget(this).SetLink(*this);
            inputPhase = 2;
            break;
        default:
            break;
    }
}

}  // namespace Corvane
