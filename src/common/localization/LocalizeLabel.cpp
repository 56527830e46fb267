/*
 * Keeps a label's text in step with the current language. Start fills the label and then
 * subscribes to the language event; each change resolves the stored code expression again and
 * writes the result to the Label component found on the same game object.
 */
#include "common/localization/LocalizeLabel.h"

#include "common/localization/LocalizationManager.h"
#include "engine/core/GameObject.h"
#include "engine/data/Reflection.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Label.h"

BB_REFLECT(Corvane::Common::LocalizeLabel) { Corvane::Common::LocalizeLabel::Describe(t); }

namespace Corvane::Common {

namespace {
std::string TrimBlanks(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    const size_t last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}
}  // namespace

void LocalizeLabel::Describe(Engine::TypeBuilder<LocalizeLabel>& t) {
    t.Field("uppercaseMode", &LocalizeLabel::uppercaseMode).Field("localizeCode", &LocalizeLabel::_localizeCode);
}

void LocalizeLabel::InjectFields(Engine::Injector& in) { in.Get(_localization); }

void LocalizeLabel::Start() {
    ChangeText();
    // The callback captures this, so OnDestroy has to drop the subscription before the component
    // goes away.
    _languageChange = LocalizationManager::OnLanguageChange.Subscribe([this] { ChangeText(); });
}

void LocalizeLabel::OnDestroy() { _languageChange.Reset(); }

void LocalizeLabel::SetLocalizedText(const std::string& code) {
    _localizeCode = code;
    ChangeText();
}

void LocalizeLabel::ChangeText() {
    if (!_tmText) _tmText = GetGameObject().GetComponent<Engine::Label>();
    if (!_tmText) return;
    // With no code set, the label's own text is taken as the code. It must be read before SetText
    // below replaces it with the translation, and later calls reuse the saved code.
    if (_localizeCode.empty()) _localizeCode = _tmText->text;
    std::string text = GetLocalizedText();
    // An empty result leaves the label showing what it had.
    if (text.empty()) return;
    _tmText->SetText(uppercaseMode ? Engine::Utf8::ToUpper(text) : std::move(text));
}

// Joins pieces separated by '+', where a piece containing a quote is literal text and any other is
// a code. LOC_A + ": " + LOC_B gives the text of LOC_A, a colon and a space, then the text of
// LOC_B. Blanks around a piece are trimmed, but those inside the quotes stay.
std::string LocalizeLabel::GetLocalizedText() const {
    std::string out;
    size_t start = 0;
    while (start <= _localizeCode.size()) {
        size_t plus = _localizeCode.find('+', start);
        if (plus == std::string::npos) plus = _localizeCode.size();
        const std::string piece = TrimBlanks(_localizeCode.substr(start, plus - start));
        if (piece.find('"') != std::string::npos) {
            const size_t first = piece.find_first_not_of('"');
            if (first != std::string::npos) out += piece.substr(first, piece.find_last_not_of('"') - first + 1);
        } else if (_localization) {
            out += _localization->GetLocalizedText(piece);
        }
        // After the last piece plus equals the size, so start moves past it and the loop ends.
        start = plus + 1;
    }
    return out;
}

}  // namespace Corvane::Common
