// Small helpers that build the publisher's panels on the interface canvas in code.
#pragma once

#include <string>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace Corvane::Common {
class LocalizationManager;
}

namespace Engine {
class Button;
class GameObject;
class Image;
class Label;
}  // namespace Engine

namespace Corvane::PanelBuilder {

/// An overlay canvas (1080x1920 reference, scaled like the game's canvas) under `parent`, drawn above the game's canvases at `sortingOrder`.
Engine::GameObject& OverlayCanvas(Engine::GameObject& parent, const std::string& name, int sortingOrder);
/// A rect child anchored at `anchor` (0..1 of the parent), `size` canvas units, offset `pos`.
Engine::GameObject& Rect(Engine::GameObject& parent, const std::string& name, glm::vec2 anchor, glm::vec2 size,
                         glm::vec2 pos = {0.0f, 0.0f});
/// A rect child stretched over its parent.
Engine::GameObject& Stretched(Engine::GameObject& parent, const std::string& name);
/// An image on `object` (`sprite` "" = plain colour), 9-sliced when `sliced`.
Engine::Image& AddImage(Engine::GameObject& object, const std::string& sprite, glm::vec4 color, bool sliced = false);
/// A label child filling `object`.
Engine::Label& AddLabel(Engine::GameObject& object, const std::string& text, float fontSize, glm::vec4 color);
/// The text of `code` ("{0}" replaced by `argument`); empty without a manager, so no code is ever shown.
std::string Localized(const Common::LocalizationManager* localization, const std::string& code,
                      const std::string& argument = "");
/// A sprite button child (the image is its hit area).
Engine::Button& AddButton(Engine::GameObject& parent, const std::string& name, const std::string& sprite,
                          glm::vec2 anchor, glm::vec2 size, glm::vec2 pos);

}  // namespace Corvane::PanelBuilder
