// Player-visible texts by localization code ("LOC_..."): the language choice, the look-ups and the font
// fallbacks each script needs.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Event.h"
#include "engine/data/FieldCodec.h"
#include "engine/di/Injectable.h"

namespace Engine {
class Font;
}

namespace Corvane {
struct SupportedLanguage;
}

namespace Corvane::Common {

class PersistentStorage;
struct LocalizationStorage;

/// The fonts whose fallback faces follow the language (bound by the localization installer).
struct LocalizationFonts {
    std::vector<std::shared_ptr<Engine::Font>> fonts;
};

/// Picks the language once (stored choice, else the device language), resolves codes in it and swaps the
/// fallback faces of the interface fonts so the language's script draws.
class LocalizationManager : public Engine::Injectable {
public:
    /// The languages the game is written in (stored as 32-bit integers).
    enum class Language : int32_t { en_US = 0, PL, DE, FR, ES, PTBR, ZHT, KO, RU, JA, IT, ZHS, None };

    /// Store key of the chosen language.
    static constexpr const char* saveKey = "crv.language.current";
    /// Raised after the current language was set: every localized label refreshes.
    static Engine::Event<> OnLanguageChange;

    /// The device's language tag ("pt-BR"); read from the platform when the manager is built.
    std::string systemLanguage;
    /// Authored: the language used when the device's or the stored one is not supported.
    Language _defaultLanguage = Language::en_US;

    /// A manager whose default language is `defaultLanguage`.
    explicit LocalizationManager(Language defaultLanguage = Language::en_US);
    void InjectFields(Engine::Injector& in) override;
    /// Stores the device language at the first start, sets the fallback fonts and builds the code map.
    void Inject() override;

    /// The stored choice (default `_defaultLanguage`), passed through SupportedLanguage.
    Language ManualLanguage() const;
    /// Stores `value` as the choice.
    void SetManualLanguage(Language value);
    /// The language texts are shown in.
    Language CurrentLanguage() const;
    /// Stores `value`, swaps the fallback fonts and raises OnLanguageChange.
    void SetCurrentLanguage(Language value);
    /// `lang` when the supported-language list has it, else `_defaultLanguage`.
    Language SupportedLanguage(Language lang) const;
    /// The language of a device language tag ("pt-BR" is PTBR, "zh-TW" and "zh-Hant" ZHT); None when the game
    /// is not written in it.
    static Language MapSystemLanguage(std::string_view systemLanguage);
    /// Display name of a language ("POLSKI", "日本語"); "NONE" for None and values outside the table.
    static std::string GetLanguageText(Language language);
    /// A language given by name ("JA", "ptbr", "en_US") or by tag ("ja", "pt-BR"); nullopt when unknown.
    static std::optional<Language> ParseLanguage(std::string_view text);
    /// Shows this run in `language` without storing it (the command line's --language); nullopt clears it.
    /// Setting the current language ends it.
    static void SetRunLanguage(std::optional<Language> language);

    /// The text of `code` in the current language; "" for an empty code.
    std::string GetLocalizedText(const std::string& code) const;
    /// The text of `code` in `language`; "[no code]" followed by the code when the table lacks it.
    std::string GetLocalizedText(const std::string& code, Language language) const;
    /// The text of `code` in the current language, `defaultText` when the table lacks it; "" for an empty code.
    std::string GetLocalizedText(const std::string& code, const std::string& defaultText) const;
    /// The text of `code` in `language` with "\n" pairs turned into line breaks; `defaultText` when missing.
    std::string GetLocalizedText(const std::string& code, Language language, const std::string& defaultText) const;

    /// Rebuilds the code map from the table (the first element with a code wins).
    void RecalculateLocalizationDictionary();
    /// Gives every interface font the fallback faces of `lang`'s supported-language entries.
    void SetFallbackFont(Language lang);
    /// Every code in the map.
    std::vector<std::string> Tags() const;

private:
    PersistentStorage* storage = nullptr;
    std::vector<Corvane::SupportedLanguage>* _supportedLanguages = nullptr;
    LocalizationStorage* _localizationStorage = nullptr;
    LocalizationFonts* fonts = nullptr;
    mutable std::unique_ptr<std::unordered_map<std::string, size_t>> _localizations;
};

}  // namespace Corvane::Common

namespace Corvane {

/// A language the game offers, with the face its script draws with ("" when the fonts' own faces cover it).
struct SupportedLanguage {
    Common::LocalizationManager::Language language = Common::LocalizationManager::Language::en_US;
    /// Named face of the font configuration ("ja", "ko", "zh-Hans", "zh-Hant").
    std::string fallbackFont;
};

}  // namespace Corvane

BB_ENUM(Corvane::Common::LocalizationManager::Language, en_US, PL, DE, FR, ES, PTBR, ZHT, KO, RU, JA, IT, ZHS, None);
