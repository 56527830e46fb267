/*
 * Chooses the display language and turns localization codes into text in it. A language set for
 * this run comes first, then the stored choice, and both are checked against the supported list.
 * Look-ups go through a map from code to index in the storage table, built on injection or at the
 * first look-up. Changing the language stores it, swaps the fallback fonts and then raises the
 * event that labels listen to.
 */
#include "common/localization/LocalizationManager.h"

#include <algorithm>
#include <cctype>

#include "common/localization/LocalizationStorage.h"
#include "common/storage/PersistentStorage.h"
#include "engine/core/Log.h"
#include "engine/data/Reflection.h"
#include "engine/text/Font.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/SystemLanguage.h"

BB_REFLECT(Corvane::SupportedLanguage) {
    t.Field("language", &Corvane::SupportedLanguage::language).Required();
    t.Field("fallbackFont", &Corvane::SupportedLanguage::fallbackFont);
}

namespace Corvane::Common {

using Language = LocalizationManager::Language;

Engine::Event<> LocalizationManager::OnLanguageChange;

namespace {

// The language this run shows (--language), stored nowhere.
std::optional<Language>& RunLanguageOverride() {
    static std::optional<Language> language;
    return language;
}

std::string LowerLanguageTag(std::string_view text) {
    std::string out(text);
    // tolower is undefined for negative values, which plain char can hold for non-ASCII bytes,
    // hence the cast to unsigned char.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}
}  // namespace

LocalizationManager::LocalizationManager(Language defaultLanguage)
    : systemLanguage(Engine::SystemLanguageTag()), _defaultLanguage(defaultLanguage) {}

void LocalizationManager::InjectFields(Engine::Injector& in) {
    in.Get(storage);
    in.Get(_localizationStorage);
    in.Optional(_supportedLanguages);
    in.Optional(fonts);
}

void LocalizationManager::Inject() {
    // Runs only while nothing is stored, so a later change of the device language does not replace
    // the choice. A device language outside the table is stored as None, which ManualLanguage
    // turns into _defaultLanguage unless the supported list contains None.
    if (!storage->HasKey(saveKey)) SetManualLanguage(MapSystemLanguage(systemLanguage));
    SetFallbackFont(CurrentLanguage());
    RecalculateLocalizationDictionary();
}

Language LocalizationManager::ManualLanguage() const {
    return SupportedLanguage(static_cast<Language>(storage->GetInt(saveKey, static_cast<int32_t>(_defaultLanguage))));
}

void LocalizationManager::SetManualLanguage(Language value) { storage->SetInt(saveKey, static_cast<int32_t>(value)); }

Language LocalizationManager::CurrentLanguage() const {
    if (RunLanguageOverride()) return SupportedLanguage(*RunLanguageOverride());
    Language lang = ManualLanguage();
    // ManualLanguage returns None only if the supported list contains None or the default itself
    // is None; the device language is then consulted again.
    if (lang == Language::None) {
        lang = MapSystemLanguage(systemLanguage);
        if (lang == Language::None) return _defaultLanguage;
    }
    return SupportedLanguage(lang);
}

void LocalizationManager::SetCurrentLanguage(Language value) {
    // The run override outranks the stored choice in CurrentLanguage, so it has to be cleared
    // before the fonts are picked below.
    RunLanguageOverride().reset();
    SetManualLanguage(value);
    // The script may change with the language: the fonts follow before any label redraws.
    SetFallbackFont(CurrentLanguage());
    OnLanguageChange.Raise();
}

Language LocalizationManager::SupportedLanguage(Language lang) const {
    // Without a supported list every request resolves to the default, even for languages that have
    // texts.
    if (!_supportedLanguages) return _defaultLanguage;
    const bool supported = std::any_of(_supportedLanguages->begin(), _supportedLanguages->end(),
                                       [lang](const Corvane::SupportedLanguage& s) { return s.language == lang; });
    return supported ? lang : _defaultLanguage;
}

Language LocalizationManager::MapSystemLanguage(std::string_view systemLanguage) {
    const std::string tag = LowerLanguageTag(systemLanguage);
    // Keeps the part before the first separator: "pt-BR" becomes "pt" and "pl_PL.UTF-8" becomes
    // "pl". A tag with no separator is kept whole.
    const std::string primary = tag.substr(0, tag.find_first_of("-_.@"));
    static const std::pair<const char*, Language> kLanguages[] = {
        {"en", Language::en_US}, {"pl", Language::PL}, {"de", Language::DE}, {"fr", Language::FR},
        {"es", Language::ES},    {"pt", Language::PTBR}, {"ko", Language::KO}, {"ru", Language::RU},
        {"ja", Language::JA},    {"it", Language::IT}};
    for (const auto& [name, language] : kLanguages)
        if (primary == name) return language;
    if (primary == "zh") {
        // Traditional characters: the Hant script, or the regions that write it.
        const std::string rest = tag.substr(primary.size());
        for (const char* traditional : {"hant", "tw", "hk", "mo"})
            if (rest.find(traditional) != std::string::npos) return Language::ZHT;
        return Language::ZHS;
    }
    return Language::None;
}

std::string LocalizationManager::GetLanguageText(Language language) {
    switch (language) {
        case Language::en_US: return "ENGLISH";
        case Language::PL: return "POLSKI";
        case Language::DE: return "DEUTSCH";
        case Language::FR: return "FRANÇAIS";
        case Language::ES: return "ESPAŃOL";
        case Language::PTBR: return "PORTUGUÊS";
        case Language::ZHT: return "中國傳統的";
        case Language::KO: return "한국어";
        case Language::RU: return "Русский";
        case Language::JA: return "日本語";
        case Language::IT: return "ITALIANO";
        case Language::ZHS: return "中文简体";
        case Language::None: break;
    }
    return "NONE";
}

// Enum names are tried before tags: "ptbr" matches the name PTBR, while "pt-BR" matches no name
// and is resolved by MapSystemLanguage. None is skipped, so the text "none" yields nullopt.
std::optional<Language> LocalizationManager::ParseLanguage(std::string_view text) {
    const std::string wanted = LowerLanguageTag(text);
    for (const auto& [value, name] : Engine::EnumTraits<Language>::Values())
        if (value != Language::None && LowerLanguageTag(name) == wanted) return value;
    const Language mapped = MapSystemLanguage(text);
    if (mapped == Language::None) return std::nullopt;
    return mapped;
}

void LocalizationManager::SetRunLanguage(std::optional<Language> language) { RunLanguageOverride() = language; }

std::string LocalizationManager::GetLocalizedText(const std::string& code) const {
    if (code.empty()) return {};
    return GetLocalizedText(code, CurrentLanguage());
}

std::string LocalizationManager::GetLocalizedText(const std::string& code, Language language) const {
    // There is no check for an empty code here: the map never holds one, so the result is just
    // "[no code]".
    return GetLocalizedText(code, language, "[no code]" + code);
}

std::string LocalizationManager::GetLocalizedText(const std::string& code, const std::string& defaultText) const {
    if (code.empty()) return {};
    return GetLocalizedText(code, CurrentLanguage(), defaultText);
}

std::string LocalizationManager::GetLocalizedText(const std::string& code, Language language,
                                                  const std::string& defaultText) const {
    // Covers a look-up made before Inject has built the map. The map stores indices into the
    // table, so after elements are added, removed or reordered it must be rebuilt, or codes may
    // resolve to the wrong row.
    if (!_localizations) const_cast<LocalizationManager*>(this)->RecalculateLocalizationDictionary();
    const auto found = _localizations->find(code);
    if (found == _localizations->end()) return defaultText;
    const std::string& text = _localizationStorage->localizations[found->second].Localize(language);
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // The table spells a line break as two characters: A, backslash, n, B becomes A, line
        // break, B. Any other backslash, including one at the very end, is copied as it is.
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

void LocalizationManager::RecalculateLocalizationDictionary() {
    auto map = std::make_unique<std::unordered_map<std::string, size_t>>();
    const std::vector<LocalizationElement>& elements = _localizationStorage->localizations;
    for (size_t i = 0; i < elements.size(); ++i)
        if (!elements[i].code.empty()) map->emplace(elements[i].code, i);  // emplace keeps the first
    _localizations = std::move(map);
}

void LocalizationManager::SetFallbackFont(Language lang) {
    // The font set is an optional binding; without it there is nothing to update.
    if (!fonts) return;
    std::vector<std::shared_ptr<Engine::FontFace>> faces;
    if (_supportedLanguages)
        for (const Corvane::SupportedLanguage& entry : *_supportedLanguages) {
            // Several entries for the same language each add a face, in list order. A face that
            // cannot be loaded is logged and left out, and the rest still apply.
            if (entry.language != lang || entry.fallbackFont.empty()) continue;
            std::string error;
            if (auto face = Engine::FontLibrary::Get().NamedFace(entry.fallbackFont, &error))
                faces.push_back(std::move(face));
            else
                Engine::Log::Error("localization: fallback font " + entry.fallbackFont + ": " + error);
        }
    for (const std::shared_ptr<Engine::Font>& font : fonts->fonts)
        if (font) font->SetFallbacks(faces);
}

std::vector<std::string> LocalizationManager::Tags() const {
    if (!_localizations) const_cast<LocalizationManager*>(this)->RecalculateLocalizationDictionary();
    std::vector<std::string> tags;
    tags.reserve(_localizations->size());
    const std::vector<LocalizationElement>& elements = _localizationStorage->localizations;
    // Walks the table rather than the unordered map so the codes come out in table order.
    // Comparing the index drops duplicates: for rows A, B, A the map holds A at 0 and B at 1, so
    // row 2 is skipped.
    for (size_t i = 0; i < elements.size(); ++i)
        if (auto found = _localizations->find(elements[i].code); found != _localizations->end() && found->second == i)
            tags.push_back(elements[i].code);
    return tags;
}

}  // namespace Corvane::Common
