/*
 * Turns a perk's levels and description format into text, and binds the perk classes to their
 * asset fields. GetValue() supplies the numbers and FormatPerkText() puts them into the
 * placeholders. An upgrade description takes two steps: each plain {0} is first rewritten as a
 * pair of placeholders with decimals, then both are filled in one pass.
 */
#include "boosters/IncrementalConfig.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "engine/data/Reflection.h"

using namespace Corvane;

std::string Corvane::FormatPerkText(std::string_view format, std::span<const float> values) {
    std::string out;
    size_t i = 0;
    while (i < format.size()) {
        const size_t open = format.find('{', i);
        // Without an opening brace `close` becomes npos as well, so the one test below ends the
        // loop for either missing brace and the rest is appended after it.
        const size_t close = open == std::string_view::npos ? open : format.find('}', open);
        if (close == std::string_view::npos) break;
        const std::string_view inside = format.substr(open + 1, close - open - 1);
        const std::string_view index = inside.substr(0, inside.find(':'));
        size_t n = 0;
        const auto [end, error] = std::from_chars(index.data(), index.data() + index.size(), n);
        // The index must be all digits and in range: with one value, {1}, {x} and {} stay in the
        // text, braces included.
        if (error != std::errc() || end != index.data() + index.size() || n >= values.size()) {
            out.append(format.substr(i, close + 1 - i));  // not one of ours: kept as written
            i = close + 1;
            continue;
        }
        out.append(format.substr(i, open - i));
        char buffer[64];
        if (inside.size() > index.size()) {
            const std::string_view pattern = inside.substr(index.size() + 1);
            const size_t point = pattern.find('.');
            // Zeros are counted from the point on: "0.00" gives 2, so 12.5 prints as 12.50, while
            // "0" has no point and gives 0.
            const int decimals = point == std::string_view::npos
                                     ? 0
                                     : static_cast<int>(std::count(pattern.begin() + point, pattern.end(), '0'));
            std::snprintf(buffer, sizeof buffer, "%.*f", decimals, static_cast<double>(values[n]));
            out += buffer;
        } else {
            // to_chars writes no terminating null, so the length is taken from the end pointer it
            // returns.
            const auto result = std::to_chars(buffer, buffer + sizeof buffer, values[n]);
            out.append(buffer, result.ptr);
        }
        i = close + 1;
    }
    out.append(format.substr(std::min(i, format.size())));
    return out;
}

float PerkConfig::GetValue(int level) const {
    if (perkLevels.empty()) return 0.0f;
    // With three entries, level 0 reads entry 0 and level 9 reads entry 2. The empty check must
    // come first, since clamp needs an upper bound of at least 1.
    const int index = std::clamp(level, 1, static_cast<int>(perkLevels.size())) - 1;
    return perkLevels[static_cast<size_t>(index)].perkValue;
}

std::string PerkConfig::GetDescription(int level) const {
    const float value = GetValue(level);
    return FormatPerkText(description, std::span<const float>(&value, 1));
}

std::string PerkConfig::GetUpgradeDescription(int level) const {
    std::string format = description;
    const std::string both = GetPerkDecimalFormat(0) + " <color=red>[+" + GetPerkDecimalFormat(1) + "]</color>";
    // Only an exact "{0}" is rewritten; one with its own pattern, such as "{0:0.0}", keeps it and
    // shows no gain. The search resumes past the inserted text.
    for (size_t at = format.find("{0}"); at != std::string::npos; at = format.find("{0}", at + both.size()))
        format.replace(at, 3, both);
    // Values of 10 at this level and 15 at the next show as 10 and [+5]. At the last level both
    // reads clamp to the same entry, so the gain is 0.
    const float values[] = {GetValue(level), GetValue(level + 1) - GetValue(level)};
    return FormatPerkText(format, values);
}

std::string PerkConfig::GetPerkDecimalFormat(int id) const {
    const std::string number = std::to_string(id);
    if (descriptionDecimalPlaces <= 0) return "{" + number + ":0}";
    // Id 1 with two decimals gives "{1:0.00}", which FormatPerkText() reads back as two decimals.
    return "{" + number + ":0." + std::string(static_cast<size_t>(descriptionDecimalPlaces), '0') + "}";
}

BB_REFLECT(PerkLevelData) {
    t.Field("purchaseCost", &PerkLevelData::purchaseCost).Field("perkValue", &PerkLevelData::perkValue);
}
BB_REFLECT(PerkConfig) {
    t.Field("perkName", &PerkConfig::perkName).Field("valueFormat", &PerkConfig::valueFormat);
    t.Field("description", &PerkConfig::description);
    t.Field("descriptionDecimalPlaces", &PerkConfig::descriptionDecimalPlaces);
    t.Field("perkLevels", &PerkConfig::perkLevels);
}
BB_REFLECT(PowerPerkConfig) { t.Base<PerkConfig>(); }
BB_REFLECT(RadiusPerkConfig) { t.Base<PerkConfig>(); }
BB_REFLECT(BonusCoinsPerkConfig) { t.Base<PerkConfig>(); }
BB_REFLECT(IdleCoinsPerkConfig) {
    t.Base<PerkConfig>().Field("minimumMinutesToClaim", &IdleCoinsPerkConfig::minimumMinutesToClaim);
}
BB_REFLECT(IncrementalConfig) {
    t.Field("perks", &IncrementalConfig::perks);
    t.Field("bricksHealthIncreasePerLevel", &IncrementalConfig::bricksHealthIncreasePerLevel);
    t.Field("baseIdleCoins", &IncrementalConfig::baseIdleCoins).Field("baseCoinsGain", &IncrementalConfig::baseCoinsGain);
}
