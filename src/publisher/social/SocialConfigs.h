// The achievements and leaderboards the game defines, with their identifiers on each platform.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::GameCenter {

/// Configuration asset of the achievements.
struct AchievementConfig {
    /// One achievement.
    struct Definition {
        /// The game's identifier (stored under "crv.ach." + id).
        std::string id;
        /// Identifier on iOS.
        std::string iosId;
        /// Identifier on Android (the platform this build targets).
        std::string androidId;
        /// Title the local social service shows in its toast and window.
        std::string title;
        /// Won at the completion (with stars) of this level number; 0 when no level unlocks it.
        int completedLevel = 0;
    };
    /// The definitions, in display order.
    std::vector<Definition> achievements;

    /// The definition of `id` (the first one wins); null when none.
    const Definition* Find(const std::string& id);
    /// The platform identifier of `id`; logs "Achievement: <id> not found in definition!" and returns
    /// nothing for an unknown id.
    std::optional<std::string> GetPlatformDependentId(const std::string& id);

private:
    std::map<std::string, size_t> achievementConfigMap;  // id -> index, so copies stay valid
};

/// Configuration asset of the leaderboards.
struct LeaderboardConfig {
    /// One leaderboard.
    struct Definition {
        /// The game's identifier (stored under "crv.leaderboard." + id).
        std::string id;
        /// Identifier on iOS.
        std::string iosId;
        /// Identifier on Android.
        std::string androidId;
        /// Identifier on Android development builds.
        std::string devAndroidId;
    };
    /// The definitions.
    std::vector<Definition> leaderboards;

    /// The platform identifier of `id`; logs "Leaderboard: <id> not found in definition!" and returns
    /// nothing for an unknown id.
    std::optional<std::string> GetPlatformDependentId(const std::string& id);

private:
    std::map<std::string, size_t> leaderboardConfigMap;
};

}  // namespace Corvane::GameCenter
