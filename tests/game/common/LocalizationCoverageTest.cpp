// Every text code the game uses, found by scanning the assets and the sources, has a translation in every
// language of the shipped table, with the placeholders and icons of the English text.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "common/localization/LocalizationManager.h"
#include "common/localization/LocalizationStorage.h"
#include "engine/core/Paths.h"
#include "engine/data/Resources.h"
#include "engine/text/Utf8.h"
#include "ui/TransitionToggle.h"

namespace {

using namespace Corvane;
using Language = Common::LocalizationManager::Language;

// The coverage test checks just the languages listed here, so a new one must be added by hand.
// None is left out because it has no texts.
constexpr Language kLanguages[] = {Language::en_US, Language::PL, Language::DE,  Language::FR,
                                   Language::ES,    Language::PTBR, Language::ZHT, Language::KO,
                                   Language::RU,    Language::JA, Language::IT,  Language::ZHS};

/// Every "LOC_..." code in the text files under `root`, with one file that uses it.
void ScanCodes(const std::filesystem::path& root, std::map<std::string, std::string>& codes) {
    // The match stops at the first character outside capitals, digits and underscores, so a
    // composed string such as LOC_A + LOC_B yields both codes. Being static, the expression is
    // compiled once for all scans.
    static const std::regex kCode("LOC_[A-Z0-9_]+");
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file()) continue;
        const std::string ext = entry.path().extension().string();
        if (ext != ".json" && ext != ".cpp" && ext != ".h") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        const std::string content = text.str();
        // Emplace keeps the first file found for a code, which is enough to locate it in a failure
        // message. Paths are relative to the parent of the root, so they still show which tree
        // they came from.
        for (std::sregex_iterator it(content.begin(), content.end(), kCode), end; it != end; ++it)
            codes.emplace(it->str(), std::filesystem::relative(entry.path(), root.parent_path()).string());
    }
}

/// The "{0}"-style placeholders and the <sprite ...> tags of a text, sorted: what a translation must keep.
std::vector<std::string> Slots(const std::string& text) {
    // Matches {0}, a form with a format such as {0:N2}, and a whole sprite tag with its
    // attributes.
    static const std::regex kSlot(R"(\{[0-9]+(:[^}]*)?\}|<sprite[^>]*>)");
    std::vector<std::string> slots;
    for (std::sregex_iterator it(text.begin(), text.end(), kSlot), end; it != end; ++it) slots.push_back(it->str());
    // Word order differs between languages, so the slots are compared regardless of position.
    // Duplicates stay, so a placeholder used twice must appear twice in the translation.
    std::sort(slots.begin(), slots.end());
    return slots;
}

std::shared_ptr<Common::LocalizationStorage> ShippedTable() {
    std::string error;
    auto table = Engine::Resources::Load<Common::LocalizationStorage>("localization/LocalizationStorage", &error);
    // A fatal assertion cannot be used in a function that returns a value, so this records the
    // failure and callers must still check for null.
    EXPECT_NE(table, nullptr) << error;
    return table;
}

TEST(LocalizationCoverage, EveryCodeOfTheGameIsTranslatedIntoEveryLanguage) {
    const auto table = ShippedTable();
    ASSERT_NE(table, nullptr);
    // The pointers refer to rows inside the table, so `table` has to stay alive and unchanged
    // while they are used.
    std::map<std::string, const Common::LocalizationElement*> rows;
    for (const Common::LocalizationElement& row : table->localizations) {
        EXPECT_FALSE(row.code.empty()) << "a row without a code";
        EXPECT_TRUE(rows.emplace(row.code, &row).second) << row.code << " appears twice; only the first is used";
    }

    std::map<std::string, std::string> used;
    const std::filesystem::path assets = Engine::Paths::AssetsDir();
    ScanCodes(assets, used);
    ScanCodes(assets.parent_path() / "src", used);
    // The switches' default keys are codes too.
    UI::TransitionToggle toggle;
    used.emplace(toggle.onText, "ui/TransitionToggle.h");
    used.emplace(toggle.offText, "ui/TransitionToggle.h");
    // An empty scan would let the loop below pass without checking anything, so a minimum count
    // guards against a wrong folder.
    ASSERT_GT(used.size(), 20u) << "the scan found too few codes; is the source tree there?";

    for (const auto& [code, file] : used) {
        const auto row = rows.find(code);
        if (row == rows.end()) {
            // This failure does not end the test, so one run reports all the missing codes; the
            // loop moves on because there is no row to read.
            ADD_FAILURE() << code << " (used in " << file << ") is not in localization/LocalizationStorage";
            continue;
        }
        const std::string& english = row->second->Localize(Language::en_US);
        for (Language language : kLanguages) {
            const std::string& text = row->second->Localize(language);
            const std::string name = Common::LocalizationManager::GetLanguageText(language);
            EXPECT_FALSE(text.empty()) << code << " has no " << name << " text";
            // In the English pass the text is compared with itself, so there just the emptiness
            // and decoding checks count.
            EXPECT_EQ(Slots(text), Slots(english)) << code << " in " << name << ": \"" << text << "\"";
            // U+FFFD is the standard replacement character for broken UTF-8, so its presence
            // points to garbled text in the table.
            EXPECT_EQ(Engine::Utf8::Decode(text).find(U'\uFFFD'), std::u32string::npos) << code << " in " << name;
        }
    }
}

TEST(LocalizationCoverage, TextsWithANumberKeepTheirPlaceholder) {
    // The game formats these with a number; a translation without "{0}" would drop it.
    const auto table = ShippedTable();
    ASSERT_NE(table, nullptr);
    for (const char* code : {"LOC_COMPLETE", "LOC_COMPLTED_LABEL", "LOC_CLAIM_IDLE_COINS", "LOC_UNLOCK_CONDITION",
                             "LOC_SKIN_INFO"}) {
        // The first row with the code is taken, matching the rule that later duplicates are not
        // used.
        const auto row = std::find_if(table->localizations.begin(), table->localizations.end(),
                                      [&](const Common::LocalizationElement& e) { return e.code == code; });
        ASSERT_NE(row, table->localizations.end()) << code;
        // Testing the English text is enough here: the slot comparison above carries the
        // requirement over to the other languages, for codes that the scan finds.
        EXPECT_NE(row->textEN_US.find("{0}"), std::string::npos) << code;
    }
}

}  // namespace
