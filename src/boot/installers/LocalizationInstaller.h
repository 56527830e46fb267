// Bindings of the texts: the interface fonts, the languages offered, the text table and the manager.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "boot/installers/AssetInstaller.h"
#include "common/localization/LocalizationManager.h"

namespace Corvane {

namespace Common {
struct LocalizationStorage;
}

/// Shared by every scene (project context).
class LocalizationInstaller : public AssetInstaller {
public:
    /// Names of the interface fonts whose fallback faces follow the language ("Bold", "Regular").
    std::vector<std::string> fonts;
    /// The languages offered and the face each script needs.
    std::vector<SupportedLanguage> supportedLanguages;
    /// The text table.
    std::shared_ptr<Common::LocalizationStorage> localizationStorage;
    /// The language shown when neither the device's nor the stored one is offered.
    Common::LocalizationManager::Language defaultLanguage = Common::LocalizationManager::Language::en_US;

    void InstallBindings(Engine::Container& container) override;

private:
    Common::LocalizationFonts _fonts;
};

}  // namespace Corvane
