// The coin balance, as the level rewards change it.
#pragma once

#include "engine/di/Injectable.h"

namespace Corvane {

/// The coin service.
class CurrencyManager : public Engine::Injectable {
public:
    /// Adds `value` (may be negative) to the balance.
    virtual void ChangeCurrency(int value) = 0;
};

}  // namespace Corvane
