/*
 * Edits one line of UTF-8 text at its end. Activate takes the focus, Update then turns input into
 * Type, Backspace or Deactivate, and Refresh copies the state to the label, the placeholder and
 * the caret. Edits run Refresh before raising their event, so listeners find the label's text
 * already matching.
 */
#include "engine/ui/TextInput.h"

#include <cctype>
#include <cmath>

#include <SDL2/SDL.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/data/Reflection.h"
#include "engine/platform/Input.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UISystem.h"

BB_ENUM(Engine::ContentType, Standard, IntegerNumber, DecimalNumber, Alphanumeric);

BB_REFLECT(Engine::TextInput) {
    t.Base<Engine::Selectable>();
    t.Field("text", &Engine::TextInput::text);
    t.Field("textComponent", &Engine::TextInput::textComponent);
    t.Field("placeholder", &Engine::TextInput::placeholder);
    t.Field("characterLimit", &Engine::TextInput::characterLimit);
    t.Field("contentType", &Engine::TextInput::contentType);
}

namespace Engine {

void TextInput::Start() { Refresh(); }

void TextInput::OnDisable() {
    if (_focused) Deactivate();
    Selectable::OnDisable();
}

// `current` is the text built so far, which Type extends after each accepted character. In
// DecimalNumber mode, typing 1.2.3 into an empty field gives 1.23, because the second point finds
// one already there.
bool TextInput::Accepts(char32_t c, const std::u32string& current) const {
    if (c < 0x20 || c == 0x7F) return false;
    switch (contentType) {
        case ContentType::Standard: return true;
        // std::isalnum is defined just for unsigned char values and EOF, so the ASCII test must
        // come first; code points above 0x7F all pass.
        case ContentType::Alphanumeric: return (c < 0x80 && std::isalnum(static_cast<int>(c))) || c > 0x7F;
        case ContentType::IntegerNumber: return (c >= '0' && c <= '9') || (c == '-' && current.empty());
        case ContentType::DecimalNumber:
            return (c >= '0' && c <= '9') || (c == '-' && current.empty()) ||
                   (c == '.' && current.find(U'.') == std::u32string::npos);
    }
    return false;
}

void TextInput::Type(const std::string& utf8) {
    std::u32string current = Utf8::Decode(text);
    const size_t before = current.size();
    for (char32_t c : Utf8::Decode(utf8)) {
        // The limit counts code points, not bytes, and rejected characters use none of it: with a
        // limit of 3, typing cd after ab leaves abc.
        if (characterLimit > 0 && static_cast<int>(current.size()) >= characterLimit) break;
        if (Accepts(c, current)) current.push_back(c);
    }
    if (current.size() == before) return;
    text = Utf8::Encode(current);
    Refresh();
    onValueChanged.Raise(text);
}

void TextInput::Backspace() {
    if (text.empty()) return;
    text.erase(Utf8::PreviousBoundary(text, text.size()));
    Refresh();
    onValueChanged.Raise(text);
}

// Bypasses Accepts and characterLimit. The equality check also stops a listener that sets the same
// value again from recursing.
void TextInput::SetText(const std::string& value) {
    if (value == text) return;
    text = value;
    Refresh();
    onValueChanged.Raise(text);
}

void TextInput::Activate() {
    if (_focused || !IsInteractable()) return;
    _focused = true;
    if (UISystem* ui = UISystem::Find(GetWorld())) ui->SetSelected(&GetGameObject());
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_StartTextInput();
    Refresh();
}

// Clearing _focused first makes a nested call, for example from an onEndEdit listener, return at
// once.
void TextInput::Deactivate() {
    if (!_focused) return;
    _focused = false;
    if (UISystem* ui = UISystem::Find(GetWorld()); ui && ui->GetSelected() == &GetGameObject()) ui->SetSelected(nullptr);
    // Desktop keeps text input on for the developer console; phones hide their keyboard.
    if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_HasScreenKeyboardSupport()) SDL_StopTextInput();
    Refresh();
    onEndEdit.Raise(text);
}

void TextInput::OnPointerClick(PointerEventData&) { Activate(); }

void TextInput::Update() {
    if (!_focused) return;
    // A press anywhere outside the field ends the edit.
    if (UISystem* ui = UISystem::Find(GetWorld()))
        for (const Touch& t : Input::Touches()) {
            if (t.phase != TouchPhase::Began) continue;
            const auto hits = ui->RaycastAll(GetWorld(), t.position);
            // Just the front hit counts, and its parents are walked so that a press on a child of
            // the field is inside. No hit means outside.
            bool inside = false;
            if (!hits.empty())
                for (GameObject* o = &hits.front().graphic->GetGameObject(); o && !inside; o = o->GetParent())
                    inside = o == &GetGameObject();
            if (!inside) {
                Deactivate();
                return;
            }
        }
    // Text goes in before the end keys are checked, so characters arriving in the same frame as
    // Return reach onEndEdit.
    if (!Input::InputString().empty()) Type(Input::InputString());
    if (Input::GetKeyDown(SDLK_BACKSPACE)) Backspace();
    if (Input::GetKeyDown(SDLK_RETURN) || Input::GetKeyDown(SDLK_KP_ENTER) || Input::GetKeyDown(SDLK_ESCAPE)) {
        Deactivate();
        return;
    }
    if (_caret) {
        const double t = GetWorld().GetTime().unscaledTime;
        // Visible for the first 0.55 of each second: 12.3 gives 0.3 and shows it, 12.7 gives 0.7
        // and hides it.
        _caret->SetEnabled(std::fmod(t, 1.0) < 0.55);
    }
}

void TextInput::Refresh() {
    if (textComponent) {
        textComponent->text = text;
        textComponent->richText = false;
    }
    if (placeholder) placeholder->SetEnabled(text.empty() && !_focused);
    if (!textComponent) return;
    // The caret is made on the first focus as a child of the label, then switched on and off.
    if (!_caret && _focused) {
        GameObject& go = GetWorld().CreateGameObject("Caret", &textComponent->GetGameObject());
        auto& rt = go.AddComponent<RectTransform>();
        rt.anchorMin = rt.anchorMax = {0.0f, 0.5f};
        rt.pivot = {0.0f, 0.5f};
        _caret = &go.AddComponent<Image>();
        _caret->raycastTarget = false;
    }
    if (!_caret) return;
    _caret->GetGameObject().SetActive(_focused);
    if (!_focused) return;
    // The caret sits after the last drawn character (or where the first one would go).
    const TextLayout& l = textComponent->GetLayout();
    const glm::vec2 size = textComponent->GetRectTransform().Size();
    float x = 0.0f;
    if (!l.quads.empty()) {
        for (const TextQuad& q : l.quads) x = std::max(x, q.max.x);
        x += textComponent->fontSize * 0.05f;
    } else {
        // Relies on alignments being numbered in rows of left, centre, right: value 4 gives column
        // 1, so a label 200 wide puts the caret at 100.
        const int col = static_cast<int>(textComponent->alignment) % 3;
        x = col == 0 ? 0.0f : col == 1 ? size.x * 0.5f : size.x;
    }
    _caret->color = textComponent->color;
    auto& rt = _caret->GetRectTransform();
    rt.sizeDelta = {std::max(2.0f, textComponent->fontSize * 0.08f), textComponent->fontSize * 1.1f};
    rt.anchoredPosition = {x, 0.0f};
    rt.ForceUpdate();
}

}  // namespace Engine
