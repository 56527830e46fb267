// Player-visible texts by localization code ("LOC_..."), as the game flow asks for them.
#pragma once

#include <string>

#include "engine/di/Injectable.h"

namespace Corvane::Common {

/// The localization service: resolves a code in the current language.
class LocalizationManager : public Engine::Injectable {
public:
    /// The text of `code` in the current language ("" for an empty code).
    virtual std::string GetLocalizedText(const std::string& code) = 0;
};

}  // namespace Corvane::Common
