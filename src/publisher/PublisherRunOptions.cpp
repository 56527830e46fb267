/*
 * Keeps one process-wide options object, read by const reference and replaced whole by Set, and
 * resolves the ad policy from the explicit choice or the headless flag.
 */
#include "publisher/PublisherRunOptions.h"

namespace Corvane {
namespace {
PublisherRunOptions& CurrentPublisherOptions() {
    static PublisherRunOptions options;
    return options;
}
}  // namespace

// Matching is exact and case-sensitive; other text, "panels" included, gives nullopt.
std::optional<AdsPolicy> PublisherRunOptions::ParsePolicy(const std::string& text) {
    if (text == "fill") return AdsPolicy::Fill;
    if (text == "nofill") return AdsPolicy::NoFill;
    if (text == "seeded") return AdsPolicy::Seeded;
    return std::nullopt;
}

AdsPolicy PublisherRunOptions::EffectivePolicy() const {
    if (ads) return *ads;
    return headless ? AdsPolicy::Fill : AdsPolicy::Panels;
}

const PublisherRunOptions& PublisherRunOptions::Get() { return CurrentPublisherOptions(); }
void PublisherRunOptions::Set(const PublisherRunOptions& options) { CurrentPublisherOptions() = options; }

}  // namespace Corvane
