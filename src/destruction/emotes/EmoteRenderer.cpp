/*
 * Shows an emote bubble at a knight in answer to game events, then fades it out. An accepted event
 * is matched with the current attitude to a configuration entry; Display picks an emote, schedules
 * Show and starts the hide sequence. Show switches the object on and subscribes to updates, which
 * turn the bubble to the camera and smooth its movement. The end of the sequence calls Hide, which
 * frees the bubble for the next event. The event bus listener stays registered while the object is
 * inactive, so a hidden bubble can still react.
 */
#include "destruction/emotes/EmoteRenderer.h"

#include <algorithm>

#include "common/update/UpdateManager.h"
#include "destruction/Knight.h"
#include "destruction/emotes/GameEventBus.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/data/Reflection.h"
#include "engine/di/Injector.h"
#include "engine/render/Camera.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Label.h"
#include "game/OmbrixABManager.h"
#include "game/config/GameConfig.h"

BB_REFLECT(Corvane::EmoteRenderer) {
    using E = Corvane::EmoteRenderer;
    // Only `emojiImage` is marked required; the code copes with a missing `deathEvent` or
    // `hipBone`.
    t.Field("emojiImage", &E::emojiImage).Required().Field("deathEvent", &E::deathEvent);
    t.Field("hipBone", &E::hipBone);
}

namespace Corvane {

Engine::Event<EmoteRenderer*> EmoteRenderer::OnBubbleShown;

namespace {
/// Active as authored: the object and every ancestor switched on (a tree being built counts as on).
bool EmoteActiveAsAuthored(const Engine::GameObject& object) {
    for (const Engine::GameObject* o = &object; o; o = o->GetParent())
        if (!o->ActiveSelf()) return false;
    return true;
}
}  // namespace

void EmoteRenderer::InjectFields(Engine::Injector& in) {
    in.Optional(_eventBus);
    in.Optional(_abManager);
    in.Optional(_controller);
    in.Optional(_updateManager);
}

void EmoteRenderer::Inject() {
    const auto& config = _abManager ? _abManager->GetCurrentConfig() : nullptr;
    _config = config ? config->emoteConfig : nullptr;
    // A bubble authored off gets no listener and never reacts.
    if (!EmoteActiveAsAuthored(GetGameObject())) return;
    // Comes before the next test, so a bubble without configuration or event bus stays hidden.
    GetGameObject().SetActive(false);
    if (!_config || !_eventBus) return;
    GetGameObject().GetComponentsInChildren(_images, true);
    _busListener = _eventBus->AddAnyEventListener(
        [this](const std::shared_ptr<GameEventType>& evt, const GameEventPayload& payload) { OnEvent(evt, payload); });
    BuildSequence();
    if (Engine::Camera* camera = Engine::Camera::Main(GetWorld())) _cameraTransform = &camera->GetTransform();
    _transform = &GetTransform();
    _knight = GetGameObject().GetComponentInParent<Knight>(true);
    // Taken once in the starting pose and subtracted in FollowPoint. With the bone at height 1 and
    // the bubble at 3 the offset is -2, so a bone at 0.5 puts the bubble at 2.5.
    _boneOffset = hipBone ? hipBone->GetTransform().GetPosition() - _transform->GetPosition() : glm::vec3(0.0f);
    _positionBuffer.fill(_transform->GetPosition());
}

void EmoteRenderer::OnDestroy() {
    // The listener, the sequence and the update list all call back into this object, so each is
    // cut here.
    GameEventBus::RemoveAnyEventListener(_busListener);
    _hideSequence.Kill();
    Unsubscribe();
}

void EmoteRenderer::BuildSequence() {
    // Drawn once per bubble, so that fades do not all start together: a duration of 2 s and a draw
    // of 0.3 start the fade at 2.3 s. Auto-kill is off because the same paused sequence is
    // restarted for every emote.
    const float r = _eventBus->Random().Range(0.0f, std::max(0.0f, _config->emoteDelay));
    auto& tweens = Engine::TweenManager::Of(GetWorld());
    Engine::Tween fade = tweens.To([this] { return _alpha; }, [this](float a) { SetAlpha(a); }, 0.0f, kFadeSeconds)
                             .SetEase(Engine::Ease::Linear);
    _hideSequence = tweens.NewSequence();
    _hideSequence.Insert(std::max(0.0f, _config->emoteDuration) + r, fade);
    _hideSequence.OnComplete([this] { Hide(); }).SetAutoKill(false).SetLink(GetGameObject()).Pause();
}

void EmoteRenderer::OnEvent(const std::shared_ptr<GameEventType>& evt, const GameEventPayload& payload) {
    if (!IsValidEvent(evt, payload) || !_controller) return;
    const std::shared_ptr<SoldierAttitude>& attitude = _controller->CurrentAttitude();
    if (!attitude) return;
    const EmoteConfigEntry* match = nullptr;  // the last matching entry wins
    for (const EmoteConfigEntry& entry : _config->entries)
        if (entry.gameEvent == evt && entry.soldierAttitude == attitude) match = &entry;
    if (match) Display(*match);
}

bool EmoteRenderer::IsValidEvent(const std::shared_ptr<GameEventType>& evt, const GameEventPayload& payload) const {
    if (!evt) return false;
    // An equal priority loses too: during a 3 another 3 is refused, while a 4 replaces it. Display
    // sets the current event, so this already holds during the delay before the bubble appears.
    if (_currentEvent && _currentEvent->priority >= evt->priority) return false;
    const bool isDeath = deathEvent && evt == deathEvent;
    if (isDeath) {
        // The cast gives null when the payload holds another type. A death event passes only for
        // this bubble's own knight; any other falls through and is refused below.
        const Knight* const* dead = std::any_cast<Knight*>(&payload);
        if (dead && _knight && *dead == _knight) return true;
    }
    const bool alive = !_knight || !_knight->IsDead();
    return alive && !isDeath;
}

void EmoteRenderer::Display(const EmoteConfigEntry& entry) {
    if (entry.emotes.empty()) return;
    _currentEvent = entry.gameEvent;
    Engine::Rng& random = _eventBus->Random();
    if (emojiImage) emojiImage->text = entry.emotes[static_cast<size_t>(random.Range(0, static_cast<int>(entry.emotes.size())))];
    // Drops a Show still pending from the event being replaced.
    CancelInvoke("Show");
    Invoke("Show", random.Range(0.0f, std::max(0.0f, _config->emoteDelay)), [this] { Show(); });
    // The time runs from here and not from Show, so a delay of 0.4 s shortens the visible time by
    // as much.
    _hideSequence.Restart();
}

void EmoteRenderer::Show() {
    // A bubble shown after its fade already ran (a delay longer than the whole bubble) still fades.
    if (!_hideSequence.IsPlaying()) _hideSequence.Restart();
    GetGameObject().SetActive(true);
    _alpha = 1.0f;
    for (Engine::Graphic* image : _images) image->color = glm::vec4(1.0f);
    // It pops where the knight is now, not where it last stood.
    _positionBuffer.fill(FollowPoint());
    UpdateCallback();
    // Show can run again for the same event through the retry below; listeners hear of it once.
    if (_shownEvent != _currentEvent) {
        _shownEvent = _currentEvent;
        OnBubbleShown(this);
    }
    if (_subscribed || !_updateManager) return;
    // The dispatcher drops every entry of a listener that unsubscribed this frame, a new one included.
    if (_unsubscribedFrame == GetWorld().GetTime().frameCount) {
        Invoke("Show", 0.0f, [this] { Show(); });
        return;
    }
    _updateManager->Subscribe(this);
    _subscribed = true;
}

void EmoteRenderer::Hide() {
    GetGameObject().SetActive(false);
    // Both are cleared so that the next event meets no priority to beat and is announced even if
    // it is the same one.
    _currentEvent = nullptr;
    _shownEvent = nullptr;
    Unsubscribe();
}

void EmoteRenderer::Unsubscribe() {
    if (!_subscribed) return;
    _subscribed = false;
    // Show compares this with the current frame before it subscribes again.
    _unsubscribedFrame = GetWorld().GetTime().frameCount;
    if (_updateManager) _updateManager->UnSubscribe(this);
}

bool EmoteRenderer::IsShown() const { return GetGameObject().ActiveSelf(); }

void EmoteRenderer::SetAlpha(float alpha) {
    _alpha = alpha;
    for (Engine::Graphic* image : _images) image->color.a = alpha;
}

glm::vec3 EmoteRenderer::FollowPoint() const {
    return hipBone ? hipBone->GetTransform().GetPosition() - _boneOffset : _transform->GetPosition();
}

void EmoteRenderer::UpdateCallback() {
    if (Engine::Camera* camera = Engine::Camera::Main(GetWorld())) _cameraTransform = &camera->GetTransform();
    if (_cameraTransform) _transform->SetRotation(_cameraTransform->GetRotation());
    // Overwrites the oldest sample and shows the mean of all. With four slots, a jump of 1 unit
    // would be spread over four updates of 0.25 each.
    _positionBuffer[_oldest] = FollowPoint();
    _oldest = (_oldest + 1) % _positionBuffer.size();
    glm::vec3 sum(0.0f);
    for (const glm::vec3& p : _positionBuffer) sum += p;
    _transform->SetPosition(sum / static_cast<float>(_positionBuffer.size()));
}

}  // namespace Corvane
