/*
 * Builds and runs the achievement toast and the achievements window on one overlay canvas. Awake
 * creates both hidden and must have run before either is shown. Toasts wait in a queue whose front
 * is the one on screen; Update advances its clock and PlaceToast turns that time into a position.
 * The window works without the clock: its rows are rebuilt at each opening.
 */
#include "publisher/social/SocialPanels.h"

#include <algorithm>

#include "common/localization/LocalizationManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/data/Reflection.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "publisher/panels/PanelBuilder.h"

BB_REFLECT(Corvane::GameCenter::SocialPanels) {}

namespace Corvane::GameCenter {
namespace {
constexpr float kToastHeight = 220.0f;
constexpr float kToastShownY = -150.0f;
// Distance from one row to the next; the row itself is 12 units lower, which leaves the gap.
constexpr float kRowHeight = 120.0f;
const glm::vec4 kSocialGold{1.0f, 0.84f, 0.3f, 1.0f};
const glm::vec4 kSocialInk{0.3f, 0.16f, 0.05f, 1.0f};
}  // namespace

// Localization is optional. Without it the headings and the footer are empty, and titles appear as
// they were given.
void SocialPanels::InjectFields(Engine::Injector& in) { in.Optional(_localization); }

void SocialPanels::Awake() {
    using namespace PanelBuilder;
    Engine::GameObject& canvas = OverlayCanvas(GetGameObject(), "SocialCanvas", kSortingOrder);

    // The toast is placed by its centre, so at y 220 its lower edge is still 110 units above the
    // top of the canvas and it starts out of view.
    _toast = &Rect(canvas, "AchievementToast", {0.5f, 1.0f}, {880.0f, kToastHeight}, {0.0f, kToastHeight});
    _toastRect = _toast->GetComponent<Engine::RectTransform>();
    AddImage(*_toast, "PanelStone", glm::vec4(1.0f), true).raycastTarget = false;
    Engine::GameObject& badge = Rect(*_toast, "Badge", {0.0f, 0.5f}, {160.0f, 160.0f}, {120.0f, 0.0f});
    AddImage(badge, "StarFull", glm::vec4(1.0f)).preserveAspect = true;
    Engine::GameObject& heading = Rect(*_toast, "Heading", {0.5f, 1.0f}, {640.0f, 80.0f}, {80.0f, -60.0f});
    AddLabel(heading, Localized(_localization, "LOC_ACHIEVEMENT_UNLOCKED"), 44.0f, glm::vec4(1.0f)).autoSize = true;
    Engine::GameObject& title = Rect(*_toast, "Title", {0.5f, 0.0f}, {640.0f, 100.0f}, {80.0f, 65.0f});
    _toastTitle = &AddLabel(title, "", 60.0f, kSocialGold);
    _toast->SetActive(false);

    _window = &Stretched(canvas, "AchievementsWindow");
    AddImage(*_window, "", {0.0f, 0.0f, 0.0f, 0.7f});
    Engine::GameObject& panel = Rect(*_window, "Panel", {0.5f, 0.5f}, {900.0f, 1400.0f});
    AddImage(panel, "PanelParchment", glm::vec4(1.0f), true);
    Engine::GameObject& header = Rect(panel, "Header", {0.5f, 1.0f}, {800.0f, 140.0f}, {0.0f, -110.0f});
    AddLabel(header, Localized(_localization, "LOC_ACHIEVEMENTS"), 72.0f, kSocialInk).autoSize = true;
    // Covers 200 to 1200 units below the panel's top, between header and footer. Eight rows of 120
    // take 960 of its 1000 units.
    _list = &Rect(panel, "List", {0.5f, 1.0f}, {800.0f, 1000.0f}, {0.0f, -700.0f});
    Engine::GameObject& footer = Rect(panel, "Footer", {0.5f, 0.0f}, {800.0f, 100.0f}, {0.0f, 110.0f});
    _footer = &AddLabel(footer, "", 48.0f, kSocialInk);
    _windowClose = &AddButton(panel, "Close", "Close", {1.0f, 1.0f}, {120.0f, 120.0f}, {-40.0f, -40.0f});
    _windowClose->onClick.Add([this] { HideWindow(); }, this);
    _window->SetActive(false);
}

/// An achievement's title: a text code in the player's language, or the text itself when it is none or
/// no translation is at hand.
std::string SocialPanels::TitleText(const std::string& title) const {
    // rfind with position 0 can match only at the start, so this tests for the prefix without
    // searching the rest of the title.
    if (title.rfind("LOC_", 0) != 0) return title;
    const std::string text = PanelBuilder::Localized(_localization, title);
    return text.empty() ? title : text;
}

void SocialPanels::ShowToast(const std::string& rawTitle) {
    const std::string title = TitleText(rawTitle);
    // The title is queued already translated. If another toast is ahead of it, Update will show it
    // in turn; only the first one is started here.
    _toasts.push_back(title);
    if (_toasts.size() > 1) return;
    _toastTime = 0.0f;
    _toastTitle->text = title;
    _toast->SetActive(true);
    PlaceToast();
}

// Computes the height from the time alone. The smaller of the two ramps rises during the slide in,
// stays at 1 during the hold and falls during the slide out; squaring the remainder slows the
// movement near the shown position. At 0.15 s the ramp is 0.5 and eased is 0.75, so y = 220 - 370
// * 0.75 = -57.5.
void SocialPanels::PlaceToast() {
    const float total = 2.0f * kToastSlide + kToastHold;
    const float in = std::clamp(_toastTime / kToastSlide, 0.0f, 1.0f);
    const float out = std::clamp((total - _toastTime) / kToastSlide, 0.0f, 1.0f);
    const float shown = std::min(in, out);
    const float eased = 1.0f - (1.0f - shown) * (1.0f - shown);
    _toastRect->anchoredPosition = {0.0f, kToastHeight + (kToastShownY - kToastHeight) * eased};
}

void SocialPanels::Update() {
    if (_toasts.empty()) return;
    // Unscaled time keeps the toast moving at its normal pace when game time is slowed or stopped.
    _toastTime += GetWorld().GetTime().unscaledDeltaTime;
    // One toast lasts 0.3 + 2.5 + 0.3 = 3.1 seconds. The clock then restarts at 0, so the next
    // title slides in from above the edge like the first.
    if (_toastTime >= 2.0f * kToastSlide + kToastHold) {
        _toasts.pop_front();
        _toastTime = 0.0f;
        if (_toasts.empty()) {
            _toast->SetActive(false);
            return;
        }
        _toastTitle->text = _toasts.front();
    }
    PlaceToast();
}

void SocialPanels::ShowWindow(const std::vector<Row>& rows, int bestLevel) {
    const std::string footer = PanelBuilder::Localized(_localization, "LOC_BEST_LEVEL", std::to_string(bestLevel));
    using namespace PanelBuilder;
    for (const auto& child : _list->GetChildren()) GetWorld().Destroy(*child);
    for (size_t i = 0; i < rows.size(); ++i) {
        // Rows are placed by their centres, measured down from the top of the list: row 0 at -60,
        // row 1 at -180.
        const float y = -kRowHeight * (static_cast<float>(i) + 0.5f);
        Engine::GameObject& row = Rect(*_list, "Row", {0.5f, 1.0f}, {800.0f, kRowHeight - 12.0f}, {0.0f, y});
        AddImage(row, "RoundedWhite", {1.0f, 1.0f, 1.0f, rows[i].achieved ? 0.55f : 0.25f}, true);
        Engine::GameObject& icon = Rect(row, "Icon", {0.0f, 0.5f}, {90.0f, 90.0f}, {70.0f, 0.0f});
        AddImage(icon, rows[i].achieved ? "Check" : "Lock", glm::vec4(1.0f)).preserveAspect = true;
        Engine::GameObject& title = Rect(row, "Title", {0.5f, 0.5f}, {600.0f, 100.0f}, {50.0f, 0.0f});
        Engine::Label& label = AddLabel(title, TitleText(rows[i].title), 50.0f, kSocialInk);
        label.alignment = Engine::TextAlignment::Left;
        // Only the alpha changes, so a locked title keeps the ink colour but looks faded, like its
        // fainter row background.
        if (!rows[i].achieved) label.color.a = 0.6f;
    }
    _footer->text = footer;
    _window->SetActive(true);
}

void SocialPanels::HideWindow() { _window->SetActive(false); }

bool SocialPanels::IsWindowShown() const { return _window->ActiveSelf(); }

}  // namespace Corvane::GameCenter
