// Named sprites packed into one texture (assets/ui/atlas.png + atlas.json), with 9-slice borders.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace Engine {

class Texture2D;

/// One image of an atlas.
struct Sprite {
    std::string name;                     ///< name used in images and <sprite name=...> tags
    std::shared_ptr<Texture2D> texture;   ///< the atlas page
    glm::vec2 uvMin{0.0f};                ///< bottom-left texture coordinate
    glm::vec2 uvMax{1.0f};                ///< top-right texture coordinate
    glm::vec2 size{0.0f};                 ///< pixels
    glm::vec4 border{0.0f};               ///< 9-slice insets in pixels: left, bottom, right, top
    bool placeholder = false;             ///< the stand-in drawn for unknown names
};

/// A loaded atlas. JSON format: {"texture": "ui/atlas.png", "width": W, "height": H, "sprites": {"Coin":
/// {"rect": [x, y, w, h] (pixels from the image's top-left), "border": [l, b, r, t]}}}.
class SpriteAtlas {
public:
    /// Cached load of assets/<assetPath>.json; nullptr (logged once) when missing or malformed.
    static std::shared_ptr<SpriteAtlas> Load(const std::string& assetPath);
    /// The atlas every element uses unless told otherwise ("ui/atlas").
    static std::shared_ptr<SpriteAtlas> Default();
    /// A sprite by name, or nullptr.
    const Sprite* Find(const std::string& name) const;
    /// A sprite by name, or the placeholder; an unknown name is logged once per atlas.
    const Sprite& Resolve(const std::string& name) const;
    /// The visible stand-in for unknown names (magenta and black checks).
    static const Sprite& Placeholder();
    /// Every sprite name, sorted.
    std::vector<std::string> Names() const;
    /// Asset path it was loaded from.
    const std::string& Path() const { return _path; }

private:
    std::string _path;
    std::map<std::string, Sprite> _sprites;
    mutable std::vector<std::string> _reported;
};

}  // namespace Engine
