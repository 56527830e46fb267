/*
 * Builds the text of a coin price and registers the price types, with the coin amount as their one
 * reflected field.
 */
#include "progression/Price.h"

#include "engine/data/Reflection.h"

namespace Corvane {

std::string FormatCoinText(std::string_view format, int coins) {
    std::string text(format);
    const std::string number = std::to_string(coins);
    // The search resumes behind the inserted number, so inserted text is not scanned again. A
    // value of 50 gives "50<sprite name=Coin>".
    for (size_t at = text.find("{0}"); at != std::string::npos; at = text.find("{0}", at + number.size()))
        text.replace(at, 3, number);
    return text;
}

std::string SoftCurrencyPrice::ToString() const { return FormatCoinText(STRING_FORMAT, value); }

}  // namespace Corvane

BB_REFLECT(Corvane::Price) {}
BB_REFLECT(Corvane::SoftCurrencyPrice) { t.Base<Corvane::Price>().Field("value", &Corvane::SoftCurrencyPrice::value); }
BB_REFLECT(Corvane::RewardedVideoPrice) { t.Base<Corvane::Price>(); }
