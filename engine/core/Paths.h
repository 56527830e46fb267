// Where the game finds its authored assets and keeps its player data.
#pragma once

#include <filesystem>
#include <string>

namespace Engine {

/// Folder locations, set once at start-up (command line) and read everywhere else.
class Paths {
public:
    /// Root of the authored assets: $BASTION_ASSETS, else ../assets beside the executable, else the source tree.
    static const std::filesystem::path& AssetsDir();
    /// Overrides the assets root (tests, tools).
    static void SetAssetsDir(const std::filesystem::path& dir);
    /// Player data folder: --data-dir, else $XDG_DATA_HOME/bastion-blast, else ~/.local/share/bastion-blast.
    /// Created on first use.
    static const std::filesystem::path& DataDir();
    /// Overrides the data folder (command line, tests).
    static void SetDataDir(const std::filesystem::path& dir);
    /// Resolves an asset path such as "configs/GameConfig" to a file; adds ".json" when there is no extension.
    static std::filesystem::path Asset(const std::string& assetPath);
};

}  // namespace Engine
