/*
 * Describes the achievement and leaderboard assets to the reflection system and looks up their
 * entries by game id. Both lookups go through an index map that is filled on first use. Platform
 * ids come from the androidId field.
 */
#include "publisher/social/SocialConfigs.h"

#include "engine/core/Log.h"
#include "engine/data/Reflection.h"

BB_REFLECT_NAMED(Corvane::GameCenter::AchievementConfig::Definition, "AchievementDefinition") {
    using D = Corvane::GameCenter::AchievementConfig::Definition;
    // Only the id is marked Required. An achievement without a title is shown under its id by the
    // local service.
    t.Field("id", &D::id).Required().Field("iosId", &D::iosId).Field("androidId", &D::androidId);
    t.Field("title", &D::title).Field("completedLevel", &D::completedLevel);
}
BB_REFLECT(Corvane::GameCenter::AchievementConfig) {
    t.Field("achievements", &Corvane::GameCenter::AchievementConfig::achievements);
}
BB_REFLECT_NAMED(Corvane::GameCenter::LeaderboardConfig::Definition, "LeaderboardDefinition") {
    using D = Corvane::GameCenter::LeaderboardConfig::Definition;
    t.Field("id", &D::id).Required().Field("iosId", &D::iosId).Field("androidId", &D::androidId);
    t.Field("devAndroidId", &D::devAndroidId);
}
BB_REFLECT(Corvane::GameCenter::LeaderboardConfig) {
    t.Field("leaderboards", &Corvane::GameCenter::LeaderboardConfig::leaderboards);
}

namespace Corvane::GameCenter {
namespace {
template <class Definition>
void BuildSocialMap(std::map<std::string, size_t>& map, const std::vector<Definition>& definitions) {
    // The map is built once and not refreshed, so the definitions must be complete before the
    // first lookup. emplace keeps an existing key: ids a, b, a give a -> 0 and b -> 1.
    if (!map.empty()) return;
    for (size_t i = 0; i < definitions.size(); ++i) map.emplace(definitions[i].id, i);  // the first one wins
}
}  // namespace

const AchievementConfig::Definition* AchievementConfig::Find(const std::string& id) {
    BuildSocialMap(achievementConfigMap, achievements);
    auto it = achievementConfigMap.find(id);
    // The pointer refers into the achievements vector, so it holds only while that vector is
    // unchanged.
    return it == achievementConfigMap.end() ? nullptr : &achievements[it->second];
}

std::optional<std::string> AchievementConfig::GetPlatformDependentId(const std::string& id) {
    // A known achievement with an empty androidId yields an empty string, not nullopt, so callers
    // have to check for both.
    if (const Definition* d = Find(id)) return d->androidId;
    Engine::Log::Error("Achievement: " + id + " not found in definition!");
    return std::nullopt;
}

std::optional<std::string> LeaderboardConfig::GetPlatformDependentId(const std::string& id) {
    BuildSocialMap(leaderboardConfigMap, leaderboards);
    auto it = leaderboardConfigMap.find(id);
    if (it != leaderboardConfigMap.end()) return leaderboards[it->second].androidId;
    Engine::Log::Error("Leaderboard: " + id + " not found in definition!");
    return std::nullopt;
}

}  // namespace Corvane::GameCenter
