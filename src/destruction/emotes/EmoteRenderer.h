// The emoji bubble over a knight's head: reacts to the game's events by the level's attitude.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "common/update/IUpdateable.h"
#include "destruction/EmoteConfig.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/tween/Tween.h"

namespace Engine {
class GameObject;
class Graphic;
class Label;
class Transform;
}  // namespace Engine

namespace Corvane {

namespace Common {
class UpdateManager;
}

class AttitudeController;
class GameEventBus;
class Knight;
class OmbrixABManager;

/// On a small world canvas in a knight's model. Hidden until an event of the reaction table arrives; then,
/// after a short random delay, it shows one of the entry's emoji, follows the hip bone facing the camera, and
/// fades after `emoteDuration` plus a random part. Only a strictly more important event replaces a bubble;
/// a dead knight shows its own death and nothing else.
class EmoteRenderer : public Engine::Component, public Engine::Injectable, public Common::IUpdateable {
public:
    /// Seconds of the fade at the end of a bubble.
    static constexpr float kFadeSeconds = 0.3f;
    /// Raised once per bubble that comes on screen (a more important event replacing one counts anew).
    static Engine::Event<EmoteRenderer*> OnBubbleShown;

    /// Authored: the text that shows the emoji.
    Engine::Label* emojiImage = nullptr;
    /// Authored: the event that stands for a knight's death.
    std::shared_ptr<GameEventType> deathEvent;
    /// Authored: the bone the bubble follows.
    Engine::GameObject* hipBone = nullptr;

    void InjectFields(Engine::Injector& in) override;
    void Inject() override;
    void OnDestroy() override;
    // IUpdateable: follows the hip bone while shown.
    void UpdateCallback() override;

    /// The event now shown (or about to show), or none.
    const std::shared_ptr<GameEventType>& CurrentEvent() const { return _currentEvent; }
    /// True while the bubble is on screen.
    bool IsShown() const;
    /// The knight it belongs to (none when it sits on no knight).
    Knight* OwnKnight() const { return _knight; }

private:
    void BuildSequence();
    void OnEvent(const std::shared_ptr<GameEventType>& evt, const GameEventPayload& payload);
    bool IsValidEvent(const std::shared_ptr<GameEventType>& evt, const GameEventPayload& payload) const;
    void Display(const EmoteConfigEntry& entry);
    void Show();
    void Hide();
    void SetAlpha(float alpha);
    glm::vec3 FollowPoint() const;
    void Unsubscribe();

    GameEventBus* _eventBus = nullptr;
    OmbrixABManager* _abManager = nullptr;
    AttitudeController* _controller = nullptr;
    Common::UpdateManager* _updateManager = nullptr;
    std::shared_ptr<EmoteConfig> _config;
    Engine::Sequence _hideSequence;
    Engine::Transform* _cameraTransform = nullptr;
    Engine::Transform* _transform = nullptr;
    Knight* _knight = nullptr;
    std::shared_ptr<GameEventType> _currentEvent;
    std::shared_ptr<GameEventType> _shownEvent;
    glm::vec3 _boneOffset{0.0f};
    std::array<glm::vec3, 4> _positionBuffer{};
    size_t _oldest = 0;
    std::vector<Engine::Graphic*> _images;
    float _alpha = 1.0f;
    Engine::Subscription _busListener;
    bool _subscribed = false;
    int _unsubscribedFrame = -1;
};

}  // namespace Corvane
