// What the local social service shows: the toast of an unlocked achievement and the achievements window.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/di/Injectable.h"

namespace Engine {
class Button;
class GameObject;
class Label;
class RectTransform;
}  // namespace Engine

namespace Corvane::Common {
class LocalizationManager;
}

namespace Corvane::GameCenter {

/// Component of the publisher's object in the project scene. A toast slides down from the top edge, stays
/// kToastHold real seconds and slides back; toasts that arrive meanwhile queue. The window lists every
/// achievement with its state and closes with its close control.
class SocialPanels final : public Engine::Component, public Engine::Injectable {
public:
    /// Real seconds of the slide in (and out).
    static constexpr float kToastSlide = 0.3f;
    /// Real seconds a toast stays fully shown.
    static constexpr float kToastHold = 2.5f;
    /// Draw order: above menus and the cross-promotion card, below full-screen ads.
    static constexpr int kSortingOrder = 850;

    /// One row of the window.
    struct Row {
        std::string title;
        bool achieved = false;
    };

    /// Queues a toast announcing `title`.
    void ShowToast(const std::string& title);
    /// True while a toast is on screen or queued.
    bool IsToastShowing() const { return !_toasts.empty(); }
    /// The title of the toast on screen ("" when none).
    std::string CurrentToast() const { return _toasts.empty() ? std::string() : _toasts.front(); }
    /// Opens the window with `rows` and a footer line (the best level reached).
    void ShowWindow(const std::vector<Row>& rows, int bestLevel);
    /// Closes the window.
    void HideWindow();
    /// True while the window is open.
    bool IsWindowShown() const;
    /// The window's close control.
    Engine::Button* WindowClose() const { return _windowClose; }

    /// Engine hook: builds the toast and the window, hidden.
    void InjectFields(Engine::Injector& in) override;
    void Awake() override;
    /// Engine hook: moves the toast.
    void Update() override;

private:
    Common::LocalizationManager* _localization = nullptr;
    void PlaceToast();
    std::string TitleText(const std::string& title) const;

    std::deque<std::string> _toasts;
    float _toastTime = 0.0f;
    Engine::GameObject* _toast = nullptr;
    Engine::RectTransform* _toastRect = nullptr;
    Engine::Label* _toastTitle = nullptr;
    Engine::GameObject* _window = nullptr;
    Engine::GameObject* _list = nullptr;
    Engine::Label* _footer = nullptr;
    Engine::Button* _windowClose = nullptr;
};

}  // namespace Corvane::GameCenter
