#include "progression/Price.h"

#include "engine/data/Reflection.h"

namespace Corvane {

std::string SoftCurrencyPrice::ToString() const {
    std::string text = STRING_FORMAT;
    text.replace(text.find("{0}"), 3, std::to_string(value));
    return text;
}

}  // namespace Corvane

BB_REFLECT(Corvane::Price) {}
BB_REFLECT(Corvane::SoftCurrencyPrice) { t.Base<Corvane::Price>().Field("value", &Corvane::SoftCurrencyPrice::value); }
BB_REFLECT(Corvane::RewardedVideoPrice) { t.Base<Corvane::Price>(); }
