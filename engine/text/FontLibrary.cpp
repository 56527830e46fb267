/*
 * Turns a JSON configuration into fonts ready for layout. Configure stores plain descriptions,
 * OpenFace turns a description into a shared face by way of Locate and the search folders, and
 * GetFont combines faces and fallbacks into a cached font. GetFont, DefaultFont and Initialize
 * read the stock configuration themselves when none has been loaded, while NamedFace sees just
 * what is already configured. Initialize opens all the described faces up front, so that missing
 * files surface together in one message.
 */
#include "engine/text/FontLibrary.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <ft2build.h>
#include FT_FREETYPE_H
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"

namespace Engine {

namespace fs = std::filesystem;

namespace {
/// A FreeType library that closes when its last owner (the font library or a face) lets go.
std::shared_ptr<FT_LibraryRec_> OpenFreeType() {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) return nullptr;
    return std::shared_ptr<FT_LibraryRec_>(library, [](FT_Library l) { FT_Done_FreeType(l); });
}
}  // namespace

FontLibrary& FontLibrary::Get() {
    static FontLibrary library;
    return library;
}

// These folders serve until a configuration lists its own or SetSearchPaths replaces them.
FontLibrary::FontLibrary() : _ft(OpenFreeType()) {
    _searchPaths = {"/usr/share/fonts/truetype/noto", "/usr/share/fonts/opentype/noto"};
}

// Faces close before FreeType does: each face shares ownership of the library.
FontLibrary::~FontLibrary() = default;

// Parsing and checking work on local variables, and the members are assigned after the last check
// that can reject the file. A malformed file therefore leaves the earlier configuration, its fonts
// and both flags as they were.
bool FontLibrary::Configure(const fs::path& configFile, std::string* error) {
    std::ifstream in(configFile);
    if (!in) {
        if (error) *error = "fonts: cannot read " + configFile.string();
        return false;
    }
    nlohmann::json j;
    try {
        j = nlohmann::json::parse(in);
        std::vector<fs::path> paths;
        if (j.contains("searchPaths"))
            for (const auto& p : j.at("searchPaths")) paths.emplace_back(p.get<std::string>());
        std::map<std::string, std::vector<std::string>> fonts;
        for (auto it = j.at("fonts").begin(); it != j.at("fonts").end(); ++it)
            fonts[it.key()] = it.value().get<std::vector<std::string>>();
        std::map<std::string, std::string> faces;
        if (j.contains("faces"))
            for (auto it = j.at("faces").begin(); it != j.at("faces").end(); ++it) faces[it.key()] = it.value().get<std::string>();
        std::vector<std::string> fallbacks;
        if (j.contains("fallbacks")) fallbacks = j.at("fallbacks").get<std::vector<std::string>>();
        // Without a "default" entry the alphabetically first font is taken, because std::map
        // iterates in key order: "Bold" comes before "Regular" whatever their order in the file.
        // An empty "fonts" table fails the check below, as no default can be found in it.
        std::string def = fonts.empty() ? std::string() : fonts.begin()->first;
        if (j.contains("default")) def = j.at("default").get<std::string>();
        if (!fonts.count(def)) throw std::runtime_error("default font '" + def + "' is not defined");
        for (const auto& [name, argDescs] : fonts)
            if (argDescs.empty()) throw std::runtime_error("font '" + name + "' has no faces");
        // An absent or empty list keeps the folders in use, unlike faces and fallbacks, which are
        // replaced even when the file omits them.
        if (!paths.empty()) _searchPaths = std::move(paths);
        _fontSpecs = std::move(fonts);
        _faceSpecs = std::move(faces);
        _fallbackSpecs = std::move(fallbacks);
        _defaultFont = def;
    } catch (const std::exception& e) {
        if (error) *error = "fonts: " + configFile.string() + ": " + e.what();
        return false;
    }
    // Cached fonts were built from the old descriptions, so they are dropped and rebuilt on
    // request; a caller holding one keeps it alive through its shared pointer. Open faces stay in
    // _faces and are reused.
    _fonts.clear();
    _configured = true;
    _initialized = false;
    return true;
}

// Clearing the flag makes the next Initialize go through the faces again. Those already open still
// come from the cache, without a new search.
void FontLibrary::SetSearchPaths(std::vector<fs::path> paths) {
    _searchPaths = std::move(paths);
    _initialized = false;
}

// The environment is read on each call. With "/a::/b" the empty piece is skipped and the result is
// /a, /b, then the configured folders, so /a wins when several hold the same file.
std::vector<fs::path> FontLibrary::SearchPaths() const {
    std::vector<fs::path> out;
    if (const char* env = std::getenv("BASTION_FONT_PATH")) {
        std::stringstream ss(env);
        std::string dir;
        while (std::getline(ss, dir, ':'))
            if (!dir.empty()) out.emplace_back(dir);
    }
    out.insert(out.end(), _searchPaths.begin(), _searchPaths.end());
    return out;
}

std::optional<fs::path> FontLibrary::Locate(const std::string& file) const {
    // Passing an error_code makes exists return false for a folder that cannot be examined, where
    // the other overload would throw, so the search moves on.
    std::error_code ec;
    if (fs::path(file).is_absolute()) return fs::exists(file, ec) ? std::optional<fs::path>(file) : std::nullopt;
    for (const fs::path& dir : SearchPaths())
        if (fs::exists(dir / file, ec)) return dir / file;
    return std::nullopt;
}

// The cache key is the whole description, so "a.ttc" and "a.ttc#0" are opened separately although
// both mean face 0. Failures are not stored, and a later call searches again.
std::shared_ptr<FontFace> FontLibrary::OpenFace(const std::string& desc, std::string* error) {
    if (auto it = _faces.find(desc); it != _faces.end()) return it->second;
    std::string file = desc;
    int index = 0;
    // The last '#' separates the index: "NotoSansCJK-Bold.ttc#1" gives the file
    // "NotoSansCJK-Bold.ttc" and index 1. atoi yields 0 for a suffix that does not start with a
    // number.
    if (size_t hash = desc.rfind('#'); hash != std::string::npos) {
        file = desc.substr(0, hash);
        index = std::atoi(desc.c_str() + hash + 1);
    }
    const std::optional<fs::path> path = Locate(file);
    if (!path) {
        if (error) {
            std::string dirs;
            for (const fs::path& d : SearchPaths()) dirs += (dirs.empty() ? "" : ", ") + d.string();
            *error = "font file " + file + " not found in " + dirs;
        }
        return nullptr;
    }
    std::string message;
    std::shared_ptr<FontFace> face = FontFace::Open(_ft, *path, index, message);
    if (!face) {
        if (error) *error = message;
        return nullptr;
    }
    _faces[desc] = face;
    return face;
}

std::shared_ptr<FontFace> FontLibrary::NamedFace(const std::string& name, std::string* error) {
    auto it = _faceSpecs.find(name);
    if (it == _faceSpecs.end()) {
        if (error) *error = "no font face named '" + name + "'";
        return nullptr;
    }
    return OpenFace(it->second, error);
}

bool FontLibrary::Initialize(std::string* error) {
    if (_initialized) return true;
    if (!_configured) {
        std::string e;
        if (!Configure(Paths::AssetsDir() / "fonts" / "fonts.json", &e)) {
            if (error) *error = e;
            return false;
        }
    }
    // Opening goes on past a failure to gather all the problems. The linear search drops repeats,
    // which arise when several fonts name the same missing file.
    std::vector<std::string> problems;
    for (const auto& [name, argDescs] : _fontSpecs)
        for (const std::string& desc : argDescs) {
            std::string e;
            if (!OpenFace(desc, &e) && std::find(problems.begin(), problems.end(), e) == problems.end()) problems.push_back(e);
        }
    for (const std::string& desc : _fallbackSpecs) {
        std::string e;
        if (!OpenFace(desc, &e) && std::find(problems.begin(), problems.end(), e) == problems.end()) problems.push_back(e);
    }
    for (const auto& [name, desc] : _faceSpecs) {
        std::string e;
        if (!OpenFace(desc, &e) && std::find(problems.begin(), problems.end(), e) == problems.end()) problems.push_back(e);
    }
    if (!problems.empty()) {
        if (error) {
            *error = "fonts missing (install fonts-noto-core, fonts-noto-cjk and fonts-noto-color-emoji, or set "
                     "BASTION_FONT_PATH):";
            for (const std::string& p : problems) *error += "\n  " + p;
        }
        return false;
    }
    _initialized = true;
    return true;
}

// Works without Initialize. A font is stored once all its faces and fallbacks have opened; a
// failure returns early and leaves nothing in _fonts, so the next call tries again.
std::shared_ptr<Font> FontLibrary::GetFont(const std::string& name) {
    if (auto it = _fonts.find(name); it != _fonts.end()) return it->second;
    // Because failed lookups are repeated on each call, the messages already logged are remembered
    // to keep the log from filling up.
    auto report = [&](const std::string& message) {
        if (std::find(_reported.begin(), _reported.end(), message) == _reported.end()) {
            _reported.push_back(message);
            Log::Error(message);
        }
        return nullptr;
    };
    if (!_configured) {
        std::string e;
        if (!Configure(Paths::AssetsDir() / "fonts" / "fonts.json", &e)) return report(e);
    }
    auto desc = _fontSpecs.find(name);
    if (desc == _fontSpecs.end()) return report("fonts: no font named '" + name + "'");
    std::vector<std::shared_ptr<FontFace>> faces;
    for (const std::string& s : desc->second) {
        std::string e;
        auto face = OpenFace(s, &e);
        if (!face) return report("fonts: font '" + name + "': " + e);
        faces.push_back(std::move(face));
    }
    std::vector<std::shared_ptr<FontFace>> fallbacks;
    for (const std::string& s : _fallbackSpecs) {
        std::string e;
        auto face = OpenFace(s, &e);
        if (!face) return report("fonts: fallback of '" + name + "': " + e);
        fallbacks.push_back(std::move(face));
    }
    auto font = std::make_shared<Font>(name, std::move(faces));
    font->SetFallbacks(std::move(fallbacks));
    _fonts[name] = font;
    return font;
}

// The configuration has to be read before GetFont is called, since _defaultFont holds no name
// until Configure has succeeded.
std::shared_ptr<Font> FontLibrary::DefaultFont() {
    if (!_configured) {
        std::string e;
        if (!Configure(Paths::AssetsDir() / "fonts" / "fonts.json", &e)) {
            Log::Error(e);
            return nullptr;
        }
    }
    return GetFont(_defaultFont);
}

std::vector<std::string> FontLibrary::FontNames() const {
    std::vector<std::string> out;
    for (const auto& [name, argDescs] : _fontSpecs) out.push_back(name);
    return out;
}

}  // namespace Engine
