// Localizes the text of an interface label, including labels composed of several codes and literal pieces.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/di/Injectable.h"

namespace Engine {
class Label;
template <class T>
class TypeBuilder;
}  // namespace Engine

namespace Corvane::Common {

class LocalizationManager;

/// On a label. Its code is `_localizeCode`, or the label's authored text when that is empty. A code may join
/// pieces with '+': "LOC_NEW + \" - \" + LOC_GRATZ" is the text of LOC_NEW, the literal " - ", then the text
/// of LOC_GRATZ. The label refreshes at start and whenever the language changes.
class LocalizeLabel : public Engine::Component, public Engine::Injectable {
public:
    /// Authored: show the text in capitals.
    bool uppercaseMode = true;

    /// Sets the code and refreshes.
    void SetLocalizedText(const std::string& code);
    /// Refreshes the label (an empty result leaves it unchanged).
    void ChangeText();
    /// The composed text of the code, before upper-casing.
    std::string GetLocalizedText() const;
    /// The code (or composition) shown.
    const std::string& LocalizeCode() const { return _localizeCode; }

    void InjectFields(Engine::Injector& in) override;
    void Start() override;
    void OnDestroy() override;

    /// Declares the authored fields (reflection).
    static void Describe(Engine::TypeBuilder<LocalizeLabel>& t);

private:
    std::string _localizeCode;
    LocalizationManager* _localization = nullptr;
    Engine::Label* _tmText = nullptr;
    Engine::Subscription _languageChange;
};

}  // namespace Corvane::Common
