// The table of every player-visible text: one element per code, one text per language.
#pragma once

#include <string>
#include <vector>

#include "common/localization/LocalizationManager.h"

namespace Corvane::Common {

/// One row of the table. A text may hold the two characters backslash and n for a line break, "{0}" for a
/// number and <sprite name=...> for an icon.
struct LocalizationElement {
    std::string code;
    std::string textEN_US, textZHT, textPL, textDE, textFR, textES, textPTBR, textKO, textRU, textJA, textIT,
        textZHS;

    /// The text of `language` ("" for None and values outside the table).
    const std::string& Localize(LocalizationManager::Language language) const;
    /// Sets the text of `language` (nothing for None and values outside the table).
    void SetText(LocalizationManager::Language language, std::string value);

private:
    std::string* Field(LocalizationManager::Language language);
};

/// Configuration asset (localization/LocalizationStorage).
struct LocalizationStorage {
    std::vector<LocalizationElement> localizations;
};

}  // namespace Corvane::Common
