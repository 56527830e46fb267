// The runtime configuration editor: a developer panel (Dear ImGui) over the reflection registry that browses
// the configuration records, follows sub-records and edits their fields in place while the game is frozen.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/data/Json.h"
#include "engine/data/Reflection.h"
#include "engine/di/Injectable.h"

namespace Corvane {
class OmbrixABManager;
struct OmbrixABConfigMap;
}  // namespace Corvane

namespace Corvane::Common {

class RuntimeConfigEditor;

/// One entry of the path of opened records.
struct Selection {
    std::string name;            ///< shown in the path
    Engine::RecordRef value;     ///< the record opened
};

/// A help text shown for a few seconds of real time.
class Tooltip {
public:
    /// Seconds a help text stays.
    static constexpr double displayTime = 3.0;
    /// A help text opened at real time `now`; the position is not used (help shows at a fixed place).
    Tooltip(std::string message, double now);
    /// True until displayTime seconds after it was opened.
    bool IsActive(double now) const { return now < _endTime; }
    /// Draws it in the help style at x 10, y 50, 300 x 100.
    void Draw() const;
    /// The text.
    const std::string& Text() const { return _text; }

private:
    double _endTime = 0.0;
    std::string _text;
};

namespace ConfigEditor {

/// Draws the editor of one kind of field.
class ITypeDrawer {
public:
    virtual ~ITypeDrawer() = default;
    /// True when this drawer edits fields like `field`.
    virtual bool IsSupporting(const Engine::FieldInfo& field) const = 0;
    /// Draws `field` of the record `obj` (name label first) and writes what the user changes.
    virtual void Draw(RuntimeConfigEditor& editor, const Engine::FieldInfo& field, const Engine::RecordRef& obj) = 0;
};

/// Flags: a button showing "True"/"False" that negates the value.
class BoolDrawer final : public ITypeDrawer {
public:
    bool IsSupporting(const Engine::FieldInfo& field) const override;
    void Draw(RuntimeConfigEditor& editor, const Engine::FieldInfo& field, const Engine::RecordRef& obj) override;
};
/// Whole and decimal numbers: a text field converted on entry.
class PrimitiveDrawer final : public ITypeDrawer {
public:
    bool IsSupporting(const Engine::FieldInfo& field) const override;
    void Draw(RuntimeConfigEditor& editor, const Engine::FieldInfo& field, const Engine::RecordRef& obj) override;
};
/// Nested records and sub-configurations: an "Edit" button that opens them.
class SerializableObjectDrawer final : public ITypeDrawer {
public:
    bool IsSupporting(const Engine::FieldInfo& field) const override;
    void Draw(RuntimeConfigEditor& editor, const Engine::FieldInfo& field, const Engine::RecordRef& obj) override;
};
/// 2-, 3- and 4-component vectors: one text field per component.
class VectorDrawer final : public ITypeDrawer {
public:
    bool IsSupporting(const Engine::FieldInfo& field) const override;
    void Draw(RuntimeConfigEditor& editor, const Engine::FieldInfo& field, const Engine::RecordRef& obj) override;
};
/// Enumerations: a button showing the value's name that steps to the next value (the last wraps to the first).
class EnumDrawer final : public ITypeDrawer {
public:
    bool IsSupporting(const Engine::FieldInfo& field) const override;
    void Draw(RuntimeConfigEditor& editor, const Engine::FieldInfo& field, const Engine::RecordRef& obj) override;
};
/// Texts: a text field.
class TextDrawer final : public ITypeDrawer {
public:
    bool IsSupporting(const Engine::FieldInfo& field) const override;
    void Draw(RuntimeConfigEditor& editor, const Engine::FieldInfo& field, const Engine::RecordRef& obj) override;
};
/// Lists: of records, one "Edit" button per element; of plain values, the list as JSON text.
class ListDrawer final : public ITypeDrawer {
public:
    bool IsSupporting(const Engine::FieldInfo& field) const override;
    void Draw(RuntimeConfigEditor& editor, const Engine::FieldInfo& field, const Engine::RecordRef& obj) override;
};

}  // namespace ConfigEditor

/// Scene component. The console command "ShowConfigEditor" shows the panel and freezes the game (time
/// scale 0); "Close" hides it and sets the time scale back to 1. The roots are the current GameConfig and
/// the other configurations of the A/B map; edits change the records in memory (never the files), so every
/// service reading the configuration afterwards sees them. "Revert" puts back the values the records had
/// when the panel was first shown.
class RuntimeConfigEditor : public Engine::Component, public Engine::Injectable {
public:
    /// Text size of the panel (points at the 500-unit reference size).
    int fontSize = 20;

    void InjectFields(Engine::Injector& in) override;
    void Inject() override;
    void Awake() override;
    void OnDestroy() override;

    /// The console command: shows the panel and freezes the game.
    void Show();
    /// Hides the panel and sets the time scale back to 1.
    void Close();
    /// True while the panel shows.
    bool IsDisplaying() const { return _isDisplaying; }
    /// The larger of screen width / 500 and screen height / 500.
    float ScaleFactor() const;

    /// Root records, named.
    const std::vector<Selection>& Roots() const { return _configFies; }
    /// Adds a root record (the component adds the configurations itself when injected).
    void AddRoot(std::string name, Engine::RecordRef record);
    /// The chain of opened records, bottom first.
    const std::vector<Selection>& Path() const { return _path; }
    /// True when `obj` is the record shown.
    bool IsSelected(const void* obj) const { return !_path.empty() && _path.back().value.object == obj; }
    /// Opens `obj` on top of the path.
    void Select(Engine::RecordRef obj, std::string name);
    /// Clears the path and opens root `index` (nothing when it is the one shown).
    void SelectRoot(size_t index);
    /// Closes the record on top of the path.
    void Back();

    /// Writes `text` into the number field `field` of `obj`: an empty text or one equal to the value's text
    /// changes nothing; one that does not convert to the field's type logs an error and changes nothing.
    /// True when the value changed.
    bool WriteNumberText(const Engine::RecordRef& obj, const Engine::FieldInfo& field, const std::string& text);
    /// Writes a JSON value into a field (through the field's own reader, which checks it); false with an
    /// error logged when it is refused.
    bool WriteJson(const Engine::RecordRef& obj, const Engine::FieldInfo& field, const Engine::Json& value);
    /// Negates a flag field.
    void ToggleBool(const Engine::RecordRef& obj, const Engine::FieldInfo& field);
    /// Steps an enum field to its next value, the last wrapping to the first.
    void NextEnumValue(const Engine::RecordRef& obj, const Engine::FieldInfo& field);
    /// Puts every root back to the values it had when the panel was first shown (records stay the same
    /// objects, so holders keep seeing them).
    void Revert();

    /// Shows a help text (replacing the one shown).
    void AddTip(Tooltip tip) { _tip = std::move(tip); }
    /// The help text shown, or null.
    const Tooltip* CurrentTip() const { return _tip ? &*_tip : nullptr; }
    /// Help texts by field name (authored content; fields without one get no "?" button).
    std::unordered_map<std::string, std::string> help;

    /// The panel's contents: close, path or root buttons, the record shown (ImGui calls; in a frame).
    void DrawContents();
    /// Per-field text buffer of the number and text fields (kept while the user types).
    std::string& EditBuffer(const Engine::RecordRef& obj, const Engine::FieldInfo& field);

private:
    void DrawClose();
    void DrawBreadCrubms();
    void DrawRootButtons();
    void DrawPath();
    void DrawSelectedObject();
    void DrawObject(const Engine::RecordRef& obj);
    void DrawField(const Engine::FieldInfo& field, const Engine::RecordRef& obj);
    void DrawTipButton(const Engine::FieldInfo& field);
    void FieldNotSupported(const Engine::FieldInfo& field);
    void DrawTip();
    void SetStyle();
    void DrawPanel();
    void Snapshot();
    double Now() const;

    OmbrixABManager* _abManager = nullptr;
    OmbrixABConfigMap* _configMap = nullptr;
    std::vector<Selection> _configFies;
    std::vector<std::unique_ptr<ConfigEditor::ITypeDrawer>> _drawers;
    bool _isDisplaying = false;
    std::vector<Selection> _path;
    std::optional<Tooltip> _tip;
    std::vector<Engine::Json> _authored;  ///< each root's values when the panel was first shown
    std::unordered_map<std::string, std::string> _buffers;
    Engine::Subscription _draw;
};

}  // namespace Corvane::Common
