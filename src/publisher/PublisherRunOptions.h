// How this run reaches the publisher services: which ad provider answers and whether time stamps are fixed.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Corvane {

/// Which ad provider serves this run.
enum class AdsPolicy {
    Panels,  ///< the house adverts as in-game panels, with load delays (windowed and offscreen runs)
    Fill,    ///< every ad is available and every rewarded video is watched, answered at once
    NoFill,  ///< no ad is ever available; a rewarded video asked for anyway reports not watched
    Seeded,  ///< availability and watching decided by a generator seeded from the run's seed
};

/// Process-wide options of the publisher services, set once from the command line before the composition.
struct PublisherRunOptions {
    /// The ad provider; unset: Panels with a display, Fill headless.
    std::optional<AdsPolicy> ads;
    /// Time stamps count from 1970-01-01T00:00:00Z on the run's own frame clock instead of the wall clock.
    bool fixedClock = false;
    /// Seeds the Seeded policy.
    uint64_t seed = 1;
    /// True when the run has no display (headless).
    bool headless = false;

    /// Parses "fill", "nofill" or "seeded".
    static std::optional<AdsPolicy> ParsePolicy(const std::string& text);
    /// The policy in force: `ads`, else Fill headless and Panels otherwise.
    AdsPolicy EffectivePolicy() const;

    /// The options of this process (defaults until Set).
    static const PublisherRunOptions& Get();
    /// Replaces the options of this process.
    static void Set(const PublisherRunOptions& options);
};

}  // namespace Corvane
