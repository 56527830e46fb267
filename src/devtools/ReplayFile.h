// The replay file of one run: the build and configuration it was played with, the run's options, the
// player data it started from, and every input with its frame (plus the console lines that ran).
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/InputRecording.h"

namespace Corvane {

class GameConfig;

/// The options of the recorded run that decide how it plays.
struct ReplayRun {
    bool autoplay = false;          ///< a bot played (its levels and seed below)
    int levels = 1;                 ///< levels the bot played
    std::optional<uint64_t> seed;   ///< --seed, when given
    std::optional<int> level;       ///< --level, when given
    std::string config;             ///< --config, when given
    std::string ads;                ///< --ads, when given
    std::string language;           ///< --language, when given
    std::string bot;                ///< --bot, when given (the bot's skill)
    bool fixedClock = false;        ///< --fixed-clock
    int frames = -1;                ///< --frames, when given
};

/// One replay file. Written as JSON with a checksum over its content, so a damaged file is refused.
struct ReplayFile {
    /// Value of the file's "format" member.
    static constexpr const char* kFormat = "bastion-blast replay";
    /// Layout version of the file.
    static constexpr int kFormatVersion = 1;

    std::string build;                            ///< version of the build that recorded it
    std::string configName;                       ///< A/B configuration played
    std::string configDigest;                     ///< digest of that configuration's content
    ReplayRun run;                                ///< how the run was started
    std::map<std::string, std::string> dataFiles; ///< player-data files at the start, name -> content
    Engine::InputRecording input;                 ///< every input with its frame, and the frame lengths
    std::vector<std::pair<int, std::string>> console;  ///< console lines that ran, with the frame before which they ran

    /// The file's text.
    std::string ToText() const;
    /// Reads a file's text; nullopt with `error` naming what is wrong (damaged, wrong format, bad field).
    static std::optional<ReplayFile> FromText(const std::string& text, std::string& error);
    /// Writes the file (atomically); false with `error` set.
    bool Save(const std::filesystem::path& path, std::string& error) const;
    /// Reads a file; nullopt with `error` naming the file and what is wrong.
    static std::optional<ReplayFile> Load(const std::filesystem::path& path, std::string& error);

    /// This build's version.
    static std::string BuildVersion();
    /// Digest of a configuration's whole content, sub-configurations included.
    static std::string ConfigDigest(const GameConfig& config);
    /// Player-data files a run starts from (the save, the engine's settings, clocks, remote configuration).
    static const std::vector<std::string>& DataFileNames();
};

}  // namespace Corvane
