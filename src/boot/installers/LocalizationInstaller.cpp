/*
 * Prepares the data for localized text and starts the manager that uses it. Font names are
 * resolved to loaded fonts first, then fonts, languages and text table are bound as instances and
 * the manager is created with the default language. The instances point into this installer, which
 * must therefore outlive their users.
 */
#include "boot/installers/LocalizationInstaller.h"

#include "common/localization/LocalizationStorage.h"
#include "engine/data/Reflection.h"
#include "engine/di/Container.h"
#include "engine/text/FontLibrary.h"

BB_REFLECT(Corvane::LocalizationInstaller) {
    using L = Corvane::LocalizationInstaller;
    t.Base<Corvane::AssetInstaller>();
    t.Field("fonts", &L::fonts).Field("supportedLanguages", &L::supportedLanguages).Required();
    t.Field("localizationStorage", &L::localizationStorage).Required().Field("defaultLanguage", &L::defaultLanguage);
}

namespace Corvane {

void LocalizationInstaller::InstallBindings(Engine::Container& container) {
    // Emptied first so that a second install does not list the fonts twice; names the library
    // cannot resolve are left out.
    _fonts.fonts.clear();
    for (const std::string& name : fonts)
        if (auto font = Engine::FontLibrary::Get().GetFont(name)) _fonts.fonts.push_back(std::move(font));
    container.Bind<Common::LocalizationFonts>().FromInstance(&_fonts);
    container.Bind<std::vector<SupportedLanguage>>().FromInstance(&supportedLanguages);
    container.Bind<Common::LocalizationStorage>().FromInstance(localizationStorage.get());
    container.Bind<Common::LocalizationManager>().AsSingle().WithArguments(defaultLanguage).NonLazy();
}

}  // namespace Corvane
