// Checks and pays a Price of either kind, coins or one watched rewarded video, behind one call.
#pragma once

#include <functional>

#include "engine/di/Injectable.h"

namespace Corvane {

class CurrencyManager;
class OmbrixAdsManager;
struct Price;

/// Single service of the game scenes; the shop's booster buttons and the paid level skip buy through it.
class PurchasingManager : public Engine::Injectable {
public:
    /// Coins: the balance covers the price; a video: one is ready to show; no price or another kind: false.
    bool IsAfordable(const Price* price);
    /// Coins: `callback` at once with whether they were paid. A video: `callback` later with true only when
    /// it was watched to the end. No price or another kind: nothing happens and `callback` is not called.
    void Purchase(const Price* price, std::function<void(bool)> callback);

    void InjectFields(Engine::Injector& in) override;

private:
    CurrencyManager* _currencyManager = nullptr;
    OmbrixAdsManager* _adsManager = nullptr;
};

}  // namespace Corvane
