// What something costs: coins, or the watching of one rewarded video.
#pragma once

#include <string>
#include <string_view>

namespace Corvane {

/// `format` with every "{0}" replaced by `coins` in decimal (the coin labels' one placeholder).
std::string FormatCoinText(std::string_view format, int coins);

/// Abstract price asset; subclasses give the price-tag labels.
struct Price {
    virtual ~Price() = default;
    /// Label of a price tag.
    virtual std::string ToString() const = 0;
    /// Label of the newer button style.
    virtual std::string ToNewString() const { return ToString(); }
};

/// A price in coins.
struct SoftCurrencyPrice : Price {
    /// "{0}" is replaced by the coin amount.
    static constexpr const char* STRING_FORMAT = "{0}<sprite name=Coin>";
    /// Coins.
    int value = 0;
    std::string ToString() const override;
};

/// A price paid by watching one rewarded video.
struct RewardedVideoPrice : Price {
    static constexpr const char* STRING_FORMAT = "<sprite name=Ad>";
    static constexpr const char* c_NEW_AD_STRING_FORMAT = "<sprite name=NewAd>";
    std::string ToString() const override { return STRING_FORMAT; }
    std::string ToNewString() const override { return c_NEW_AD_STRING_FORMAT; }
};

}  // namespace Corvane
