/*
 * Describes the text table to the reflection system and gives access to a row's text by language.
 * Reading and writing both go through one switch that maps a language to its member, so a new
 * language needs an enum value, a member, a reflected field and a case there.
 */
#include "common/localization/LocalizationStorage.h"

#include "engine/data/Reflection.h"

BB_REFLECT(Corvane::Common::LocalizationElement) {
    using E = Corvane::Common::LocalizationElement;
    t.Field("code", &E::code).Required();
    t.Field("textEN_US", &E::textEN_US).Field("textZHT", &E::textZHT).Field("textPL", &E::textPL);
    t.Field("textDE", &E::textDE).Field("textFR", &E::textFR).Field("textES", &E::textES);
    t.Field("textPTBR", &E::textPTBR).Field("textKO", &E::textKO).Field("textRU", &E::textRU);
    t.Field("textJA", &E::textJA).Field("textIT", &E::textIT).Field("textZHS", &E::textZHS);
}
BB_REFLECT(Corvane::Common::LocalizationStorage) {
    t.Field("localizations", &Corvane::Common::LocalizationStorage::localizations).Required();
}

namespace Corvane::Common {

std::string* LocalizationElement::Field(LocalizationManager::Language language) {
    using L = LocalizationManager::Language;
    switch (language) {
        case L::en_US: return &textEN_US;
        case L::PL: return &textPL;
        case L::DE: return &textDE;
        case L::FR: return &textFR;
        case L::ES: return &textES;
        case L::PTBR: return &textPTBR;
        case L::ZHT: return &textZHT;
        case L::KO: return &textKO;
        case L::RU: return &textRU;
        case L::JA: return &textJA;
        case L::IT: return &textIT;
        case L::ZHS: return &textZHS;
        case L::None: break;
    }
    // Reached for None and for integers cast to the enum that match no value, so callers have to
    // test for null.
    return nullptr;
}

const std::string& LocalizationElement::Localize(LocalizationManager::Language language) const {
    // Static because a reference to it is returned and must outlive the call.
    static const std::string kEmpty;
    // Field is non-const so that SetText can share it; casting const away is harmless here because
    // the text is only read.
    const std::string* text = const_cast<LocalizationElement*>(this)->Field(language);
    return text ? *text : kEmpty;
}

void LocalizationElement::SetText(LocalizationManager::Language language, std::string value) {
    if (std::string* text = Field(language)) *text = std::move(value);
}

}  // namespace Corvane::Common
