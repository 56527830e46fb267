/*
 * Keeps the coin balance by sending each change through SetCurrencyValue, which updates the masked
 * copy, then the store, then the listeners, so a listener already reads the new balance. Inject
 * uses the same path.
 */
#include "progression/CurrencyManager.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "common/storage/PersistentStorage.h"
#include "engine/di/Injector.h"

namespace Corvane {

void CurrencyManager::InjectFields(Engine::Injector& in) { in.Get(storage); }

void CurrencyManager::Inject() {
    _currencyValue = Common::SecureInt();
    SetCurrencyValue(storage->GetInt(CurrencyKey, StartingCoins));
}

void CurrencyManager::SetCurrencyValue(int value) {
    _currencyValue.SetValue(value);
    storage->SetInt(CurrencyKey, value);
    OnCurrencyChanged(value);
}

bool CurrencyManager::Purchase(int price) {
    if (!IsAffordable(price)) return false;
    SetCurrencyValue(currencyValue() - price);
    OnCurrencySpent(price);
    return true;
}

void CurrencyManager::ChangeCurrency(int value) {
    // Summed in 64 bits so the clamp sees the true total: 2147483647 plus 10 becomes 2147483647.
    const int64_t sum = int64_t{currencyValue()} + value;
    SetCurrencyValue(static_cast<int>(std::clamp<int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max())));
}

}  // namespace Corvane
