// A one-line text field: a tap focuses it, typed text (the platform's text input, the phone keyboard) is
// appended at the caret, Return or a tap elsewhere ends the edit.
#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace Engine {

class Image;
class Label;

/// What a text field accepts.
enum class ContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric };

/// A text field.
class TextInput : public Selectable, public IPointerClickHandler {
public:
    /// The text.
    std::string text;
    /// Label that shows the text.
    Label* textComponent = nullptr;
    /// Label shown while the field is empty and not being edited.
    Label* placeholder = nullptr;
    /// Most characters accepted (0 = no limit).
    int characterLimit = 0;
    /// What may be typed.
    ContentType contentType = ContentType::Standard;
    /// Raised after every change while editing.
    Event<const std::string&> onValueChanged;
    /// Raised once when an edit ends (Return, Escape, a tap elsewhere, or Deactivate).
    Event<const std::string&> onEndEdit;

    /// True while the field is being edited.
    bool IsFocused() const { return _focused; }
    /// Starts editing (shows the caret and the phone keyboard).
    void Activate();
    /// Ends editing and raises onEndEdit.
    void Deactivate();
    /// Replaces the text (raises onValueChanged when it changed).
    void SetText(const std::string& value);
    /// Types `utf8` at the caret as the keyboard would (filtered by content type and limit).
    void Type(const std::string& utf8);
    /// Removes the character before the caret.
    void Backspace();

    /// Touch handler, called by UISystem.
    void OnPointerClick(PointerEventData& e) override;
    /// Engine hook: shows the authored initial state.
    void Start() override;
    /// Engine hook: per-frame work.
    void Update() override;
    /// Engine hook: stops taking part (unregisters, drops presses and edits).
    void OnDisable() override;

private:
    void Refresh();
    bool Accepts(char32_t c, const std::u32string& current) const;
    bool _focused = false;
    Image* _caret = nullptr;
};

}  // namespace Engine
