// One card of the level-selection window: the level's number, its stars and whether it can be played.
#pragma once

#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/di/Injectable.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class Label;
}  // namespace Engine

namespace Corvane {
class OmbrixABManager;
}

namespace Corvane::UI {

class LevelWindowController;

/// A level's card: locked cards are grey and untappable; a tap on an unlocked card plays its level.
class LevelElement : public Engine::Component, public Engine::Injectable {
public:
    /// Authored: the row of stars (hidden without stars in the configuration).
    Engine::GameObject* starsRoot = nullptr;
    /// Authored: the stars, left to right.
    std::vector<Engine::Image*> starImages;
    /// Authored: the card's face.
    Engine::Image* cardImage = nullptr;
    /// Authored: the faces of a played level, a locked level and the level to play next.
    std::string unlockedLevelSprite, lockedLevelSprite, currentLevelSprite;
    /// Authored: the level's number.
    Engine::Label* levelLabel = nullptr;
    /// Authored: star colours when earned, not earned, and on a locked card.
    glm::vec4 collectedStarColor{1.0f}, uncollectedStarColor{0.3f, 0.3f, 0.3f, 1.0f}, lockedStarColor{0.2f, 0.2f, 0.2f, 0.6f};
    /// Authored: the card's button.
    Engine::Button* button = nullptr;
    /// Authored, optional: the padlock shown on a locked card.
    Engine::GameObject* lockedMark = nullptr;

    /// Creation step: the button plays the card's level.
    void Awake() override;
    void InjectFields(Engine::Injector& in) override;
    /// Shows the stars row only when the configuration has stars.
    void Inject() override;
    void OnDestroy() override;

    /// Shows `level` against the player's `currentLevel` with `stars` earned (negative: no stars shown).
    void Refresh(int level, int currentLevel, int stars, LevelWindowController* levelWindow);
    /// Re-chooses an unlocked card's face for the loaded level.
    void RefreshCurrent(int loadedLevel);
    /// Asks the level window to play this card's level.
    void OpenLevel();

    /// The card's level.
    int Level() const { return _myLevel; }
    /// True when the card can be played.
    bool IsUnlocked() const { return _isUnlocked; }

private:
    OmbrixABManager* _abManager = nullptr;
    int _myLevel = 0;
    int _currentLevel = 0;
    bool _isUnlocked = false;
    LevelWindowController* _levelWindow = nullptr;
    Engine::Subscription _click;
};

}  // namespace Corvane::UI
