// The process's fonts: FreeType, the folders fonts are found in, and the named fonts of assets/fonts/fonts.json.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/text/Font.h"
#include "engine/text/FontFace.h"

namespace Engine {

/// Finds font files on a search path and builds the configured fonts. Faces are shared by every font using them.
///
/// Configuration (assets/fonts/fonts.json):
///   {"searchPaths": ["/usr/share/fonts/truetype/noto", ...],
///    "fonts": {"Bold": ["NotoSans-Bold.ttf", "NotoSansCJK-Bold.ttc#0", "NotoColorEmoji.ttf"], ...},
///    "default": "Bold",
///    "fallbacks": ["NotoSansCJK-Bold.ttc#0"],          (every font's initial fallback faces)
///    "faces": {"ko": "NotoSansCJK-Bold.ttc#1", ...}}   (named faces the interface language can swap in)
/// A face is "file" or "file#index" (a face of a collection). $BASTION_FONT_PATH (colon-separated folders)
/// is searched before the configured folders.
class FontLibrary {
public:
    /// The process-wide library.
    static FontLibrary& Get();
    /// Releases what it owns.
    ~FontLibrary();
    /// Not copyable.
    FontLibrary(const FontLibrary&) = delete;
    /// Not copyable.
    FontLibrary& operator=(const FontLibrary&) = delete;

    /// Reads a configuration file (replaces fonts and folders); false with `error` set when it is malformed.
    bool Configure(const std::filesystem::path& configFile, std::string* error = nullptr);
    /// Opens every face of every configured font (reading assets/fonts/fonts.json first when nothing was
    /// configured). False with one message naming each missing file and the folders searched: a start-up error.
    bool Initialize(std::string* error = nullptr);
    /// True once Initialize succeeded.
    bool Initialized() const { return _initialized; }

    /// Replaces the folders searched for font files.
    void SetSearchPaths(std::vector<std::filesystem::path> paths);
    /// Folders searched, in order (environment first).
    std::vector<std::filesystem::path> SearchPaths() const;
    /// The first existing file called `file` on the search path (an absolute path is taken as is).
    std::optional<std::filesystem::path> Locate(const std::string& file) const;
    /// Opens (or returns the already open) face "file" or "file#index"; nullptr with `error` set when missing.
    std::shared_ptr<FontFace> OpenFace(const std::string& desc, std::string* error = nullptr);
    /// Named extra face from the configuration's "faces" (per-language fallbacks); nullptr when unknown.
    std::shared_ptr<FontFace> NamedFace(const std::string& name, std::string* error = nullptr);
    /// A configured font by name (built on first use); nullptr (logged once) when unknown or a face is missing.
    std::shared_ptr<Font> GetFont(const std::string& name);
    /// The configuration's default font.
    std::shared_ptr<Font> DefaultFont();
    /// Names of the configured fonts.
    std::vector<std::string> FontNames() const;

private:
    /// Creates it.
    FontLibrary();
    std::shared_ptr<FT_LibraryRec_> _ft;  // shared with every face, so it closes after the last one
    std::vector<std::filesystem::path> _searchPaths;
    std::map<std::string, std::vector<std::string>> _fontSpecs;
    std::map<std::string, std::string> _faceSpecs;
    std::vector<std::string> _fallbackSpecs;
    std::string _defaultFont;
    std::map<std::string, std::shared_ptr<FontFace>> _faces;
    std::map<std::string, std::shared_ptr<Font>> _fonts;
    std::vector<std::string> _reported;
    bool _configured = false;
    bool _initialized = false;
};

}  // namespace Engine
