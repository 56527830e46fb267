/*
 * Builds the whole privacy screen in code once, in Awake, and afterwards only switches it on and
 * off. Everything visible hangs under _screen, so toggling that one object shows or hides the
 * dimmer, panel, text and button together. Show and Hide use _screen directly and need Awake to
 * have run.
 */
#include "publisher/extras/PrivacySettingsScreen.h"

#include "engine/core/GameObject.h"
#include "engine/data/Reflection.h"
#include "engine/di/Injector.h"
#include "engine/platform/UrlOpener.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerEvents.h"
#include "publisher/panels/PanelBuilder.h"

BB_REFLECT(Corvane::PrivacySettingsScreen) {}

namespace Corvane {

// Optional, so the pointer may stay null; Awake hands it to Localized as it is.
void PrivacySettingsScreen::InjectFields(Engine::Injector& in) { in.Optional(_localization); }

void PrivacySettingsScreen::Awake() {
    using namespace PanelBuilder;
    Engine::GameObject& canvas = OverlayCanvas(GetGameObject(), "PrivacyCanvas", kSortingOrder);
    _screen = &Stretched(canvas, "PrivacySettings");
    AddImage(*_screen, "", glm::vec4(0.0f, 0.0f, 0.0f, 0.6f)).raycastTarget = true;  // holds every touch
    Engine::GameObject& panel = Rect(*_screen, "Panel", {0.5f, 0.5f}, {900.0f, 1040.0f});
    AddImage(panel, "PanelParchment", glm::vec4(1.0f), true);
    const glm::vec4 ink(0.35f, 0.2f, 0.06f, 1.0f);
    Engine::GameObject& title = Rect(panel, "Title", {0.5f, 1.0f}, {780.0f, 120.0f}, {0.0f, -110.0f});
    AddLabel(title, Localized(_localization, "LOC_PRIVACY"), 72.0f, ink).autoSize = true;
    Engine::GameObject& text = Rect(panel, "Text", {0.5f, 0.5f}, {760.0f, 560.0f}, {0.0f, 20.0f});
    // The link's address is the game's, not the translators': it is put into the text here.
    _text = &AddLabel(text, Localized(_localization, "LOC_PRIVACY_TEXT", kPolicyUrl), 44.0f, ink);
    _text->autoSize = true;
    // The label must be a raycast target for the listener on its object to get the clicks that are
    // looked up as links.
    _text->raycastTarget = true;
    auto& links = _text->GetGameObject().AddComponent<Engine::PointerListener>();
    _subscriptions += links.onPointerClick.Subscribe(
        [this](Engine::PointerEventData& e) { Engine::UrlOpener::Open(_text->LinkAt(e.position, e.eventCamera)); });
    _close = &AddButton(panel, "Close", "ButtonGreen", {0.5f, 0.0f}, {420.0f, 150.0f}, {0.0f, 130.0f});
    AddLabel(_close->GetGameObject(), Localized(_localization, "LOC_CLOSE"), 56.0f, glm::vec4(1.0f)).autoSize = true;
    _subscriptions += _close->onClick.Subscribe([this] { Hide(); });
    // Switched off last, once the whole tree is built, so the screen stays hidden until Show.
    _screen->SetActive(false);
}

// Both handlers capture this, so they are dropped before the component goes away.
void PrivacySettingsScreen::OnDestroy() { _subscriptions.Clear(); }

void PrivacySettingsScreen::Show() { _screen->SetActive(true); }

void PrivacySettingsScreen::Hide() { _screen->SetActive(false); }

// The null check makes this answer false before Awake has built the screen.
bool PrivacySettingsScreen::IsShown() const { return _screen && _screen->ActiveSelf(); }

}  // namespace Corvane
