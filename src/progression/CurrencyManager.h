// The coin balance: kept masked in memory, written to the store on every change, announced to listeners.
#pragma once

#include "common/storage/SecureInt.h"
#include "engine/core/Event.h"
#include "engine/di/Injectable.h"

namespace Corvane {

namespace Common {
class PersistentStorage;
}

/// Single service of the game scenes. Every income goes through ChangeCurrency, every payment through
/// Purchase.
class CurrencyManager : public Engine::Injectable {
public:
    /// Store key of the balance.
    static constexpr const char* CurrencyKey = "currency";
    /// Balance of a new player.
    static constexpr int StartingCoins = 100;

    /// Raised on every assignment of the balance: the new balance.
    Engine::Event<int> OnCurrencyChanged;
    /// Raised after a successful Purchase: the price paid.
    Engine::Event<int> OnCurrencySpent;

    /// The balance.
    int currencyValue() const { return _currencyValue.Value(); }
    /// Stores the balance (masked), writes it to the store and raises OnCurrencyChanged. No clamping.
    void SetCurrencyValue(int value);
    /// Pays `price` when the balance covers it (then raises OnCurrencySpent) and says whether it did; too few
    /// coins change nothing.
    bool Purchase(int price);
    /// Balance >= price.
    bool IsAffordable(int price) const { return currencyValue() >= price; }
    /// Adds `value` (negative takes); the sum saturates at the int range instead of wrapping.
    void ChangeCurrency(int value);

    void InjectFields(Engine::Injector& in) override;
    /// Reads the stored balance (100 for a new player).
    void Inject() override;

private:
    Common::PersistentStorage* storage = nullptr;
    Common::SecureInt _currencyValue;
};

}  // namespace Corvane
