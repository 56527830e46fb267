// The footer's tab selector: a highlight that slides to the chosen tab, arrows, captions, and one page (window)
// per tab. A tab names its page by the page's object name, so windows added to the canvas later join the
// footer by their name alone; a tab whose page is not on the canvas is hidden.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/tween/Tween.h"

namespace Engine {
class GameObject;
class RectTransform;
}  // namespace Engine

namespace Corvane::UI {

class Window;

/// One tab of the footer.
class FooterItem : public Engine::Component {
public:
    /// Authored: the tab's index.
    int m_Index = 0;
    /// Authored: the tab's caption, shown only while the tab is selected.
    Engine::GameObject* m_FooterTxt = nullptr;
    /// Authored: the object name of the page this tab opens on the interface canvas ("" = no page: home).
    std::string m_WindowName;

    /// Shows or hides the caption.
    void ActivateFooterTxt(bool active);
    /// Hides the caption.
    void Awake() override { ActivateFooterTxt(false); }
};

/// Switches the menu's pages from the footer: one tab is current, its page open and every other page closed.
class MenuSelecter : public Engine::Component {
public:
    /// Seconds the highlight takes to reach a tab.
    static constexpr float kMoveTime = 0.5f;
    /// The tab selected at start and after a page closes by itself.
    static constexpr int kHomeIndex = 1;

    /// Authored: the tabs, in order.
    std::vector<FooterItem*> m_FooterItems;
    /// The page of each tab (entries may be empty). Authored entries are kept; empty ones are looked up by
    /// the tab's m_WindowName when the selector starts.
    std::vector<Window*> m_Windows;
    /// Authored: arrow objects (optional).
    Engine::GameObject* m_LeftArrow = nullptr;
    /// Authored: arrow objects (optional).
    Engine::GameObject* m_RightArrow = nullptr;
    /// Authored: the highlight that slides under the current tab.
    Engine::RectTransform* m_SelectionObject = nullptr;

    /// The current tab (list position).
    int m_CurrentIndex() const { return _currentIndex; }
    /// Selects tab `index`: moves the highlight, shows its caption, opens its page and closes the others.
    void SetCurrentIndex(int index);
    /// One tab to the left, when there is one.
    void LeftArrowClick();
    /// One tab to the right, when there is one.
    void RightArrowClick();
    /// Selects `_Index` when it is in range and not already current.
    void ForceIndex(int _Index);
    /// Slides the highlight to tab `index`.
    void MoveToIndex(int index);
    /// Hides the left arrow on the first tab and the right arrow on the last.
    void CheckArrowsActivations();
    /// Shows only the current tab's caption.
    void CheckFooterText();
    /// Opens the current tab's page and closes every other page.
    void ActivateDeactivateWindows();
    /// The first tab whose m_Index is `index`, or nullptr.
    FooterItem* GetFooterItemByIndex(int index) const;

    /// Finds the pages by name, hides tabs without one, spreads the tabs and wires their buttons.
    void Start() override;
    void OnDestroy() override;

private:
    void ResolveWindows();
    void SpreadVisibleTabs();
    void ShowIndex(int index);

    int _currentIndex = 0;
    bool _started = false;
    Engine::Tween _move;
    Engine::SubscriptionSet _subscriptions;
};

}  // namespace Corvane::UI
