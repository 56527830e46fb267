/*
 * Shows progress through the current level, the level numbers at both ends and the highscore mark.
 * Health and level events pass through SetCurrentFill, which only stores the value; LateUpdate
 * writes it to the image and starts the completion animation when the bar becomes full. That
 * animation is built once in Inject, before the subscriptions whose handlers rewind it. Level
 * loads and a return to the menu rewind it. The highscore mark sets itself up on its first value
 * and places itself along its parent's width.
 */
#include "ui/hud/LevelProgressBar.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/data/Reflection.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "destruction/DestructibleObjectRoot.h"
#include "game/GameManager.h"
#include "game/LevelManager.h"
#include "game/OmbrixABManager.h"
#include "game/config/GameConfig.h"
#include "game/config/LevelConfigs.h"
#include "progression/SaveManager.h"

BB_REFLECT(Corvane::UI::HighscoreIndicator) {
    t.Field("normalIndicator", &Corvane::UI::HighscoreIndicator::normalIndicator);
    t.Field("kingIndicator", &Corvane::UI::HighscoreIndicator::kingIndicator);
}
BB_REFLECT(Corvane::UI::LevelProgressBar) {
    using B = Corvane::UI::LevelProgressBar;
    t.Field("fillImage", &B::fillImage).Field("highscoreIndicator", &B::highscoreIndicator);
    t.Field("currentLevelLabel", &B::currentLevelLabel).Field("nextLevelLabel", &B::nextLevelLabel);
    t.Field("currentBoss", &B::currentBoss).Field("nextBoss", &B::nextBoss);
}

namespace Corvane::UI {

void HighscoreIndicator::InjectFields(Engine::Injector& in) { in.Get(_abManager); }

void HighscoreIndicator::Initialize() {
    // SetValue calls this every time, so the guard makes the lookups and the width measurement
    // happen once, on the first value, whoever delivers it.
    if (_initialized) return;
    _initialized = true;
    const std::shared_ptr<GameConfig>& config = _abManager->GetCurrentConfig();
    // Each null test guards the next step; without a config or boss section the normal indicator
    // is chosen.
    const bool king = config && config->bossConfig && config->bossConfig->hasKingOnTheCastle;
    if (normalIndicator) normalIndicator->SetActive(!king);
    if (kingIndicator) kingIndicator->SetActive(king);
    _canvasGroup = GetComponent<Engine::CanvasGroup>();
    _rectTransform = GetComponent<Engine::RectTransform>();
    _parentRectTransform = _rectTransform ? _rectTransform->ParentRect() : nullptr;
    _barLength = _parentRectTransform ? _parentRectTransform->Size().x : 0.0f;
}

void HighscoreIndicator::SetValue(int val) {
    Initialize();
    // `val` is a percentage of the bar: 40 on a bar 500 units wide gives x = 200. Zero or less
    // leaves the position alone, and the mark is made transparent below.
    if (val > 0 && _rectTransform)
        _rectTransform->SetAnchoredPosition({static_cast<float>(val) * 0.01f * _barLength, _rectTransform->anchoredPosition.y});
    if (_canvasGroup) _canvasGroup->alpha = val > 0 ? 1.0f : 0.0f;
}

void LevelProgressBar::InjectFields(Engine::Injector& in) {
    in.Get(saveManager);
    in.Get(gameManager);
    in.Get(levelManager);
    in.Get(abManager);
}

void LevelProgressBar::Inject() {
    m_GameConfig = abManager->GetCurrentConfig();
    if (currentBoss) currentBoss->SetActive(false);
    if (nextBoss) nextBoss->SetActive(false);
    _fillAnimation = CreateFillAnimation();
    _subscriptions += saveManager->OnCurrentHighscoreChanged.Subscribe([this](int value) { OnCurrentHighscoreChanged(value); });
    _subscriptions += gameManager->OnGameStateChanged.Subscribe(
        [this](GameState previous, GameState next) { OnGameStateChanged(previous, next); });
    _subscriptions += levelManager->OnLevelLoaded.Subscribe([this](int level) { OnLevelLoaded(level); });
    _subscriptions += levelManager->OnTargetObjectHealthChanged.Subscribe(
        [this](float health) { OnTargetObjectHealthChanged(health); });
    // A castle may already be present at injection, so its health is read directly instead of
    // waiting for the next event.
    if (levelManager->targetObject) SetCurrentFill(1.0f - levelManager->targetObject->Health());
    SetCurrentLevel(saveManager->CurrentLevel());
}

void LevelProgressBar::Start() {
    if (highscoreIndicator) highscoreIndicator->SetValue(saveManager->CurrentHighscore());
}

void LevelProgressBar::OnDestroy() {
    _subscriptions.Clear();
    _fillAnimation.Kill();
}

Engine::Sequence LevelProgressBar::CreateFillAnimation() {
    Engine::TweenManager& tweens = Engine::TweenManager::Of(GetWorld());
    Engine::Sequence sequence = tweens.NewSequence();
    // The animated objects are found through the hierarchy: the badge is the label's parent and
    // the frame is the badge's parent. Reparenting the label changes what is animated, and a
    // missing link just leaves that tween out.
    Engine::Transform* badge = nextLevelLabel ? nextLevelLabel->GetTransform().GetParent() : nullptr;
    Engine::Transform* frame = badge ? badge->GetParent() : nullptr;
    // Two yoyo loops of 0.4 s swell the frame to 1.3 and bring it back, 0.8 s in all.
    if (frame)
        sequence.Insert(0.0f, Engine::Tweens::Scale(tweens, *frame, 1.3f, 0.4f)
                                  .SetEase(Engine::Ease::OutSine)
                                  .SetLoops(2, Engine::LoopType::Yoyo));
    // The next level's badge takes the colours of the current one: the level is done.
    Engine::Image* nextImage = badge ? badge->GetGameObject().GetComponent<Engine::Image>() : nullptr;
    Engine::Image* currentImage =
        currentLevelLabel && currentLevelLabel->GetTransform().GetParent()
            ? currentLevelLabel->GetTransform().GetParent()->GetGameObject().GetComponent<Engine::Image>()
            : nullptr;
    // The target colour is copied while the sequence is built, so later changes to the current
    // badge's colour do not alter it.
    if (nextImage && currentImage)
        sequence.Insert(0.25f, tweens.To([nextImage] { return nextImage->color; },
                                         [nextImage](glm::vec4 c) { nextImage->color = c; }, currentImage->color, 0.3f));
    if (nextLevelLabel && currentLevelLabel) {
        Engine::Label* next = nextLevelLabel;
        sequence.Insert(0.25f, tweens.To([next] { return next->color; }, [next](glm::vec4 c) { next->color = c; },
                                         currentLevelLabel->color, 0.3f));
    }
    // The sequence has to survive its end, since each completed level restarts it and each load
    // rewinds it.
    sequence.SetAutoKill(false).SetLink(*this).Pause();
    return sequence;
}

void LevelProgressBar::SetCurrentLevel(int level) {
    const std::shared_ptr<BossConfig> boss = m_GameConfig ? m_GameConfig->bossConfig : nullptr;
    const bool currentIsBoss = boss && boss->IsBossLevel(level);
    // The right end stands for `level + 1`. If 10 is a boss level, level 9 shows the number 9 on
    // the left and the boss icon on the right; without a boss config both numbers show.
    const bool nextIsBoss = boss && boss->IsBossLevel(level + 1);
    if (currentBoss) currentBoss->SetActive(currentIsBoss);
    if (nextBoss) nextBoss->SetActive(nextIsBoss);
    if (currentLevelLabel) {
        currentLevelLabel->GetGameObject().SetActive(!currentIsBoss);
        currentLevelLabel->SetText(std::to_string(level));
    }
    if (nextLevelLabel) {
        nextLevelLabel->GetGameObject().SetActive(!nextIsBoss);
        nextLevelLabel->SetText(std::to_string(level + 1));
    }
}

void LevelProgressBar::OnLevelLoaded(int level) {
    SetCurrentLevel(level);
    // A new castle starts whole; the bar never shows the previous level's progress.
    SetCurrentFill(levelManager->targetObject ? 1.0f - levelManager->targetObject->Health() : 0.0f);
    // Rewinding undoes the badge colours and frame scale that the last completion left behind.
    _fillAnimation.Rewind();
}

void LevelProgressBar::OnCurrentHighscoreChanged(int value) {
    if (highscoreIndicator) highscoreIndicator->SetValue(value);
}

// Progress is the health lost: 0.25 left gives a fill of 0.75.
void LevelProgressBar::OnTargetObjectHealthChanged(float health) { SetCurrentFill(1.0f - health); }

void LevelProgressBar::OnGameStateChanged(GameState, GameState next) {
    if (next == GameState::Menu) _fillAnimation.Rewind();
}

void LevelProgressBar::SetCurrentFill(float value) {
    // Several changes within a frame overwrite one another, and LateUpdate draws only the last.
    _currentFill = value;
    _isFillDirty = true;
}

void LevelProgressBar::LateUpdate() {
    if (!_isFillDirty) return;
    _isFillDirty = false;
    if (fillImage) fillImage->fillAmount = _currentFill;
    const bool full = _currentFill >= 1.0f;
    // Only the step from not full to full starts the animation. Going from 0.9 to 1.0 plays it, a
    // second 1.0 does not, and a drop to 0 for a new level arms it again.
    if (full && !_isFull) _fillAnimation.Restart();
    _isFull = full;
}

}  // namespace Corvane::UI
