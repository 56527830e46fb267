#include "ui/GameCompletedViewBehaviour.h"

#include "common/localization/LocalizationManager.h"
#include "engine/core/GameObject.h"
#include "engine/text/Utf8.h"
#include "engine/data/Reflection.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/LevelManager.h"
#include "progression/ChestAwardWindow.h"
#include "progression/ChestManager.h"
#include "progression/SaveManager.h"
#include "ui/FadeManager.h"

BB_REFLECT(Corvane::UI::GameCompletedViewBehaviour) {
    using V = Corvane::UI::GameCompletedViewBehaviour;
    t.Base<Corvane::UI::Window>();
    t.Field("levelText", &V::levelText).Field("levelFormat", &V::levelFormat);
    t.Field("stars", &V::stars).Field("continueButton", &V::continueButton);
    t.Field("chestAwardWindow", &V::chestAwardWindow);
}

namespace Corvane::UI {

void GameCompletedViewBehaviour::InjectFields(Engine::Injector& in) {
    in.Get(_completedViews);
    in.Optional(_localization);
    in.Get(_fadeManager);
    in.Get(_levelManager);
    in.Optional(_chestManager);
    in.Optional(_saveManager);
}

void GameCompletedViewBehaviour::Awake() {
    if (continueButton) _click = continueButton->onClick.Subscribe([this] { OnContinue(); });
    _completedViews->InitView(this);
    Window::Awake();
}

void GameCompletedViewBehaviour::Open(std::function<void(bool)> callback, int level, bool, int collectedStars) {
    _unlockedLevel = level + 1;
    _continuing = false;
    if (levelText) {
        std::string text = _localization ? Engine::Utf8::ToUpper(_localization->GetLocalizedText(levelFormat)) : levelFormat;
        if (const size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, std::to_string(level));
        levelText->SetText(text);
    }
    for (size_t i = 0; i < stars.size(); ++i)
        if (stars[i]) stars[i]->SetActive(static_cast<int>(i) < collectedStars);
    Window::Open(false, 1.0f);
    OpenStarChests();
    // No rewarded video is offered: the level is complete at once.
    if (callback) callback(false);
}

void GameCompletedViewBehaviour::OpenStarChests() {
    if (!chestAwardWindow || !_chestManager || !_saveManager) return;
    const auto& starsConfig = _chestManager->starsConfig();
    if (!starsConfig || starsConfig->starsForChest <= 0 || _saveManager->StarsCollected() < starsConfig->starsForChest)
        return;
    chestAwardWindow->Open(ECHESTTYPE::STARS, [this] { OpenStarChests(); });
}

void GameCompletedViewBehaviour::Closed() {
    if (isOpen()) Close(true);
}

void GameCompletedViewBehaviour::OnContinue() {
    if (_continuing || !isOpen()) return;
    if (chestAwardWindow && chestAwardWindow->isOpen()) return;  // the chest is claimed first
    _continuing = true;
    if (!_fadeManager->view) {
        OnScreenFaded();
        return;
    }
    _fadeManager->FadeOutIn([this] { OnScreenFaded(); }, nullptr, 1.0f, 0.3f);
}

void GameCompletedViewBehaviour::OnScreenFaded() {
    _levelManager->LoadLevel(_unlockedLevel, [this] { Close(true); });
}

}  // namespace Corvane::UI
