// The localization service over a real store: the first-start language, supported languages, look-ups,
// composed labels, relabelling on a language change and the fallback faces of the fonts.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/localization/LocalizationManager.h"
#include "common/localization/LocalizationStorage.h"
#include "common/localization/LocalizeLabel.h"
#include "common/storage/PersistentStorage.h"
#include "engine/core/World.h"
#include "engine/di/Container.h"
#include "engine/text/Font.h"
#include "engine/text/FontLibrary.h"
#include "engine/ui/Label.h"
#include "game/common/TempDataDir.h"

namespace {

using namespace Corvane;
using Language = Common::LocalizationManager::Language;

// Texts not passed stay empty, as do the languages without a parameter, which lets a test ask for
// a missing translation.
Common::LocalizationElement Element(std::string code, std::string en, std::string ja = {}, std::string pl = {}) {
    Common::LocalizationElement e;
    e.code = std::move(code);
    e.textEN_US = std::move(en);
    e.textJA = std::move(ja);
    e.textPL = std::move(pl);
    return e;
}

/// A store in a fresh folder, a small table and a manager over them, built like the installer builds it.
struct Texts {
    // Declared first, so the folder exists before the container builds the store and is removed
    // after the container has gone.
    Common::Testing::TempDataDir dir;
    Engine::Container container{"Project"};
    Common::LocalizationStorage table;
    // The order here is that of the supported list, not the numbers of the languages. The second
    // field of the Japanese entry is the name under which its fallback face is looked up.
    std::vector<SupportedLanguage> languages{{Language::en_US, ""}, {Language::PL, ""}, {Language::JA, "ja"},
                                             {Language::PTBR, ""}};
    Common::LocalizationFonts fonts;

    Texts() {
        // The rows cover the awkward cases too: a repeated code, a row without a code, a code with
        // just an English text, and a line break written as a backslash and an n, which the
        // look-up has to turn into a real one.
        table.localizations = {Element("LOC_NEW", "New!", "新登場！", "Nowość!"),
                               Element("LOC_GRATZ", "Congrats", "おめでとう", "Gratulacje"),
                               Element("LOC_TWO_LINES", "first\\nsecond"),
                               Element("LOC_NEW", "a second row with the same code"),
                               Element("", "a row without a code"),
                               Element("LOC_ONLY_EN", "english only")};
    }

    /// Builds the manager on a device set to `deviceLanguage`, after `prepare` touched the store.
    Common::LocalizationManager& Start(const std::string& deviceLanguage,
                                       const std::function<void(Common::PersistentStorage&)>& prepare = {}) {
        // The store is built eagerly when the container starts, whereas the manager waits until it
        // is resolved. That gap is what lets a test edit the store first.
        container.Bind<Common::PersistentStorage>().AsSingle().NonLazy();
        // The table, the language list and the fonts are bound by address to members of this
        // struct, so a test may change them until the manager is resolved, and the struct must
        // stay in place.
        container.Bind<Common::LocalizationStorage>().FromInstance(&table);
        container.Bind<std::vector<SupportedLanguage>>().FromInstance(&languages);
        container.Bind<Common::LocalizationFonts>().FromInstance(&fonts);
        // The device language is set inside the factory, before the container passes the manager
        // on, so the first-start choice depends on the test and not on the machine it runs on.
        container.Bind<Common::LocalizationManager>().FromMethod([deviceLanguage](Engine::Container&) {
            auto manager = std::make_unique<Common::LocalizationManager>(Language::en_US);
            manager->systemLanguage = deviceLanguage;
            return manager;
        });
        container.Start();  // the manager is lazy: it starts on the store as `prepare` leaves it
        // This must come before the manager is resolved on the next line; afterwards the manager
        // would already have read, or written, the saved language.
        if (prepare) prepare(*container.Resolve<Common::PersistentStorage>());
        return *container.Resolve<Common::LocalizationManager>();
    }
    // Valid after Start, which creates the bindings; it gives the same store that the manager
    // uses, so tests can read what was saved.
    Common::PersistentStorage& Store() { return *container.Resolve<Common::PersistentStorage>(); }
};

TEST(Localization, FirstStartStoresTheDeviceLanguage) {
    struct Case {
        const char* device;
        int stored;
        Language current;
    };
    // The stored number is the language the device maps to, even if the game does not offer it.
    // German is stored as 2 while English is shown, so the saved value and the current language
    // can differ.
    const Case cases[] = {
        {"pt-BR", 5, Language::PTBR},                 // Portuguese is offered
        {"nl-NL", 12, Language::en_US},               // Dutch is not a language of the game: None, then default
        {"pl", 1, Language::PL},
        {"ja-JP", 9, Language::JA},
        {"de-DE", 2, Language::en_US},                // written in, but not in this list of supported languages
    };
    for (const Case& c : cases) {
        // A new fixture for each case means a new folder and an empty store, so each case really
        // is a first start.
        Texts texts;
        Common::LocalizationManager& manager = texts.Start(c.device);
        // The default of -1 is no language number, so a key that was never written cannot pass for
        // a stored choice.
        EXPECT_EQ(texts.Store().GetInt(Common::LocalizationManager::saveKey, -1), c.stored) << c.device;
        EXPECT_EQ(manager.CurrentLanguage(), c.current) << c.device;
    }
}

TEST(Localization, AStoredChoiceWinsAndUnsupportedOnesFallBack) {
    {
        Texts texts;
        // The saved 1 is Polish. It is written before the manager exists, so the Japanese device
        // language no longer matters.
        Common::LocalizationManager& manager =
            texts.Start("ja-JP", [](Common::PersistentStorage& s) { s.SetInt("crv.language.current", 1); });
        EXPECT_EQ(manager.CurrentLanguage(), Language::PL);
    }
    // Two kinds of bad value take the same route: real languages missing from the supported list,
    // and numbers outside the enumeration. Both end at the default given to the constructor, not
    // at the device's Japanese.
    for (int stored : {3, 11, 40, -2}) {  // French and Simplified Chinese are not offered; 40 and -2 are no language
        Texts texts;
        Common::LocalizationManager& manager =
            texts.Start("ja-JP", [stored](Common::PersistentStorage& s) { s.SetInt("crv.language.current", stored); });
        EXPECT_EQ(manager.ManualLanguage(), Language::en_US) << stored;
        EXPECT_EQ(manager.CurrentLanguage(), Language::en_US) << stored;
    }
}

TEST(Localization, LooksUpCodesWithLineBreaksDefaultsAndTheFirstDuplicate) {
    Texts texts;
    Common::LocalizationManager& manager = texts.Start("en-US");
    EXPECT_EQ(manager.GetLocalizedText("LOC_NEW"), "New!");  // the first row with the code wins
    EXPECT_EQ(manager.GetLocalizedText("LOC_NEW", Language::JA), "新登場！");
    EXPECT_EQ(manager.GetLocalizedText("LOC_TWO_LINES"), "first\nsecond");
    // An unknown code comes back with a visible marker instead of an empty text, unless the caller
    // supplies a default as on the next line.
    EXPECT_EQ(manager.GetLocalizedText("LOC_MISSING"), "[no code]LOC_MISSING");
    EXPECT_EQ(manager.GetLocalizedText("LOC_MISSING", std::string("fallback")), "fallback");
    EXPECT_EQ(manager.GetLocalizedText(""), "");
    // The row exists, so neither the marker nor the English text stands in for the missing
    // translation; callers have to handle an empty result.
    EXPECT_EQ(manager.GetLocalizedText("LOC_ONLY_EN", Language::JA), "");  // no text in that language
    // Tags come in table order, with the repeated code listed once and the row without a code
    // skipped.
    EXPECT_EQ(manager.Tags(), (std::vector<std::string>{"LOC_NEW", "LOC_GRATZ", "LOC_TWO_LINES", "LOC_ONLY_EN"}));
}

TEST(Localization, LanguageNamesTagsAndCommandLineCodes) {
    using M = Common::LocalizationManager;
    EXPECT_EQ(M::GetLanguageText(Language::ES), "ESPAŃOL");
    EXPECT_EQ(M::GetLanguageText(Language::ZHT), "中國傳統的");
    EXPECT_EQ(M::GetLanguageText(Language::None), "NONE");
    // Numbers past either end of the enumeration must give a name too, so the value has to be
    // checked before it can index anything.
    EXPECT_EQ(M::GetLanguageText(static_cast<Language>(42)), "NONE");
    EXPECT_EQ(M::GetLanguageText(static_cast<Language>(-1)), "NONE");
    // Hyphen and underscore both separate the parts, and an encoding suffix is ignored. Chinese
    // needs more than its first part: TW, HK and Hant select the traditional script, while CN or
    // no region selects the simplified one.
    const std::pair<const char*, Language> tags[] = {
        {"zh-CN", Language::ZHS}, {"zh", Language::ZHS},      {"zh_TW.UTF-8", Language::ZHT},
        {"zh-Hant", Language::ZHT}, {"zh-HK", Language::ZHT}, {"pt_PT", Language::PTBR},
        {"ko-KR", Language::KO},  {"ru", Language::RU},       {"it-IT", Language::IT},
        {"en-GB", Language::en_US}, {"sv-SE", Language::None}, {"", Language::None}};
    for (const auto& [tag, language] : tags) EXPECT_EQ(M::MapSystemLanguage(tag), language) << tag;
    // Command-line names match regardless of case and with or without a separator, so ptbr and
    // pt-BR agree. An unknown name gives no value, and None is refused as well, so a caller can
    // tell a bad argument from a choice.
    EXPECT_EQ(M::ParseLanguage("JA"), Language::JA);
    EXPECT_EQ(M::ParseLanguage("ptbr"), Language::PTBR);
    EXPECT_EQ(M::ParseLanguage("pt-BR"), Language::PTBR);
    EXPECT_EQ(M::ParseLanguage("en_US"), Language::en_US);
    EXPECT_EQ(M::ParseLanguage("klingon"), std::nullopt);
    EXPECT_EQ(M::ParseLanguage("None"), std::nullopt);
}

TEST(Localization, ARunLanguageIsShownButNotStored) {
    Texts texts;
    Common::LocalizationManager& manager = texts.Start("pl-PL");
    // The run language is static and is consulted at look-up time, so it affects a manager that
    // already exists.
    Common::LocalizationManager::SetRunLanguage(Language::JA);
    EXPECT_EQ(manager.GetLocalizedText("LOC_GRATZ"), "おめでとう");
    // The store still holds 1, the Polish saved at first start, so the override ends with the run.
    EXPECT_EQ(texts.Store().GetInt(Common::LocalizationManager::saveKey, -1), 1);
    // Clearing it also protects later tests in this process, which would otherwise all see
    // Japanese.
    Common::LocalizationManager::SetRunLanguage(std::nullopt);
    EXPECT_EQ(manager.GetLocalizedText("LOC_GRATZ"), "Gratulacje");
}

/// A label with a LocalizeLabel, injected by the manager's container.
struct LabelWorld : Texts {
    // As a member of the derived struct, the world is destroyed before the container that injected
    // its objects.
    Engine::World world;
    Engine::Label* label = nullptr;
    Common::LocalizeLabel* localize = nullptr;

    void AddLabel(const std::string& text, const std::string& code, bool uppercase) {
        // Components are added between BeginBuilding and FinishBuilding, so the label and its text
        // are in place before injection and start.
        Engine::GameObject& object = world.BeginBuilding("Label", nullptr);
        label = &object.AddComponent<Engine::Label>();
        label->text = text;
        localize = &object.AddComponent<Common::LocalizeLabel>();
        localize->uppercaseMode = uppercase;
        if (!code.empty()) localize->SetLocalizedText(code);  // before start: nothing is injected yet
        // The hook is passed by address, so it needs a named variable that lives through the call
        // below.
        const Engine::Scene::Injector inject = container.InjectionHook();
        world.FinishBuilding(object, &inject);
        // One frame lets the component start and fill in the label; before that the label still
        // shows its original text.
        world.Run(1, 1.0f / 60.0f);
    }
};

TEST(Localization, LabelsComposeCodesAndLiteralsAndFollowTheLanguage) {
    LabelWorld w;
    Common::LocalizationManager& manager = w.Start("pl-PL");
    // The code is a small expression: codes and quoted literals joined by plus signs. Codes are
    // looked up and literals copied, here giving two Polish words around a dash.
    w.AddLabel("", "LOC_NEW + \" - \" + LOC_GRATZ", true);
    EXPECT_EQ(w.localize->GetLocalizedText(), "Nowość! - Gratulacje");
    // Upper case is applied to the label alone; the localized text above keeps its case. The
    // conversion has to handle letters beyond ASCII, such as ś and ć.
    EXPECT_EQ(w.label->text, "NOWOŚĆ! - GRATULACJE");

    int raised = 0;
    auto counting = Common::LocalizationManager::OnLanguageChange.Subscribe([&] { ++raised; });
    // The call saves the language, raises the event once and updates the label before it returns;
    // no frame runs between it and the checks.
    manager.SetCurrentLanguage(Language::JA);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(w.label->text, "新登場！ - おめでとう");
    EXPECT_EQ(w.Store().GetInt(Common::LocalizationManager::saveKey, -1), 9);

    // A missing code shows itself; a code with no text in the language leaves the label as it was.
    w.localize->SetLocalizedText("LOC_ONLY_EN");
    // An empty result is not written to the label, so the previous Japanese text stays visible.
    EXPECT_EQ(w.label->text, "新登場！ - おめでとう");
    w.localize->SetLocalizedText("LOC_NOPE");
    // The marker passes through the same upper-case step as a normal text, hence the capitals in
    // it.
    EXPECT_EQ(w.label->text, "[NO CODE]LOC_NOPE");
}

TEST(Localization, ALabelWithoutCodeLocalizesItsOwnText) {
    LabelWorld w;
    w.Start("en-US");
    w.AddLabel("LOC_TWO_LINES", "", false);
    EXPECT_EQ(w.label->text, "first\nsecond");
    // The code is kept apart from the displayed text. Once the label has been overwritten, its own
    // text could no longer be used for another look-up.
    EXPECT_EQ(w.localize->LocalizeCode(), "LOC_TWO_LINES");
}

TEST(Localization, TheFontsTakeTheFallbackFaceOfTheLanguage) {
    Texts texts;
    auto font = Engine::FontLibrary::Get().GetFont("Bold");
    ASSERT_NE(font, nullptr) << "the interface fonts are missing";
    // The list has to be filled before Start, because the manager sets the fallback faces when it
    // is created there.
    texts.fonts.fonts = {font};
    Common::LocalizationManager& manager = texts.Start("ja-JP");
    ASSERT_EQ(font->Fallbacks().size(), 1u);
    EXPECT_EQ(font->Fallbacks()[0], Engine::FontLibrary::Get().NamedFace("ja"));
    EXPECT_NE(font->Resolve(U'語').face, nullptr);
    manager.SetCurrentLanguage(Language::PL);  // Latin script: the font's own faces draw it
    // Changing language replaces the fallback list instead of adding to it, so the Japanese face
    // is gone.
    EXPECT_TRUE(font->Fallbacks().empty());
    EXPECT_NE(font->Resolve(U'ą').face, nullptr);
    // The same character resolved a few lines earlier, which shows that its glyph came from the
    // fallback face and not from the font itself.
    EXPECT_EQ(font->Resolve(U'語').face, nullptr);
    manager.SetCurrentLanguage(Language::JA);
    // Still one face after switching away and back, so repeated changes do not pile up duplicates.
    EXPECT_EQ(font->Fallbacks().size(), 1u);
}

}  // namespace
