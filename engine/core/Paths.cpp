/*
 * Resolves the asset and data folders on first use and caches them in two file-level paths, so a
 * setter takes effect from the next call and the environment is read just while the cached path is
 * empty. Asset builds on AssetsDir.
 */
#include "engine/core/Paths.h"

#include <cstdlib>
#include <system_error>
#include <unistd.h>

namespace Engine {
namespace fs = std::filesystem;
namespace {
fs::path g_assets;
fs::path g_data;

fs::path ExecutableDir() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path() : exe.parent_path();
}
}  // namespace

const fs::path& Paths::AssetsDir() {
    if (g_assets.empty()) {
        if (const char* env = std::getenv("BASTION_ASSETS"); env && *env) {
            g_assets = env;
        } else {
            std::error_code ec;
            // Climbs from the executable's folder until a parent holds assets/scenes; an
            // unreadable link gives an empty path and skips the search.
            for (fs::path dir = ExecutableDir(); !dir.empty() && dir != dir.root_path(); dir = dir.parent_path()) {
                if (fs::exists(dir / "assets" / "scenes", ec)) {
                    g_assets = dir / "assets";
                    break;
                }
            }
            if (g_assets.empty()) g_assets = BB_SOURCE_ASSETS;
        }
    }
    return g_assets;
}

void Paths::SetAssetsDir(const fs::path& dir) { g_assets = dir; }

const fs::path& Paths::DataDir() {
    if (g_data.empty()) {
        if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
            g_data = fs::path(xdg) / "bastion-blast";
        else if (const char* home = std::getenv("HOME"); home && *home)
            g_data = fs::path(home) / ".local/share/bastion-blast";
        else
            g_data = fs::current_path() / "bastion-blast-data";
    }
    // Runs on every call, so a folder named by SetDataDir is created too; a failure to create it
    // does not throw.
    std::error_code ec;
    fs::create_directories(g_data, ec);
    return g_data;
}

void Paths::SetDataDir(const fs::path& dir) { g_data = dir; }

fs::path Paths::Asset(const std::string& assetPath) {
    fs::path p = AssetsDir() / assetPath;
    if (!p.has_extension()) p += ".json";
    return p;
}

}  // namespace Engine
