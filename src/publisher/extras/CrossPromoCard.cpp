#include "publisher/extras/CrossPromoCard.h"

#include "common/localization/LocalizationManager.h"
#include "engine/core/GameObject.h"
#include "engine/data/Reflection.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "publisher/panels/PanelBuilder.h"

BB_REFLECT(Corvane::CrossPromoCard) {}

namespace Corvane {

void CrossPromoCard::InjectFields(Engine::Injector& in) { in.Optional(_localization); }

void CrossPromoCard::Awake() {
    using namespace PanelBuilder;
    Engine::GameObject& canvas = OverlayCanvas(GetGameObject(), "CrossPromoCanvas", kSortingOrder);
    // On the right, its foot at a fixed height above the bottom: over the perk panel (and its close button) and
    // the play row, below the rank and the title, from a 9:21 phone to a 3:4 tablet.
    _card = &Rect(canvas, "CrossPromo", {1.0f, 0.0f}, {240.0f, 340.0f}, {-150.0f, 1130.0f});
    AddImage(*_card, "PanelParchment", glm::vec4(1.0f), true);
    _button = &_card->AddComponent<Engine::Button>();
    Engine::GameObject& icon = Rect(*_card, "Icon", {0.5f, 1.0f}, {110.0f, 110.0f}, {0.0f, -75.0f});
    AddImage(icon, "Flag", glm::vec4(1.0f)).preserveAspect = true;
    Engine::GameObject& title = Rect(*_card, "Title", {0.5f, 0.0f}, {210.0f, 90.0f}, {0.0f, 145.0f});
    Engine::Label& heading = AddLabel(title, Localized(_localization, "LOC_PROMO_TITLE"), 38.0f, {0.42f, 0.2f, 0.05f, 1.0f});
    heading.lineSpacing = 0.9f;
    heading.autoSize = true;
    Engine::GameObject& play = Rect(*_card, "Play", {0.5f, 0.0f}, {180.0f, 76.0f}, {0.0f, 55.0f});
    AddImage(play, "ButtonGreen", glm::vec4(1.0f), true).raycastTarget = false;
    AddLabel(play, Localized(_localization, "LOC_PROMO_GET"), 42.0f, glm::vec4(1.0f)).autoSize = true;
    _button->onClick.Add(
        [this] {
            Hide();
            onClicked.Raise();
        },
        this);
    _card->SetActive(false);
}

bool CrossPromoCard::Show() {
    _card->SetActive(true);
    return true;
}

void CrossPromoCard::Hide() { _card->SetActive(false); }

bool CrossPromoCard::IsShown() const { return _card->ActiveSelf(); }

}  // namespace Corvane
