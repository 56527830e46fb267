/*
 * Creates interface objects from code for the publisher's panels. Rect and Stretched make the
 * plain building blocks, children created in the parent's own world, and the Add functions put
 * graphics on them; AddLabel and AddButton are themselves built from these blocks. The returned
 * references let the caller finish the setup, as SocialPanels does with autoSize and
 * preserveAspect. Localized stands apart: it only prepares text.
 */
#include "publisher/panels/PanelBuilder.h"

#include "common/localization/LocalizationManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace Corvane::PanelBuilder {

Engine::GameObject& OverlayCanvas(Engine::GameObject& parent, const std::string& name, int sortingOrder) {
    Engine::GameObject& go = parent.GetWorld().CreateGameObject(name, &parent);
    go.AddComponent<Engine::RectTransform>();
    Engine::Canvas& canvas = go.AddComponent<Engine::Canvas>();
    canvas.sortingOrder = sortingOrder;
    // Scaled like the game's canvas (between width and height), so a panel keeps its proportions from a tall
    // phone to a tablet.
    go.AddComponent<Engine::CanvasScaler>().matchWidthOrHeight = 0.5f;
    return go;
}

// Both anchors are the same point, so the rect keeps its size whatever the parent measures. The
// pivot is the centre, so pos places the middle: anchor {0.5, 1}, height 220 and y -150 cover 40
// to 260 units below the parent's top edge.
Engine::GameObject& Rect(Engine::GameObject& parent, const std::string& name, glm::vec2 anchor, glm::vec2 size,
                         glm::vec2 pos) {
    Engine::GameObject& go = parent.GetWorld().CreateGameObject(name, &parent);
    Engine::RectTransform& rt = go.AddComponent<Engine::RectTransform>();
    rt.SetAnchors(anchor, anchor);
    rt.SetPivot(glm::vec2(0.5f));
    rt.sizeDelta = size;
    rt.anchoredPosition = pos;
    return go;
}

Engine::GameObject& Stretched(Engine::GameObject& parent, const std::string& name) {
    Engine::GameObject& go = parent.GetWorld().CreateGameObject(name, &parent);
    go.AddComponent<Engine::RectTransform>().Stretch();
    return go;
}

Engine::Image& AddImage(Engine::GameObject& object, const std::string& sprite, glm::vec4 color, bool sliced) {
    Engine::Image& image = object.AddComponent<Engine::Image>();
    image.sprite = sprite;
    image.color = color;
    if (sliced) image.type = Engine::ImageType::Sliced;
    return image;
}

// The label sits on a new child named Text, so the returned component belongs to that child and
// not to the object passed in. It is no raycast target, so text laid over a button leaves the
// click to the button's image.
Engine::Label& AddLabel(Engine::GameObject& object, const std::string& text, float fontSize, glm::vec4 color) {
    Engine::GameObject& go = Stretched(object, "Text");
    Engine::Label& label = go.AddComponent<Engine::Label>();
    label.text = text;
    label.fontSize = fontSize;
    label.color = color;
    label.raycastTarget = false;
    return label;
}

std::string Localized(const Common::LocalizationManager* localization, const std::string& code,
                      const std::string& argument) {
    if (!localization) return {};
    std::string text = localization->GetLocalizedText(code, std::string());
    // Only the first "{0}" is replaced: "Level {0}" with "12" gives "Level 12". With the default
    // empty argument the placeholder simply disappears, and a text without one stays as it is.
    if (const size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, argument);
    return text;
}

Engine::Button& AddButton(Engine::GameObject& parent, const std::string& name, const std::string& sprite,
                          glm::vec2 anchor, glm::vec2 size, glm::vec2 pos) {
    Engine::GameObject& go = Rect(parent, name, anchor, size, pos);
    AddImage(go, sprite, glm::vec4(1.0f));
    return go.AddComponent<Engine::Button>();
}

}  // namespace Corvane::PanelBuilder
