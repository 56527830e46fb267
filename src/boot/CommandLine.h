// The program's command line: what the player, the bots and the tests can ask of bastion-blast.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Corvane {

/// Parsed command-line options.
struct CommandLine {
    bool help = false;
    bool headless = false;             ///< no window, no GL, no audio device
    bool autoplay = false;             ///< a bot plays through the input path
    bool stats = false;                ///< print render statistics
    int levels = 1;                    ///< levels the bot plays
    std::optional<int> level;          ///< level to show (screenshots) or start at
    int frames = -1;                   ///< frames to run (-1: until quit)
    int shots = -1;                    ///< with --screenshot: the bot fires this many shots first (-1: none)
    std::optional<unsigned long long> seed;
    std::string dataDir;               ///< player data folder override
    std::string scene;                 ///< a single scene to load and run (engine check)
    std::string screenshot;            ///< write an offscreen frame to this PNG
    std::string config;                ///< A/B configuration played this run instead of "default"
    std::string ads;                   ///< ad provider policy: "fill", "nofill", "seeded" ("": by mode)
    bool fixedClock = false;           ///< analytics time stamps from the run's own clock, not the wall clock
    std::string language;              ///< language shown this run ("" = the stored or device language)
    std::vector<std::string> console;  ///< developer-console lines run, in order, once the game shows its menu
    std::string record;                ///< write the run's replay to this file
    std::string recordFailures;        ///< write the replay of a run that fails into this folder
    std::string replay;                ///< play this replay file back
    std::string bot;                   ///< the bot's skill: "" (the machine bot), perfect, good or casual
    int width = 0;                     ///< window or offscreen width in points (0: the phone-shaped default)
    int height = 0;                    ///< window or offscreen height in points

    /// Parses argv; returns nullopt with `error` set for unknown options, missing or bad values.
    static std::optional<CommandLine> Parse(const std::vector<std::string>& args, std::string& error);
    /// The --help text.
    static const char* Usage();
};

}  // namespace Corvane
