/*
 * Plays the completion screen as a chain of callbacks: the window opens, the stars fly in one
 * after another, the chest bar fills, and a chest opens when the stars suffice, after which the
 * bar fills again from empty. Awake builds the tweens once, paused, and OpenInternal resets them
 * and the star totals before each opening. The bar reaches its end handler through a delayed
 * Invoke, which Closed cancels. Continue is held back by _isReadyToClose, _continuing and an open
 * chest window; it leads through the fade to Closed and then to the next level.
 */
#include "ui/levelend/NewStarLevelCompleteView.h"

#include <algorithm>
#include <string>

#include "common/sound/SoundPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/data/Reflection.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/GameManager.h"
#include "game/LevelManager.h"
#include "game/OmbrixABManager.h"
#include "game/config/GameConfig.h"
#include "progression/ChestAwardWindow.h"
#include "progression/ChestConfigs.h"
#include "progression/SaveManager.h"
#include "progression/SpinMachineWindow.h"
#include "ui/FadeManager.h"
#include "ui/SmallViews.h"
#include "ui/Window.h"
#include "ui/failure/SkipViews.h"
#include "ui/levelend/LevelEndFlow.h"
#include "ui/levelend/MultiplyLevelCoinsButton.h"

BB_REFLECT(Corvane::UI::NewStarLevelCompleteView) {
    using V = Corvane::UI::NewStarLevelCompleteView;
    t.Field("fullStars", &V::fullStars).Field("starHitParticles", &V::starHitParticles);
    t.Field("confettiParticles", &V::confettiParticles).Field("starSounds", &V::starSounds);
    t.Field("chestAwardWindow", &V::chestAwardWindow).Field("spinMachineWindow", &V::spinMachineWindow);
    t.Field("m_NoThanksButton", &V::m_NoThanksButton);
}

namespace Corvane::UI {
namespace {
/// Where each star starts its flight, relative to its place: from the left, from above, from the right.
const glm::vec2 kStarFlightOffsets[3] = {{-700.0f, 300.0f}, {0.0f, 800.0f}, {700.0f, 300.0f}};
}  // namespace

void NewStarLevelCompleteView::InjectFields(Engine::Injector& in) {
    in.Get(_saveManager);
    in.Get(_abManager);
    in.Get(_gameOverView);
    in.Get(_fadeManager);
    in.Get(_levelManager);
    in.Get(_gameManager);
    in.Optional(_soundPlayer, "UI");
}

void NewStarLevelCompleteView::Awake() {
    // At wake-up, not at injection: a view of the other layout never wakes, so it never registers.
    const std::shared_ptr<GameConfig>& config = _abManager->GetCurrentConfig();
    // The methods below read _starsConfig unchecked, which relies on the view being opened only
    // after it has registered here.
    if (!config || !config->starsConfig) return;  // the classic view serves
    _starsConfig = config->starsConfig;
    _doubleLevelCoinsButton = GetComponentInChildren<MultiplyLevelCoinsButton>(true);
    _fillBarBehaviour = GetComponentInChildren<FillBarBehaviour>(true);
    _window = GetComponent<Window>();
    if (_window) {
        _subscriptions += _window->OnOpening.Subscribe([this] { OnWindowOpening(); });
        _subscriptions += _window->OnOpened.Subscribe([this] { OnWindowOpened(); });
    }
    _continueButton = GetComponentInChildren<Engine::Button>(true);
    if (_continueButton) _subscriptions += _continueButton->onClick.Subscribe([this] { OnButtonClicked(); });
    _gameOverView->InitView(this);

    Engine::TweenManager& tweens = Engine::TweenManager::Of(GetWorld());
    // Kept alive and paused so that RunChestFill can restart it with new ends. Completion waits
    // another 0.5 s before the end handler runs.
    _chestFillTweener = tweens.To([this] { return _fillBarBehaviour ? _fillBarBehaviour->fillAmount : 0.0f; },
                                  [this](float fill) {
                                      if (_fillBarBehaviour) _fillBarBehaviour->SetFill(fill);
                                  },
                                  1.0f, kChestFill)
                            .SetEase(Engine::Ease::OutSine)
                            .SetAutoKill(false)
                            .SetLink(*this)
                            .OnComplete([this] { Invoke("OnChestFillTweenEnded", 0.5f, [this] { OnChestFillTweenEnded(); }); })
                            .Pause();
    // A null star still gets a place and a tween, so one index fits fullStars, _starPlaces and
    // _starTweeners alike.
    for (size_t i = 0; i < fullStars.size(); ++i) {
        Engine::RectTransform* star = fullStars[i];
        _starPlaces.push_back(star ? star->anchoredPosition : glm::vec2(0.0f));
        // Stars past the third share the right-hand offset. A first star resting at (100, 50)
        // starts from (-600, 350).
        const glm::vec2 place = _starPlaces.back(), from = place + kStarFlightOffsets[std::min<size_t>(i, 2)];
        _starTweeners.push_back(tweens.To([from] { return from; },
                                          [star](glm::vec2 p) {
                                              if (star) star->SetAnchoredPosition(p);
                                          },
                                          place, kStarFlight)
                                    .SetEase(Engine::Ease::OutSine)
                                    .SetAutoKill(false)
                                    .SetLink(*this)
                                    .OnComplete([this, i] { OnStarTweenComplete(static_cast<int>(i)); })
                                    .Pause());
    }
}

void NewStarLevelCompleteView::OnDestroy() {
    _subscriptions.Clear();
    _chestFillTweener.Kill();
    for (Engine::Tween& tween : _starTweeners) tween.Kill();
}

bool NewStarLevelCompleteView::IsShown() { return _window && _window->isOpen(); }

// The lambda is mutable so that the captured callback can be moved onwards; the revive flag has no
// effect in this view.
void NewStarLevelCompleteView::Open(std::function<void(bool)> adWatched, int level, bool, int stars) {
    OpenAfterSpinMachine(_abManager, _levelManager, spinMachineWindow, GetWorld(), level,
                         [this, adWatched = std::move(adWatched), level, stars]() mutable {
                             OpenInternal(std::move(adWatched), level, stars);
                         });
}

void NewStarLevelCompleteView::SetBarLabel(int stars) {
    if (_fillBarBehaviour)
        _fillBarBehaviour->SetLabel(std::to_string(stars) + "/" + std::to_string(_starsConfig->starsForChest));
}

void NewStarLevelCompleteView::OpenInternal(std::function<void(bool)> adWatched, int level, int stars) {
    _isReadyToClose = false;
    _continuing = false;
    if (_doubleLevelCoinsButton) _doubleLevelCoinsButton->isInputDisabled = true;
    _currentLevel = level;
    // The clamp keeps the star indexes of the flight chain within fullStars and the lists built
    // from it.
    _collectedStars = std::clamp(stars, 0, static_cast<int>(fullStars.size()));
    // The saved total is taken to include this level's stars already, hence the subtractions for
    // the old state. With 16 saved, 3 of them new and 15 per chest, the bar starts at 13/15 and
    // its target of 16/15 is cut to 1.
    _totalStars = _saveManager->StarsCollected();
    // At least 1, so a chest price of 0 cannot lead to a division by zero.
    const float perChest = static_cast<float>(std::max(1, _starsConfig->starsForChest));
    _oldChestFill = static_cast<float>(_totalStars - stars) / perChest;
    _newChestFill = std::clamp(static_cast<float>(_totalStars) / perChest, 0.0f, 1.0f);
    SetBarLabel(_totalStars - stars);
    if (_fillBarBehaviour) _fillBarBehaviour->SetFill(_oldChestFill);
    _callback = std::move(adWatched);
    for (size_t i = 0; i < fullStars.size(); ++i) {
        if (!fullStars[i]) continue;
        fullStars[i]->GetGameObject().SetActive(false);  // each shows as its flight starts
        _starTweeners[i].Rewind();
        fullStars[i]->SetAnchoredPosition(_starPlaces[i] + kStarFlightOffsets[std::min<size_t>(i, 2)]);
    }
    // Opened last, because the window's events start the animation from the state set above.
    if (_window) _window->Open(false, 1.0f);
}

void NewStarLevelCompleteView::OnWindowOpening() {
    if (m_NoThanksButton) m_NoThanksButton->LaunchDelayActivation();
}

void NewStarLevelCompleteView::OnWindowOpened() {
    // With no stars there is no flight or fill to wait for, so the end step runs directly and
    // allows continue.
    if (_collectedStars <= 0) {
        OnChestFillTweenEnded();
        return;
    }
    StartStarTween(0);
}

void NewStarLevelCompleteView::StartStarTween(int i) {
    if (fullStars[i]) fullStars[i]->GetGameObject().SetActive(true);
    if (_soundPlayer && _saveManager->SoundsEnabled() && i < static_cast<int>(starSounds.size()) && starSounds[i])
        _soundPlayer->PlayClip(starSounds[i], true, false);
    _starTweeners[i].Restart();
}

void NewStarLevelCompleteView::OnStarTweenComplete(int i) {
    if (i < static_cast<int>(starHitParticles.size()) && starHitParticles[i]) starHitParticles[i]->Play();
    // Each landing starts the next flight; only the last star gets past this block to the confetti
    // and the bar.
    if (i + 1 < _collectedStars) {
        StartStarTween(i + 1);
        return;
    }
    for (int c = 0; c < _collectedStars && c < static_cast<int>(confettiParticles.size()); ++c)
        if (confettiParticles[c]) confettiParticles[c]->Play();
    SetBarLabel(std::min(_totalStars, _starsConfig->starsForChest));
    RunChestFill(_oldChestFill, _newChestFill);
}

void NewStarLevelCompleteView::RunChestFill(float from, float to) {
    if (_fillBarBehaviour) _fillBarBehaviour->SetFill(from);
    // The range has to be replaced before the restart, or the bar would replay its previous fill.
    _chestFillTweener.ChangeValues(from, to, kChestFill);
    _chestFillTweener.Restart();
}

void NewStarLevelCompleteView::OnChestFillTweenEnded() {
    _isReadyToClose = true;
    if (_doubleLevelCoinsButton) _doubleLevelCoinsButton->isInputDisabled = false;
    // The price check also keeps the division below from meeting 0.
    if (_totalStars < _starsConfig->starsForChest || _starsConfig->starsForChest <= 0 || !chestAwardWindow) return;
    // The chest window spends the stars itself; the bar follows what is left.
    _oldChestFill = 0.0f;
    // From 16 stars at 15 per chest 1 remains, so the bar refills to 1/15 once the chest window
    // closes.
    _totalStars -= _starsConfig->starsForChest;
    _newChestFill = std::clamp(static_cast<float>(_totalStars) / _starsConfig->starsForChest, 0.0f, 1.0f);
    chestAwardWindow->Open(ECHESTTYPE::STARS, [this] { OnChestWindowClosed(); });
}

// The refill ends in OnChestFillTweenEnded again, so stars that still cover a price open another
// chest; each pass takes one price off, which ends the cycle.
void NewStarLevelCompleteView::OnChestWindowClosed() {
    SetBarLabel(_totalStars);
    RunChestFill(0.0f, _newChestFill);
}

void NewStarLevelCompleteView::OnButtonClicked() {
    if (!_isReadyToClose || _continuing || !IsShown()) return;
    if (chestAwardWindow && chestAwardWindow->isOpen()) return;  // the chest is claimed first
    // Stays set until the next OpenInternal, so further clicks during the fade cannot load the
    // level twice.
    _continuing = true;
    if (!_fadeManager->view) {
        OnScreenFaded();
        return;
    }
    _fadeManager->FadeOutIn([this] { OnScreenFaded(); }, nullptr, 1.0f, 0.3f);
}

void NewStarLevelCompleteView::OnScreenFaded() {
    // Closing comes first, so the opener's callback has run before the next level is requested.
    Closed();
    _levelManager->LoadLevel(_currentLevel + 1);
}

void NewStarLevelCompleteView::Closed() {
    if (!IsShown()) return;
    _window->Close(true);
    // A bar end still waiting out its 0.5 s could otherwise open a chest after the screen has
    // closed.
    CancelInvoke("OnChestFillTweenEnded");
    // The member is emptied before the call, so the callback runs at most once per opening, even
    // if it leads back here.
    if (auto callback = std::exchange(_callback, nullptr)) callback(false);
}

}  // namespace Corvane::UI
