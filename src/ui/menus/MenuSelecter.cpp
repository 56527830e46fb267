/*
 * Keeps a footer of tabs, a sliding highlight, two arrows and the tabs' windows in step with
 * `_currentIndex`. Tabs and windows are matched by their place in two lists of equal length. A tap
 * or an arrow goes through SetCurrentIndex, which also opens and closes windows; when a page
 * closes by itself or the bar opens, ShowIndex updates just the footer. Start has to find the
 * windows before it spreads the tabs, and spread them before it places the highlight.
 */
#include "ui/menus/MenuSelecter.h"

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/data/Reflection.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "ui/Window.h"

BB_REFLECT(Corvane::UI::FooterItem) {
    t.Field("m_Index", &Corvane::UI::FooterItem::m_Index).Field("m_FooterTxt", &Corvane::UI::FooterItem::m_FooterTxt);
    t.Field("m_WindowName", &Corvane::UI::FooterItem::m_WindowName);
}
BB_REFLECT(Corvane::UI::MenuSelecter) {
    using M = Corvane::UI::MenuSelecter;
    t.Field("m_FooterItems", &M::m_FooterItems).Field("m_Windows", &M::m_Windows);
    t.Field("m_LeftArrow", &M::m_LeftArrow).Field("m_RightArrow", &M::m_RightArrow);
    t.Field("m_SelectionObject", &M::m_SelectionObject);
}

namespace Corvane::UI {

namespace {
/// The first object named `name` below `root` (itself included) that carries a Window.
Window* FindWindowNamed(Engine::GameObject& root, const std::string& name) {
    // An object with the right name but no Window does not end the search; its children are tried
    // next, depth first.
    if (root.GetName() == name)
        if (Window* w = root.GetComponent<Window>()) return w;
    for (const auto& child : root.GetChildren())
        if (Window* w = FindWindowNamed(*child, name)) return w;
    return nullptr;
}
}  // namespace

void FooterItem::ActivateFooterTxt(bool active) {
    if (m_FooterTxt) m_FooterTxt->SetActive(active);
}

void MenuSelecter::Start() {
    // A second run would subscribe each handler again.
    if (_started) return;
    _started = true;
    ResolveWindows();
    // Runs after ResolveWindows, which hides tabs without a window; those must not take a share of
    // the width.
    SpreadVisibleTabs();
    for (size_t i = 0; i < m_FooterItems.size(); ++i) {
        if (!m_FooterItems[i]) continue;
        // `i` is the tab's place in the list, not its `m_Index`.
        if (auto* button = m_FooterItems[i]->GetComponent<Engine::Button>())
            _subscriptions += button->onClick.Subscribe([this, i] { ForceIndex(static_cast<int>(i)); });
    }
    // A page closed by its own close button hands the footer back to the home tab.
    for (Window* window : m_Windows) {
        if (!window) continue;
        // While tabs are switched, `_currentIndex` already names the new tab when the old window
        // closes, so the comparison fails and the footer stays. Only the closing of the current
        // tab's own window leads home.
        _subscriptions += window->OnClosed.Subscribe([this, window] {
            if (_currentIndex >= 0 && _currentIndex < static_cast<int>(m_Windows.size()) &&
                m_Windows[_currentIndex] == window)
                ShowIndex(kHomeIndex);
        });
    }
    // Every return to the menu starts on the home tab.
    if (Window* bar = GetComponentInParent<Window>(true))
        _subscriptions += bar->OnOpening.Subscribe([this] { ShowIndex(kHomeIndex); });
    _currentIndex = kHomeIndex;
    if (FooterItem* home = GetFooterItemByIndex(kHomeIndex)) home->ActivateFooterTxt(true);
    if (m_SelectionObject && kHomeIndex < static_cast<int>(m_FooterItems.size()) && m_FooterItems[kHomeIndex]) {
        // The highlight is put in place directly, with no slide on the first showing. Only x
        // changes, so its authored height and depth remain.
        Engine::Transform& highlight = m_SelectionObject->GetTransform();
        glm::vec3 p = highlight.GetPosition();
        p.x = m_FooterItems[kHomeIndex]->GetTransform().GetPosition().x;
        highlight.SetPosition(p);
    }
}

void MenuSelecter::OnDestroy() {
    _move.Kill();
    _subscriptions.Clear();
}

void MenuSelecter::ResolveWindows() {
    // Gives each tab a slot in `m_Windows`. Slots filled by authoring are kept below; the others
    // are searched by name from the topmost parent.
    m_Windows.resize(m_FooterItems.size(), nullptr);
    Engine::GameObject* root = &GetGameObject();
    while (root->GetParent()) root = root->GetParent();
    for (size_t i = 0; i < m_FooterItems.size(); ++i) {
        FooterItem* item = m_FooterItems[i];
        if (!item || m_Windows[i] || item->m_WindowName.empty()) continue;
        m_Windows[i] = FindWindowNamed(*root, item->m_WindowName);
        // A tab that would open nothing is not offered.
        if (!m_Windows[i]) item->GetGameObject().SetActive(false);
    }
}

void MenuSelecter::SpreadVisibleTabs() {
    std::vector<Engine::RectTransform*> visible;
    for (FooterItem* item : m_FooterItems)
        if (item && item->GetGameObject().ActiveSelf())
            if (auto* rect = item->GetComponent<Engine::RectTransform>()) visible.push_back(rect);
    const float n = static_cast<float>(visible.size());
    for (size_t k = 0; k < visible.size(); ++k) {
        Engine::RectTransform& rect = *visible[k];
        // Each tab gets an equal share of the parent's width: the third of four spans 0.5 to 0.75.
        // With no visible tab the loop does not run, so nothing is divided by zero.
        rect.anchorMin.x = static_cast<float>(k) / n;
        rect.anchorMax.x = static_cast<float>(k + 1) / n;
        // With no extra size and no shift, the tab fills exactly the span between its anchors.
        rect.sizeDelta.x = 0.0f;
        rect.anchoredPosition.x = 0.0f;
        // Start reads the home tab's position right after this, so the new layout has to be
        // applied now.
        rect.ForceUpdate();
    }
}

void MenuSelecter::SetCurrentIndex(int index) {
    MoveToIndex(index);
    // Sets `_currentIndex`, which ActivateDeactivateWindows reads, so the windows come last.
    ShowIndex(index);
    ActivateDeactivateWindows();
}

void MenuSelecter::ShowIndex(int index) {
    // Compared before the assignment below, so the highlight slides only when the tab really
    // changes.
    if (index != _currentIndex) MoveToIndex(index);
    _currentIndex = index;
    CheckArrowsActivations();
    CheckFooterText();
}

void MenuSelecter::LeftArrowClick() {
    if (_currentIndex - 1 >= 0) SetCurrentIndex(_currentIndex - 1);
}

void MenuSelecter::RightArrowClick() {
    if (_currentIndex + 1 < static_cast<int>(m_FooterItems.size())) SetCurrentIndex(_currentIndex + 1);
}

void MenuSelecter::ForceIndex(int _Index) {
    // A tap on the current tab does nothing, so its window is not opened again.
    if (_Index >= 0 && _Index < static_cast<int>(m_FooterItems.size()) && _Index != _currentIndex) SetCurrentIndex(_Index);
}

void MenuSelecter::MoveToIndex(int index) {
    if (!m_SelectionObject || index < 0 || index >= static_cast<int>(m_FooterItems.size()) || !m_FooterItems[index]) return;
    const float target = m_FooterItems[index]->GetTransform().GetPosition().x;
    Engine::Transform* highlight = &m_SelectionObject->GetTransform();
    // A slide still running is stopped, or both would write x; the new one starts from wherever
    // the highlight is.
    _move.Kill();
    _move = Engine::TweenManager::Of(GetWorld())
                .To([highlight] { return highlight->GetPosition().x; },
                    [highlight](float x) {
                        glm::vec3 p = highlight->GetPosition();
                        p.x = x;
                        highlight->SetPosition(p);
                    },
                    target, kMoveTime)
                .SetLink(*this);
}

void MenuSelecter::CheckArrowsActivations() {
    // Both arrows are switched on first, so one hidden at an end returns once the index leaves it.
    if (m_LeftArrow) m_LeftArrow->SetActive(true);
    if (m_RightArrow) m_RightArrow->SetActive(true);
    if (_currentIndex == 0) {
        if (m_LeftArrow) m_LeftArrow->SetActive(false);
    } else if (_currentIndex == static_cast<int>(m_FooterItems.size()) - 1) {
        if (m_RightArrow) m_RightArrow->SetActive(false);
    }
}

void MenuSelecter::CheckFooterText() {
    for (size_t i = 0; i < m_FooterItems.size(); ++i)
        if (m_FooterItems[i]) m_FooterItems[i]->ActivateFooterTxt(static_cast<int>(i) == _currentIndex);
}

// Sends Close to each window other than the current one, not just to the tab that was left.
void MenuSelecter::ActivateDeactivateWindows() {
    for (size_t i = 0; i < m_Windows.size(); ++i) {
        if (!m_Windows[i]) continue;
        if (static_cast<int>(i) == _currentIndex)
            m_Windows[i]->Open(false, 1.0f);
        else
            m_Windows[i]->Close(false);
    }
}

// Searches by the authored `m_Index`, which need not equal the item's place in the list; null when
// no item carries it.
FooterItem* MenuSelecter::GetFooterItemByIndex(int index) const {
    for (FooterItem* item : m_FooterItems)
        if (item && item->m_Index == index) return item;
    return nullptr;
}

}  // namespace Corvane::UI
