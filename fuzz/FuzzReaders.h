// Every reader of outside input, each fed one input the way the game reads it. The libFuzzer targets call
// these, and the unit tests replay every input that once found a fault through the same functions.
#pragma once

#include <unistd.h>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "boot/CommandLine.h"
#include "common/logging/CrvLogger.h"
#include "common/storage/PersistentStorage.h"
#include "common/storage/StorageJson.h"
#include "common/storage/Util.h"
#include "engine/core/GameObject.h"
#include "engine/core/Paths.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/data/Files.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/data/Resources.h"
#include "engine/data/SceneLoader.h"
#include "engine/data/Template.h"
#include "engine/di/Container.h"
#include "engine/render/RenderTypes.h"
#include "game/config/GameConfig.h"
#include "game/config/LevelConfigs.h"

namespace Fuzz {

namespace fs = std::filesystem;

/// A fresh folder under the system's temporary one.
inline fs::path TempFolder(const std::string& name) {
    std::string pattern = (fs::temp_directory_path() / ("bb-fuzz-" + name + "-XXXXXX")).string();
    return ::mkdtemp(pattern.data());
}

inline void WriteBytes(const fs::path& file, std::string_view bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

/// An assets root that mirrors the shipped one through links, except for one file the input replaces:
/// nested references (templates, configurations) still resolve to the real assets.
class ShadowAssets {
public:
    /// Mirrors the current assets root with `assetFile` (relative, with its extension) left writable.
    explicit ShadowAssets(const fs::path& assetFile) : _shipped(Engine::Paths::AssetsDir()), _root(TempFolder("assets")) {
        Mirror(_shipped, _root, assetFile);
        _file = _root / assetFile;
    }
    ~ShadowAssets() {
        std::error_code error;
        fs::remove_all(_root, error);
    }
    ShadowAssets(const ShadowAssets&) = delete;
    ShadowAssets& operator=(const ShadowAssets&) = delete;

    /// The mirrored assets root (for a child process's BASTION_ASSETS).
    const fs::path& Root() const { return _root; }
    /// Writes the replaced file; until then the tree has no such file.
    void Write(std::string_view input) const { WriteBytes(_file, input); }
    /// Writes `input` over the file, runs `read` with this tree as the assets root, then restores the shipped
    /// root; the asset cache is emptied before and after, so nothing read here outlives the call.
    template <class Fn>
    void With(std::string_view input, Fn&& read) const {
        Write(input);
        Engine::Resources::Clear();
        Engine::Paths::SetAssetsDir(_root);
        read();
        Engine::Paths::SetAssetsDir(_shipped);
        Engine::Resources::Clear();
    }

private:
    // Links every entry of `from` into `to`, descending only along `keep`, whose last part is left out.
    static void Mirror(const fs::path& from, const fs::path& to, const fs::path& keep) {
        const fs::path first = *keep.begin();
        const fs::path rest = keep.lexically_relative(first);
        for (const fs::directory_entry& entry : fs::directory_iterator(from)) {
            const fs::path name = entry.path().filename();
            if (name != first) {
                fs::create_symlink(entry.path(), to / name);
            } else if (!rest.empty() && rest != ".") {
                fs::create_directory(to / name);
                Mirror(entry.path(), to / name, rest);
            }
        }
    }
    fs::path _shipped;
    fs::path _root;
    fs::path _file;
};

/// The data folder's files other than the save go (unreadable saves are kept aside as copies), and the
/// logger's buffer is emptied now and then, so long runs stay small.
inline void TidyDataFolder() {
    static int runs = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(Engine::Paths::DataDir()))
        if (entry.path().filename() != "localData.dat") fs::remove_all(entry.path());
    if (++runs % 4096 == 0) {
        Corvane::Common::CrvLogger::FlushLogs("fuzz.log");
        fs::remove(Engine::Paths::DataDir() / "fuzz.log");
    }
}

/// The save file as the game reads it at start: `bytes` as "localData.dat", loaded, range-checked, saved.
inline void ReadScrambledSave(std::string_view bytes) {
    const fs::path file = Engine::Paths::DataDir() / "localData.dat";
    fs::remove_all(file);
    WriteBytes(file, bytes);
    try {
        Corvane::Common::PersistentStorage storage;
        storage.GetIntInRange("currentLevel", 1, 1, 1'000'000);
        storage.GetIntInRange("session", 0, 0, INT_MAX);
        storage.GetLong("lastTime");
        storage.GetString("equippedSkin");
        storage.GetStringList("ownedSkins");
        storage.GetDate("date");
        storage.Save();
    } catch (const std::system_error&) {
        // Saving refused for a file that could not be moved aside: a clean outcome.
    }
    TidyDataFolder();
}

/// The save document before scrambling. What the writer makes of a parsed value reads back, and a loaded
/// save saved twice gives the same bytes both times; either failing traps.
inline void ReadPlainSave(std::string_view text) {
    if (const auto value = Corvane::Common::ReadJson(text))
        if (!Corvane::Common::ReadJson(Corvane::Common::WriteJson(*value))) __builtin_trap();
    const fs::path file = Engine::Paths::DataDir() / "localData.dat";
    fs::remove_all(file);
    WriteBytes(file, Corvane::Common::Util::XOREncryptOrDecrypt(
                         text, Corvane::Common::Util::EffectiveKey(BB_STORAGE_KEY)));
    try {
        {
            Corvane::Common::PersistentStorage storage;
            storage.GetInt("currentLevel");
            storage.GetStringList("ownedSkins");
            storage.Save();
        }
        const std::optional<std::string> first = Engine::ReadFile(file);
        Corvane::Common::PersistentStorage().Save();
        if (Engine::ReadFile(file) != first) __builtin_trap();
    } catch (const std::system_error&) {
    }
    TidyDataFolder();
}

/// A reflected configuration asset of type T at `assetPath`, read from `input`.
template <class T>
void ReadConfig(const char* assetPath, const char* assetFile, std::string_view input) {
    static const ShadowAssets assets(assetFile);
    assets.With(input, [assetPath] { Engine::Resources::Load<T>(assetPath); });
}

/// A template file (a castle, an environment) built from `input` as a level builds it, but inactive: every
/// node, component and reference is read, and no component wakes (waking needs the game's services).
inline void BuildTemplate(const char* assetPath, const char* assetFile, std::string_view input) {
    static const ShadowAssets assets(assetFile);
    Engine::RegisterRenderTypes();
    Engine::World world;
    assets.With(input, [&world, assetPath] {
        Engine::InstantiateParams params;
        params.startInactive = true;
        if (Engine::GameObject* made = Engine::Instantiate(world, assetPath, params)) world.DestroyImmediate(*made);
    });
}

/// A scene file (scenes/Game) through the scene loader, its components injected from an empty container as
/// `--scene` does: reading, building and the refusal of missing services are all exercised.
inline void LoadScene(std::string_view input) {
    static const ShadowAssets assets("scenes/Game.json");
    Engine::RegisterRenderTypes();
    Engine::World world;
    Engine::Container noServices("fuzz");
    noServices.Start();
    Engine::SceneLoader::SetBuiltHook([&noServices](Engine::Scene& scene) {
        for (Engine::GameObject* root : scene.GetRootGameObjects()) noServices.InjectGameObject(*root);
    });
    assets.With(input, [&world] {
        if (Engine::Scene* scene = Engine::SceneLoader::Load(world, "scenes/Game")) world.UnloadScene(*scene);
    });
    Engine::SceneLoader::SetBuiltHook(nullptr);
}

/// The player settings file: read, queried and written back.
inline void ReadSettings(std::string_view input) {
    WriteBytes(Engine::Paths::DataDir() / "playerprefs.json", input);
    Engine::PlayerPrefs::Reload();
    for (const char* key : {"ArmsName", "Ombrix_MenuRVChest", "volume", "level"}) {
        Engine::PlayerPrefs::GetInt(key);
        Engine::PlayerPrefs::GetFloat(key);
        Engine::PlayerPrefs::GetString(key);
    }
    Engine::PlayerPrefs::SetString("ArmsName", std::string(input.substr(0, 16)));
    Engine::PlayerPrefs::Save();
    Engine::PlayerPrefs::Reload();
}

/// The command line: `input` split at NUL bytes into arguments. A refusal always says why.
inline void ParseCommandLine(std::string_view input) {
    std::vector<std::string> args(1);
    for (char c : input) {
        if (c == '\0') args.emplace_back();
        else args.back() += c;
    }
    std::string error;
    if (!Corvane::CommandLine::Parse(args, error) && error.empty()) __builtin_trap();
}

/// The reader behind each fuzz target's name; nullptr for an unknown name.
inline void (*ReaderFor(std::string_view target))(std::string_view) {
    if (target == "save_scrambled") return ReadScrambledSave;
    if (target == "save_plain") return ReadPlainSave;
    if (target == "game_config")
        return [](std::string_view in) { ReadConfig<Corvane::GameConfig>("configs/GameConfig", "configs/GameConfig.json", in); };
    if (target == "levels_config")
        return [](std::string_view in) {
            ReadConfig<Corvane::LevelsConfig>("configs/LevelsConfig", "configs/LevelsConfig.json", in);
        };
    if (target == "boss_config")
        return [](std::string_view in) { ReadConfig<Corvane::BossConfig>("configs/BossConfig", "configs/BossConfig.json", in); };
    if (target == "castle")
        return [](std::string_view in) { BuildTemplate("castles/arcade_harbour", "castles/arcade_harbour.json", in); };
    if (target == "environment")
        return [](std::string_view in) {
            BuildTemplate("environments/island_meadow", "environments/island_meadow.json", in);
        };
    if (target == "scene") return LoadScene;
    if (target == "settings") return ReadSettings;
    if (target == "command_line") return ParseCommandLine;
    return nullptr;
}

}  // namespace Fuzz
