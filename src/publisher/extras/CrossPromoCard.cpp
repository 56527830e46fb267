#include "publisher/extras/CrossPromoCard.h"

#include "engine/core/GameObject.h"
#include "engine/data/Reflection.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "publisher/panels/PanelBuilder.h"

BB_REFLECT(Corvane::CrossPromoCard) {}

namespace Corvane {

void CrossPromoCard::Awake() {
    using namespace PanelBuilder;
    Engine::GameObject& canvas = OverlayCanvas(GetGameObject(), "CrossPromoCanvas", kSortingOrder);
    _card = &Rect(canvas, "CrossPromo", {0.0f, 0.5f}, {300.0f, 420.0f}, {175.0f, -200.0f});
    AddImage(*_card, "PanelParchment", glm::vec4(1.0f), true);
    _button = &_card->AddComponent<Engine::Button>();
    Engine::GameObject& icon = Rect(*_card, "Icon", {0.5f, 1.0f}, {150.0f, 150.0f}, {0.0f, -95.0f});
    AddImage(icon, "Flag", glm::vec4(1.0f)).preserveAspect = true;
    Engine::GameObject& title = Rect(*_card, "Title", {0.5f, 0.0f}, {270.0f, 110.0f}, {0.0f, 175.0f});
    AddLabel(title, "NEW KINGDOMS", 38.0f, {0.42f, 0.2f, 0.05f, 1.0f}).lineSpacing = 0.9f;
    Engine::GameObject& play = Rect(*_card, "Play", {0.5f, 0.0f}, {220.0f, 80.0f}, {0.0f, 65.0f});
    AddImage(play, "ButtonGreen", glm::vec4(1.0f), true).raycastTarget = false;
    AddLabel(play, "GET", 42.0f, glm::vec4(1.0f));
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
