/*
 * Builds, places and slides the pages of level cards, and runs the load of a chosen level behind a
 * fading veil. A page's x is its distance from `_currentPage` in steps of `pageOffset`; that index
 * may also equal the number of pages, and then the unlock rectangle shows. A completed level or an
 * opening window leads through CreateOrRefreshPage to BuildPage, which creates missing cards and
 * refreshes existing ones. An arrow instead starts the slides, moves the index and lets
 * BuildNeighbours add pages that came within reach. Start needs the injected services.
 */
#include "ui/levels/LevelWindowController.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "common/localization/LocalizationManager.h"
#include "common/pools/ObjectPoolService.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/data/Reflection.h"
#include "engine/data/Template.h"
#include "engine/di/Injector.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/GameManager.h"
#include "game/LevelManager.h"
#include "game/OmbrixABManager.h"
#include "game/config/GameConfig.h"
#include "progression/SaveManager.h"
#include "ui/Window.h"
#include "ui/levels/LevelElement.h"

BB_REFLECT(Corvane::UI::LevelWindowController) {
    using C = Corvane::UI::LevelWindowController;
    // The member cannot share the file's name for it, because `template` is a reserved word in
    // C++.
    t.Field("toOpenUponClose", &C::toOpenUponClose).Field("lastPage", &C::lastPage).Field("template", &C::cardTemplate);
    t.Field("offset", &C::offset).Field("pageOffset", &C::pageOffset).Field("width", &C::width);
    t.Field("height", &C::height).Field("tint", &C::tint);
    t.Field("nextPageButton", &C::nextPageButton).Field("prevPageButton", &C::prevPageButton);
}
BB_REFLECT(Corvane::UI::LevelWindowButton) {}

namespace Corvane::UI {

namespace {
/// Seconds of a page slide and of the veil's fades.
constexpr float kLevelWindowMoveTime = 0.1f;
/// Opacity of the veil while a chosen level loads.
constexpr float kLevelWindowTintAlpha = 0.6f;
}  // namespace

void LevelWindowController::Awake() {
    if (nextPageButton) _arrows += nextPageButton->onClick.Subscribe([this] { NextPage(); });
    if (prevPageButton) _arrows += prevPageButton->onClick.Subscribe([this] { PrevPage(); });
}

// The forward arrow stays one step beyond the last page of cards: with 3 pages (0 to 2) it still
// shows on page 2, and goes away at index 3, where the unlock rectangle stands.
void LevelWindowController::ShowArrows() {
    if (nextPageButton) nextPageButton->GetGameObject().SetActive(_currentPage < static_cast<int>(pages.size()));
    if (prevPageButton) prevPageButton->GetGameObject().SetActive(_currentPage > 0);
}

void LevelWindowController::InjectFields(Engine::Injector& in) {
    in.Get(_abManager);
    in.Get(_saveManager);
    in.Get(_levelManager);
    in.Get(_gameManager);
    in.Get(_objectPoolService);
    in.Optional(_localization);
}

void LevelWindowController::Start() {
    const std::shared_ptr<GameConfig>& config = _abManager->GetCurrentConfig();
    // Leaving here means no subscriptions and no pages. A `width` or `height` of zero also ends
    // here, as the later code divides by the number of cards per page.
    if (!config || !config->mapConfig || !cardTemplate || PerPage() <= 0) return;
    _hasStars = config->starsConfig != nullptr;
    if (lastPage) _unlockLabel = lastPage->GetComponentInChildren<Engine::Label>(true);
    _window = GetComponent<Window>();
    // Goes from page 0, so the stars and locks of cards on every page built so far are brought up
    // to date.
    _subscriptions += _gameManager->OnLevelCompleted.Subscribe([this](int, int, int, int, int) { CreateOrRefreshPage(0); });
    _subscriptions += _levelManager->OnLevelLoaded.Subscribe([this](int) { RefreshElements(); });
    if (_window) {
        _subscriptions += _window->OnOpening.Subscribe([this] { Open(); });
        _subscriptions += _window->OnClosing.Subscribe([this] { Close(); });
    }
    if (tint) tint->raycastTarget = false;
    if (lastPage) lastPage->GetGameObject().SetActive(true);
    // Comes last because building the cards reads `_hasStars`, and the unlock text needs
    // `_unlockLabel`.
    FocusPage(0);
}

// The subscriptions and the fade's completion capture `this`, and the slides write to the pages'
// rectangles, so they all end with the component.
void LevelWindowController::OnDestroy() {
    _subscriptions.Clear();
    _arrows.Clear();
    _tintTween.Kill();
    for (Engine::Tween& move : _moves) move.Kill();
}

// With 12 cards per page, level 5 gives 5 / 12 + 1 = 1 page, level 12 already gives 2 and level 25
// gives 3. A saved level below 1 counts as 1.
int LevelWindowController::PageCount() const {
    const int per = PerPage();
    return per > 0 ? std::max(1, _saveManager->CurrentLevel()) / per + 1 : 0;
}

void LevelWindowController::CreateOrRefreshPage(int page) {
    const int per = PerPage();
    if (per <= 0 || !cardTemplate) return;
    // Every page up to the one after the last full page of unlocked levels exists; only the shown page and its
    // neighbours have their cards (a player far into the game does not pay for hundreds of cards).
    const int count = PageCount();
    // The list only grows; new entries stay null until BuildPage fills them.
    if (static_cast<int>(pages.size()) < count) pages.resize(static_cast<size_t>(count), nullptr);
    // A page that exists is refreshed however far away it is. With page 0 showing and 5 pages
    // counted, a first call builds pages 0 and 1 and leaves 2 to 4 null.
    for (int p = std::max(0, page); p < count; ++p)
        if (pages[static_cast<size_t>(p)] || std::abs(p - _currentPage) <= 1) BuildPage(p);
    if (_unlockLabel) {
        std::string text = _localization ? _localization->GetLocalizedText("LOC_UNLOCK_CONDITION") : "LOC_UNLOCK_CONDITION";
        // The number is the last level on the counted pages: 3 pages of 12 put 36 into the text.
        // Without a localization service the bare key is shown, which has no placeholder to fill.
        if (const size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, std::to_string(count * per));
        _unlockLabel->SetText(text);
    }
    if (lastPage) lastPage->anchoredPosition.x = pageOffset * static_cast<float>(count - _currentPage);
}

// Serves both creation and refresh: the page object and each card are made only when missing, then
// each card found is refreshed. `page` must be a valid index into `pages`.
void LevelWindowController::BuildPage(int page) {
    const int per = PerPage();
    // A reference into the vector, so assigning `rect` below stores the new page in `pages`.
    Engine::RectTransform*& rect = pages[static_cast<size_t>(page)];
    if (!rect) {
        Engine::GameObject& go = GetWorld().CreateGameObject("page" + std::to_string(page), &GetGameObject());
        rect = &go.AddComponent<Engine::RectTransform>();
        rect->Stretch();
        rect->anchoredPosition = glm::vec2(pageOffset * static_cast<float>(page - _currentPage), 0.0f);
        go.GetTransform().SetLocalScale(glm::vec3(1.0f));
        go.SetAsFirstSibling();  // behind the title, the arrows and the veil
    }
    const int currentLevel = _saveManager->CurrentLevel();
    for (int cell = 0; cell < per; ++cell) {
        // Levels count from 1 while pages and cells count from 0: with 12 per page, page 2 starts
        // at level 25.
        const int level = per * page + cell + 1;
        // Looking up a new level inserts a null entry, which is why RefreshElements checks for
        // null. The reference stays valid as the map grows, so assigning `element` registers the
        // card.
        LevelElement*& element = elements[level];
        if (!element) {
            Engine::GameObject* card = _objectPoolService->Create(*cardTemplate);
            if (!card) return;
            card->SetActive(true);
            card->SetParent(&rect->GetGameObject(), false);
            card->SetName(std::to_string(level));
            // Added to the position the template came with, which is thus the place of cell 0.
            // With a width of 3, cell 7 is column 1, row 2, and the default `offset` moves it by
            // (280, -600).
            if (auto* cardRect = card->GetComponent<Engine::RectTransform>())
                cardRect->anchoredPosition += glm::vec2(offset.x * static_cast<float>(cell % width),
                                                        offset.y * static_cast<float>(cell / width));
            card->GetTransform().SetLocalScale(glm::vec3(1.0f));
            element = card->GetComponent<LevelElement>();
            if (!element) continue;
        }
        // The -1 tells the card to show no stars, as opposed to 0 for a level without any earned.
        element->Refresh(level, currentLevel, _hasStars ? _saveManager->GetLevelStars(level) : -1, this);
        element->RefreshCurrent(_levelManager->loadedLevel);
    }
}

void LevelWindowController::RefreshElements() {
    for (auto& [level, element] : elements)
        if (element) element->RefreshCurrent(_levelManager->loadedLevel);
}

// Jumps without a slide. `_currentPage` has to be set first, because CreateOrRefreshPage uses it
// to choose which pages to build and where to put `lastPage`; the loop then moves the pages that
// existed before.
void LevelWindowController::FocusPage(int page) {
    _focusedPage = page;
    _currentPage = page;
    CreateOrRefreshPage(std::max(0, page - 1));
    for (size_t i = 0; i < pages.size(); ++i)
        if (pages[i]) pages[i]->anchoredPosition.x = pageOffset * static_cast<float>(static_cast<int>(i) - page);
    ShowArrows();
}

void LevelWindowController::Open() {
    const int per = PerPage();
    // With 12 per page, loaded level 12 gives (12 - 1) / 12 = page 0 and level 13 gives page 1.
    if (per > 0) FocusPage(std::max(0, (_levelManager->loadedLevel - 1) / per));
    // FocusPage refreshes from the page before the shown one onwards; this also reaches cards on
    // earlier pages.
    RefreshElements();
    for (Window* window : toOpenUponClose)
        if (window) window->Close();
}

void LevelWindowController::Close() {
    for (Window* window : toOpenUponClose) {
        if (!window) continue;
        // When the window closes into a running level, the main menu must not come back over it.
        if (window->GetGameObject().GetName() == "MainMenu" && _gameManager->gameState == GameState::Gameplay) continue;
        window->Open();
    }
}

// Without a veil `then` runs at once, so a load still ends with the window closing. A fade in
// progress is stopped first, or two tweens would write the same alpha; the new one starts from the
// alpha reached.
void LevelWindowController::FadeTint(float alpha, std::function<void()> then) {
    if (!tint) {
        if (then) then();
        return;
    }
    Engine::Image* veil = tint;
    _tintTween.Kill();
    _tintTween = Engine::TweenManager::Of(GetWorld())
                     .To([veil] { return veil->color.a; }, [veil](float a) { veil->color.a = a; }, alpha, kLevelWindowMoveTime)
                     .SetLink(GetGameObject())
                     .OnComplete(std::move(then));
}

void LevelWindowController::LoadLevel(int level) {
    if (level == _levelManager->loadedLevel) return;
    // Touches are blocked before the load starts and released only after the veil has faded out,
    // so no second card can be tapped in between.
    if (tint) tint->raycastTarget = true;
    FadeTint(kLevelWindowTintAlpha, {});
    _levelManager->LoadLevel(level, [this] {
        FadeTint(0.0f, [this] {
            if (tint) tint->raycastTarget = false;
            if (_window) _window->Close();
        });
    });
}

// The end is measured from where the rectangle is now, so a call in the middle of a slide would
// leave it off the page grid. A null `rect` returns without running `callback`.
void LevelWindowController::MoveElement(Engine::RectTransform* rect, int dir, std::function<void()> callback) {
    if (!rect) return;
    const float end = rect->anchoredPosition.x + pageOffset * static_cast<float>(dir);
    _moves.push_back(Engine::TweenManager::Of(GetWorld())
                         .To([rect] { return rect->anchoredPosition.x; }, [rect](float x) { rect->anchoredPosition.x = x; },
                             end, kLevelWindowMoveTime)
                         .SetLink(GetGameObject())
                         .OnComplete(std::move(callback)));
}

void LevelWindowController::NextPage() {
    if (_currentPage >= static_cast<int>(pages.size()) || _isMoving) return;
    _isMoving = true;
    // Drops the previous slide's handles, so `_moves` holds just the tweens of this one.
    _moves.clear();
    for (Engine::RectTransform* page : pages) MoveElement(page, -1, {});  // unbuilt pages are null
    // The unlock rectangle takes part in each slide, so its completion is what allows the next
    // one. Without it the flag is cleared here, since MoveElement would never call back.
    if (lastPage)
        MoveElement(lastPage, -1, [this] { _isMoving = false; });
    else
        _isMoving = false;
    // Changed before BuildNeighbours, so a new page is placed for the end of the slide: going from
    // page 0 to 1, page 2 appears at one `pageOffset` to the right and does not move.
    _currentPage += 1;
    BuildNeighbours();
}

void LevelWindowController::PrevPage() {
    if (_currentPage <= 0 || _isMoving) return;
    _isMoving = true;
    _moves.clear();
    for (Engine::RectTransform* page : pages) MoveElement(page, 1, {});
    if (lastPage)
        MoveElement(lastPage, 1, [this] { _isMoving = false; });
    else
        _isMoving = false;
    _currentPage -= 1;
    BuildNeighbours();
}

// Builds only null pages; those already made keep their cards as they are. The range check drops
// -1 and the index of the unlock rectangle.
void LevelWindowController::BuildNeighbours() {
    for (int p = _currentPage - 1; p <= _currentPage + 1; ++p)
        if (p >= 0 && p < static_cast<int>(pages.size()) && !pages[static_cast<size_t>(p)]) BuildPage(p);
    ShowArrows();
}

void LevelWindowButton::InjectFields(Engine::Injector& in) { in.Get(_abManager); }

void LevelWindowButton::Start() {
    const std::shared_ptr<GameConfig>& config = _abManager->GetCurrentConfig();
    // A `biomeConfig` hides the button even when a map configuration exists.
    if (!config || !config->mapConfig || config->biomeConfig) GetGameObject().SetActive(false);
}

}  // namespace Corvane::UI
