/*
 * Shows one selectable level as a card with its number, lock, stars and sprite, and loads that
 * level on a click. Inject shows or hides the star area by configuration, Refresh takes in the
 * level's state and the owning window, and RefreshCurrent later changes just the sprite. The
 * unlock state from the latest Refresh governs the button, RefreshCurrent and OpenLevel.
 */
#include "ui/levels/LevelElement.h"

#include "engine/core/GameObject.h"
#include "engine/data/Reflection.h"
#include "engine/di/Injector.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/OmbrixABManager.h"
#include "game/config/GameConfig.h"
#include "ui/levels/LevelWindowController.h"

BB_REFLECT(Corvane::UI::LevelElement) {
    using E = Corvane::UI::LevelElement;
    t.Field("starsRoot", &E::starsRoot).Field("starImages", &E::starImages).Field("cardImage", &E::cardImage);
    t.Field("unlockedLevelSprite", &E::unlockedLevelSprite).Field("lockedLevelSprite", &E::lockedLevelSprite);
    t.Field("currentLevelSprite", &E::currentLevelSprite).Field("levelLabel", &E::levelLabel);
    t.Field("collectedStarColor", &E::collectedStarColor).Field("uncollectedStarColor", &E::uncollectedStarColor);
    t.Field("lockedStarColor", &E::lockedStarColor).Field("button", &E::button).Field("lockedMark", &E::lockedMark);
}

namespace Corvane::UI {

void LevelElement::Awake() {
    if (button) _click = button->onClick.Subscribe([this] { OpenLevel(); });
}

void LevelElement::InjectFields(Engine::Injector& in) { in.Get(_abManager); }

void LevelElement::Inject() {
    const std::shared_ptr<GameConfig>& config = _abManager->GetCurrentConfig();
    if (starsRoot) starsRoot->SetActive(config && config->starsConfig);
}

void LevelElement::OnDestroy() { _click = {}; }

void LevelElement::Refresh(int level, int currentLevel, int stars, LevelWindowController* levelWindow) {
    _myLevel = level;
    _currentLevel = currentLevel;
    _levelWindow = levelWindow;
    // With a current level of 7, levels up to 7 are unlocked and 8 is locked.
    _isUnlocked = currentLevel >= level;
    if (levelLabel) levelLabel->SetText(std::to_string(level));
    if (button) button->SetInteractable(_isUnlocked);
    if (lockedMark) lockedMark->SetActive(!_isUnlocked);
    if (!_isUnlocked) {
        if (cardImage) cardImage->SetSprite(lockedLevelSprite);
        for (Engine::Image* star : starImages)
            if (star) {
                // Shown again because an earlier Refresh with a negative star count may have
                // hidden it.
                star->GetGameObject().SetActive(true);
                star->color = lockedStarColor;
            }
        return;
    }
    for (size_t i = 0; i < starImages.size(); ++i) {
        if (!starImages[i]) continue;
        // A negative count hides the stars. A count of 2 colours indexes 0 and 1 as collected and
        // index 2 as uncollected.
        starImages[i]->GetGameObject().SetActive(stars >= 0);
        starImages[i]->color = static_cast<int>(i) < stars ? collectedStarColor : uncollectedStarColor;
    }
    if (cardImage) cardImage->SetSprite(level == currentLevel ? currentLevelSprite : unlockedLevelSprite);
}

void LevelElement::RefreshCurrent(int loadedLevel) {
    // A locked card keeps its locked sprite, whichever level is loaded.
    if (!_isUnlocked || !cardImage) return;
    cardImage->SetSprite(_myLevel == loadedLevel ? currentLevelSprite : unlockedLevelSprite);
}

void LevelElement::OpenLevel() {
    // The lock is tested here too, so a call that does not come through the button is also
    // refused.
    if (_levelWindow && _isUnlocked) _levelWindow->LoadLevel(_myLevel);
}

}  // namespace Corvane::UI
