/*
 * Sorts a price by its concrete type and passes coins to the currency manager and videos to the
 * ads manager; a null price fails both casts.
 */
#include "progression/PurchasingManager.h"

#include "engine/di/Injector.h"
#include "progression/CurrencyManager.h"
#include "progression/Price.h"
#include "publisher/OmbrixAdsManager.h"

namespace Corvane {

void PurchasingManager::InjectFields(Engine::Injector& in) {
    in.Get(_currencyManager);
    in.Get(_adsManager);
}

bool PurchasingManager::IsAfordable(const Price* price) {
    if (auto coins = dynamic_cast<const SoftCurrencyPrice*>(price)) return _currencyManager->IsAffordable(coins->value);
    if (dynamic_cast<const RewardedVideoPrice*>(price)) return _adsManager->IsRewardedAvailable();
    return false;
}

void PurchasingManager::Purchase(const Price* price, std::function<void(bool)> callback) {
    if (auto coins = dynamic_cast<const SoftCurrencyPrice*>(price)) {
        // Runs before Purchase returns, and `callback` must not be empty: calling an empty
        // std::function throws, here after the payment was tried.
        callback(_currencyManager->Purchase(coins->value));
    } else if (dynamic_cast<const RewardedVideoPrice*>(price)) {
        _adsManager->ShowRewarded(std::move(callback));
    }
}

}  // namespace Corvane
