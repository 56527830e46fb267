/*
 * Reads a JSON description of named rectangles in one texture and turns each into a sprite with
 * texture coordinates. Load keeps every result by path, so users of the same path share one atlas.
 * Lookups then go by name: Find reports a missing sprite as null, while Resolve logs it and hands
 * back a checkerboard that can be drawn in its place.
 */
#include "engine/ui/SpriteAtlas.h"

#include <algorithm>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/render/Texture.h"

namespace Engine {

std::shared_ptr<SpriteAtlas> SpriteAtlas::Load(const std::string& assetPath) {
    static std::map<std::string, std::shared_ptr<SpriteAtlas>> cache;
    // A stored null counts as a hit, so an atlas that failed to load returns null at once and logs
    // no second error.
    if (auto it = cache.find(assetPath); it != cache.end()) return it->second;
    std::shared_ptr<SpriteAtlas> atlas;
    const auto file = Paths::Asset(assetPath);
    try {
        std::ifstream in(file);
        if (!in) throw std::runtime_error("cannot read " + file.string());
        const nlohmann::json j = nlohmann::json::parse(in);
        auto texture = Texture2D::Find(j.at("texture").get<std::string>());
        if (!texture) throw std::runtime_error("cannot load its texture " + j.at("texture").get<std::string>());
        // Clamping stops the atlas's outer edges from picking up the opposite side, and going
        // without mipmaps avoids neighbouring sprites bleeding together in the smaller levels.
        texture->wrap = TextureWrap::Clamp;
        texture->mipmaps = false;
        const float w = static_cast<float>(texture->Width()), h = static_cast<float>(texture->Height());
        atlas = std::make_shared<SpriteAtlas>();
        atlas->_path = assetPath;
        for (auto it = j.at("sprites").begin(); it != j.at("sprites").end(); ++it) {
            const auto r = it.value().at("rect").get<std::vector<float>>();
            // One malformed rect rejects the whole atlas: the exception is caught below and the
            // partly filled atlas is dropped.
            if (r.size() != 4) throw std::runtime_error("sprite " + it.key() + ": rect needs 4 numbers");
            Sprite s;
            s.name = it.key();
            s.texture = texture;
            s.size = {r[2], r[3]};
            // The image is stored bottom-up; rects are measured from its top-left.
            s.uvMin = {r[0] / w, 1.0f - (r[1] + r[3]) / h};
            // With a texture 100 high, a rect at y 10 and 20 high runs from v = 1 - 30 / 100 = 0.7
            // up to 1 - 10 / 100 = 0.9.
            s.uvMax = {(r[0] + r[2]) / w, 1.0f - r[1] / h};
            if (it.value().contains("border")) {
                const auto b = it.value().at("border").get<std::vector<float>>();
                // A border without exactly four numbers is ignored and the sprite keeps its
                // default one, unlike a bad rect.
                if (b.size() == 4) s.border = {b[0], b[1], b[2], b[3]};
            }
            atlas->_sprites[s.name] = std::move(s);
        }
    } catch (const std::exception& e) {
        Log::Error("sprite atlas " + assetPath + ": " + e.what());
        atlas = nullptr;
    }
    cache[assetPath] = atlas;
    return atlas;
}

std::shared_ptr<SpriteAtlas> SpriteAtlas::Default() { return Load("ui/atlas"); }

const Sprite* SpriteAtlas::Find(const std::string& name) const {
    auto it = _sprites.find(name);
    // The pointer refers to the atlas's own entry, so it must not outlive the atlas.
    return it == _sprites.end() ? nullptr : &it->second;
}

const Sprite& SpriteAtlas::Resolve(const std::string& name) const {
    if (const Sprite* s = Find(name)) return *s;
    // Each missing name is logged once per atlas, since a caller may ask for it again every frame.
    if (std::find(_reported.begin(), _reported.end(), name) == _reported.end()) {
        _reported.push_back(name);
        Log::Error("ui: no sprite named '" + name + "' in atlas " + _path);
    }
    return Placeholder();
}

const Sprite& SpriteAtlas::Placeholder() {
    // Built on first use and shared from then on, so the returned reference stays valid until the
    // program exits.
    static const Sprite placeholder = [] {
        constexpr int n = 8;
        auto tex = std::make_shared<Texture2D>(n, n, std::vector<uint8_t>(n * n * 4, 0));
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x)
                tex->SetPixel(x, y, ((x / 2 + y / 2) % 2) ? glm::vec4(1, 0, 1, 1) : glm::vec4(0, 0, 0, 1));
        tex->mipmaps = false;
        // Nearest filtering keeps the 2 by 2 pixel squares sharp when the 8 by 8 image is drawn at
        // its stated size of 64 by 64.
        tex->filter = TextureFilter::Nearest;
        tex->SetName("sprite placeholder");
        Sprite s;
        s.name = "?";
        s.texture = tex;
        s.size = {64, 64};
        s.placeholder = true;
        return s;
    }();
    return placeholder;
}

std::vector<std::string> SpriteAtlas::Names() const {
    std::vector<std::string> out;
    for (const auto& [name, s] : _sprites) out.push_back(name);
    return out;
}

}  // namespace Engine
