// The level-selection window: pages of level cards, grown as levels unlock, paged with two arrows; a tap on
// an unlocked card plays that level. And the menu button that opens it where no level map replaces it.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/tween/Tween.h"

namespace Engine {
class Button;
class Image;
class Label;
class RectTransform;
struct Template;
}  // namespace Engine

namespace Corvane {
class GameManager;
class LevelManager;
class OmbrixABManager;
class SaveManager;
namespace Common {
class LocalizationManager;
class ObjectPoolService;
}  // namespace Common
}  // namespace Corvane

namespace Corvane::UI {

class LevelElement;
class Window;

/// On the level-selection Window. Works only when the configuration has a level map configuration.
class LevelWindowController : public Engine::Component, public Engine::Injectable {
public:
    /// Authored: windows closed while this one is open and opened again when it closes.
    std::vector<Window*> toOpenUponClose;
    /// Authored: the rectangle after the last page, with the text telling how to unlock more levels.
    Engine::RectTransform* lastPage = nullptr;
    /// Authored: the card every card is a copy of ("template" in files).
    std::shared_ptr<Engine::Template> cardTemplate;
    /// Authored: distance between cards (x per column, y per row).
    glm::vec2 offset{280.0f, -300.0f};
    /// Authored: distance between pages.
    float pageOffset = 1400.0f;
    /// Authored: cards per row and rows per page.
    int width = 3, height = 4;
    /// Authored: the veil that holds touches while a chosen level loads.
    Engine::Image* tint = nullptr;
    /// Authored: the arrows that page forward and back (each hidden where it cannot page).
    Engine::Button *nextPageButton = nullptr, *prevPageButton = nullptr;

    /// The pages, first page first; null for a page whose cards were not needed yet.
    std::vector<Engine::RectTransform*> pages;
    /// The cards made so far, by level.
    std::map<int, LevelElement*> elements;

    /// Creation step: binds the arrows.
    void Awake() override;
    void InjectFields(Engine::Injector& in) override;
    /// Builds the pages up to the one holding the player's level (only with a level map configuration).
    void Start() override;
    void OnDestroy() override;

    /// A card was tapped: loads `level` behind the veil, then closes the window (nothing for the loaded level).
    void LoadLevel(int level);
    /// Slides to the next page (the one after the last page shows the unlock text).
    void NextPage();
    /// Slides to the previous page.
    void PrevPage();
    /// Refreshes page `page` and the later pages up to the one after the last full page of unlocked levels, making
    /// the cards of the shown page and its neighbours; the unlock text follows the number of pages.
    void CreateOrRefreshPage(int page);
    /// Pages up to the one after the last full page of unlocked levels.
    int PageCount() const;
    /// Re-marks the loaded level's card.
    void RefreshElements();
    /// Places the pages so that page `page` shows.
    void FocusPage(int page);
    /// Slides `rect` by one page in direction `dir` (-1 left, +1 right), then runs `callback`.
    void MoveElement(Engine::RectTransform* rect, int dir, std::function<void()> callback);

    /// The page that shows.
    int CurrentPage() const { return _currentPage; }
    /// The unlock text after the last page.
    Engine::Label* UnlockLabel() const { return _unlockLabel; }

private:
    void Open();
    void Close();
    void FadeTint(float alpha, std::function<void()> then);
    void ShowArrows();
    void BuildPage(int page);
    void BuildNeighbours();
    int PerPage() const { return width * height; }

    OmbrixABManager* _abManager = nullptr;
    SaveManager* _saveManager = nullptr;
    LevelManager* _levelManager = nullptr;
    GameManager* _gameManager = nullptr;
    Common::LocalizationManager* _localization = nullptr;
    Common::ObjectPoolService* _objectPoolService = nullptr;
    Engine::Label* _unlockLabel = nullptr;
    Window* _window = nullptr;
    int _currentPage = 0;
    bool _isMoving = false;
    int _focusedPage = 0;
    bool _hasStars = false;
    Engine::Tween _tintTween;
    std::vector<Engine::Tween> _moves;
    Engine::SubscriptionSet _subscriptions, _arrows;
};

/// The menu's level list button: hidden without a level map configuration, or where the level map replaces the
/// list (a kingdom configuration).
class LevelWindowButton : public Engine::Component, public Engine::Injectable {
public:
    void InjectFields(Engine::Injector& in) override;
    void Start() override;

private:
    OmbrixABManager* _abManager = nullptr;
};

}  // namespace Corvane::UI
