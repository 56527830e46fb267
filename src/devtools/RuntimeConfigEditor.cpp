/*
 * Draws a panel over reflected records and edits their fields in memory. Roots come in through
 * AddRoot, Show freezes time and opens the first one, and on later GUI frames DrawPanel draws the
 * record on top of `_path`. Each field goes to the first drawer that supports it, and the drawers
 * send changes back through WriteJson or open nested records through Select. Snapshot has to run
 * before the first write, because Revert restores from the values it captured. Half-typed text
 * lives in `_buffers` between frames, apart from the records themselves.
 */
#include "devtools/RuntimeConfigEditor.h"

#include <imgui.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/devgui/Console.h"
#include "engine/devgui/DevGui.h"
#include "engine/render/Screen.h"
#include "game/OmbrixABManager.h"
#include "game/config/GameConfig.h"

BB_REFLECT(Corvane::Common::RuntimeConfigEditor) { t.Field("fontSize", &Corvane::Common::RuntimeConfigEditor::fontSize); }

namespace Corvane::Common {

namespace {

// Awake registers and OnDestroy unregisters under these same constants, so the two stay in step.
constexpr const char* kShowCommand = "ShowConfigEditor";
constexpr const char* kCloseCommand = "CloseConfigEditor";
constexpr const char* kRevertCommand = "RevertConfigEditor";

/// A number's text as the editor shows it (floats in their shortest exact form).
std::string EditorNumberText(const Engine::FieldInfo& field, const Engine::Json& value) {
    // Narrowing to float before printing gives the shortest text that reads back to the same
    // float. For example 0.1f shows as "0.1", while the same value widened to double would print
    // as 0.10000000149011612.
    if (field.typeName == "float" && value.is_number()) {
        char buffer[32];
        const auto r = std::to_chars(buffer, buffer + sizeof buffer, value.get<float>());
        // to_chars writes no terminator, so the length comes from r.ptr.
        return std::string(buffer, r.ptr);
    }
    return value.is_string() ? value.get<std::string>() : value.dump();
}

/// Converts an edited text to the JSON number of the field's type; false when it is not one.
bool EditorParseNumber(const Engine::FieldInfo& field, const std::string& text, Engine::Json& out) {
    if (field.typeName == "int") {
        long long v = 0;
        const auto r = std::from_chars(text.data(), text.data() + text.size(), v);
        // The whole text must be consumed: "12abc" and "1.5" both stop early and are refused.
        // Empty text, a leading "+" or space, and values beyond long long fail as well.
        if (r.ec != std::errc() || r.ptr != text.data() + text.size()) return false;
        out = v;
        return true;
    }
    // Decimal numbers in the C locale, so "0.5" reads the same on every device.
    double v = 0.0;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), v);
    // from_chars accepts "inf" and "nan", which JSON numbers cannot express, so the finite check
    // turns them away.
    if (r.ec != std::errc() || r.ptr != text.data() + text.size() || !std::isfinite(v)) return false;
    out = v;
    return true;
}

// Used by VectorDrawer to claim these types and by SerializableObjectDrawer to decline them, so a
// type added here moves from one to the other.
bool EditorIsVector(const std::string& typeName) {
    return typeName == "vec2" || typeName == "vec3" || typeName == "vec4" || typeName == "ivec2" || typeName == "ivec3";
}

/// Puts a record back to the values of `values`, in place: nested records and list elements are restored
/// inside the objects that hold them, so holders keep their pointers.
void EditorRestore(const Engine::RecordRef& obj, const Engine::Json& values) {
    if (!obj.object || !obj.type || !values.is_object()) return;
    for (const Engine::FieldInfo& f : obj.type->Fields()) {
        // Fields absent from the captured values keep what they hold now.
        const auto it = values.find(f.name);
        if (it == values.end()) continue;
        const size_t n = f.count ? f.count(obj.object) : 0;
        const Engine::RecordRef nested = f.record ? f.record(obj.object, 0) : Engine::RecordRef{};
        // A single nested record reports a count of 0 and is restored by recursion, which leaves
        // the nested object at its address.
        if (nested.object && n == 0 && it->is_object()) {
            EditorRestore(nested, *it);
            continue;
        }
        // Elements are restored one by one only if the list still has its captured length. With 3
        // captured and 3 present each is restored in place; with 3 captured and 2 present the
        // whole field goes through SetField below.
        if (nested.object && n > 0 && it->is_array() && it->size() == n) {
            for (size_t i = 0; i < n; ++i) EditorRestore(f.record(obj.object, i), (*it)[i]);
            continue;
        }
        obj.type->SetField(obj.object, f.name, *it);
    }
}

/// The field's name as a label, then the editor on the same line.
void EditorFieldLabel(const Engine::FieldInfo& field) {
    ImGui::TextUnformatted(field.name.c_str());
    // The column offset is a multiple of the font size, so the editors stay aligned when the text
    // is scaled.
    ImGui::SameLine(ImGui::GetFontSize() * 11.0f);
}

/// A one-line text field over `buffer`; true when the user finished an edit (enter or leaving the field).
bool EditorTextField(const char* id, std::string& buffer) {
    // At most 255 bytes plus the terminator pass through this field.
    char text[256];
    std::snprintf(text, sizeof text, "%s", buffer.c_str());
    ImGui::SetNextItemWidth(ImGui::GetFontSize() * 8.0f);
    const bool entered = ImGui::InputText(id, text, sizeof text, ImGuiInputTextFlags_EnterReturnsTrue);
    // Copied back on every call, not just when an edit ends, so the caller's buffer carries
    // unfinished typing into the next frame.
    buffer = text;
    // IsItemDeactivatedAfterEdit asks about the item drawn last, so no other widget may come
    // between InputText and this line.
    return entered || ImGui::IsItemDeactivatedAfterEdit();
}

}  // namespace

// ---------------------------------------------------------------- tooltip

Tooltip::Tooltip(std::string message, double now) : _endTime(now + displayTime), _text(std::move(message)) {}

// The window takes no input, so clicks reach whatever lies under the help text. The text is passed
// through "%s" so that a percent sign in it is not read as a format.
void Tooltip::Draw() const {
    ImGui::SetNextWindowPos(ImVec2(10.0f, 50.0f));
    ImGui::SetNextWindowSize(ImVec2(300.0f, 100.0f));
    ImGui::Begin("##tooltip", nullptr, ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoInputs);
    ImGui::TextWrapped("%s", _text.c_str());
    ImGui::End();
}

// ---------------------------------------------------------------- drawers

namespace ConfigEditor {

bool BoolDrawer::IsSupporting(const Engine::FieldInfo& field) const { return field.typeName == "bool"; }

void BoolDrawer::Draw(RuntimeConfigEditor& editor, const Engine::FieldInfo& field, const Engine::RecordRef& obj) {
    EditorFieldLabel(field);
    const bool value = field.write(obj.object).get<bool>();
    if (ImGui::Button(value ? "True" : "False")) editor.ToggleBool(obj, field);
}

bool PrimitiveDrawer::IsSupporting(const Engine::FieldInfo& field) const {
    return field.typeName == "int" || field.typeName == "float";
}

void PrimitiveDrawer::Draw(RuntimeConfigEditor& editor, const Engine::FieldInfo& field, const Engine::RecordRef& obj) {
    EditorFieldLabel(field);
    std::string& buffer = editor.EditBuffer(obj, field);
    // While no widget is active the buffer follows the record, so changes made elsewhere show up
    // at once. While one is active the typed text is left alone, except that an empty buffer is
    // filled from the value.
    if (!ImGui::IsAnyItemActive() || buffer.empty()) buffer = EditorNumberText(field, field.write(obj.object));
    if (EditorTextField("##value", buffer)) {
        editor.WriteNumberText(obj, field, buffer);
        // Emptying the buffer makes the next frame reload it from the record, so refused text such
        // as "abc" gives way to the real value.
        buffer.clear();
    }
}

// Accepts what can be opened as one record: fields with both accessors that are assets or not
// editable directly. Lists, enums and vectors are left to their own drawers. A map matches none of
// the drawers and ends up as "Type not supported".
bool SerializableObjectDrawer::IsSupporting(const Engine::FieldInfo& field) const {
    return field.count && field.record && field.typeName.rfind("list<", 0) != 0 && field.typeName.rfind("map<", 0) != 0 &&
           field.typeName != "enum" && !EditorIsVector(field.typeName) &&
           (field.typeName.rfind("asset<", 0) == 0 || !field.editable);
}

void SerializableObjectDrawer::Draw(RuntimeConfigEditor& editor, const Engine::FieldInfo& field, const Engine::RecordRef& obj) {
    EditorFieldLabel(field);
    const Engine::RecordRef nested = field.record(obj.object, 0);
    // A reference that points to no record has nothing to open, so it gets a text in place of the
    // button.
    if (!nested.object) {
        ImGui::TextDisabled("none");
        return;
    }
    if (ImGui::Button("Edit")) editor.Select(nested, field.name);
}

bool VectorDrawer::IsSupporting(const Engine::FieldInfo& field) const { return EditorIsVector(field.typeName); }

void VectorDrawer::Draw(RuntimeConfigEditor& editor, const Engine::FieldInfo& field, const Engine::RecordRef& obj) {
    EditorFieldLabel(field);
    static const char* names[] = {"x", "y", "z", "w"};
    Engine::Json value = field.write(obj.object);
    if (!value.is_array()) return;
    // The limit of 4 matches the size of `names`.
    for (size_t i = 0; i < value.size() && i < 4; ++i) {
        if (i) ImGui::SameLine();
        ImGui::TextUnformatted(names[i]);
        ImGui::SameLine();
        // The component fields all use the id "##c", so the index is what tells them apart.
        ImGui::PushID(static_cast<int>(i));
        char text[32];
        const auto r = std::to_chars(text, text + sizeof text, value[i].get<float>());
        std::string buffer(text, r.ptr);
        if (EditorTextField("##c", buffer)) {
            Engine::Json component;
            Engine::FieldInfo asFloat;
            // A component has no FieldInfo of its own, so this temporary one picks the parser:
            // "ivec2" starts with 'i' and takes whole numbers, "vec3" takes decimals.
            asFloat.typeName = field.typeName[0] == 'i' ? "int" : "float";
            if (EditorParseNumber(asFloat, buffer, component)) {
                // SetField replaces a field as a whole, so the edited component goes into the full
                // array first. If the write is refused, `value` is discarded and the next frame
                // reads the record again.
                value[i] = component;
                editor.WriteJson(obj, field, value);
            } else {
                Engine::Log::Error("config editor: '" + buffer + "' is not a number for " + field.name + "." + names[i]);
            }
        }
        ImGui::PopID();
    }
}

bool EnumDrawer::IsSupporting(const Engine::FieldInfo& field) const { return field.typeName == "enum"; }

void EnumDrawer::Draw(RuntimeConfigEditor& editor, const Engine::FieldInfo& field, const Engine::RecordRef& obj) {
    EditorFieldLabel(field);
    const Engine::Json value = field.write(obj.object);
    // The temporary strings behind c_str() live until the end of the condition, which is long
    // enough for Button to use them.
    if (ImGui::Button(value.is_string() ? value.get<std::string>().c_str() : value.dump().c_str())) editor.NextEnumValue(obj, field);
}

bool TextDrawer::IsSupporting(const Engine::FieldInfo& field) const { return field.typeName == "string"; }

void TextDrawer::Draw(RuntimeConfigEditor& editor, const Engine::FieldInfo& field, const Engine::RecordRef& obj) {
    EditorFieldLabel(field);
    std::string& buffer = editor.EditBuffer(obj, field);
    // Unlike the number drawer, an empty buffer is not refilled during typing, since an empty
    // string is a valid value here.
    if (!ImGui::IsAnyItemActive()) buffer = field.write(obj.object).get<std::string>();
    if (EditorTextField("##text", buffer)) editor.WriteJson(obj, field, buffer);
}

bool ListDrawer::IsSupporting(const Engine::FieldInfo& field) const { return field.typeName.rfind("list<", 0) == 0; }

void ListDrawer::Draw(RuntimeConfigEditor& editor, const Engine::FieldInfo& field, const Engine::RecordRef& obj) {
    EditorFieldLabel(field);
    const size_t n = field.count ? field.count(obj.object) : 0;
    // An empty list has no element to test, so it falls through to the JSON text field even if its
    // elements would be records.
    if (n > 0 && field.record(obj.object, 0).object) {
        // A list of records: each element opens like a sub-record.
        for (size_t i = 0; i < n; ++i) {
            // Six buttons to a row: elements 0 to 5 share the label's line, and element 6 starts
            // the next one.
            if (i % 6) ImGui::SameLine();
            ImGui::PushID(static_cast<int>(i));
            const std::string label = "[" + std::to_string(i) + "]";
            if (ImGui::SmallButton(label.c_str())) editor.Select(field.record(obj.object, i), field.name + label);
            ImGui::PopID();
        }
        return;
    }
    std::string& buffer = editor.EditBuffer(obj, field);
    if (!ImGui::IsAnyItemActive()) buffer = field.write(obj.object).dump();
    if (EditorTextField("##list", buffer)) {
        // Json::parse throws on malformed text. Catching it here keeps a typing mistake from
        // leaving the draw callback, and the field keeps its value.
        try {
            editor.WriteJson(obj, field, Engine::Json::parse(buffer));
        } catch (const std::exception& e) {
            Engine::Log::Error("config editor: " + field.name + " takes a JSON list: " + e.what());
        }
    }
}

}  // namespace ConfigEditor

// ---------------------------------------------------------------- editor

void RuntimeConfigEditor::InjectFields(Engine::Injector& in) {
    // Both are optional, so Inject has to cope with either being null.
    in.Optional(_abManager);
    in.Optional(_configMap);
}

// DrawField takes the first drawer that accepts a field, so the order of these lines is the order
// of precedence. The panel callback is added only when the world has a DevGui; the console
// commands are registered regardless.
void RuntimeConfigEditor::Awake() {
    _drawers.push_back(std::make_unique<ConfigEditor::BoolDrawer>());
    _drawers.push_back(std::make_unique<ConfigEditor::PrimitiveDrawer>());
    _drawers.push_back(std::make_unique<ConfigEditor::SerializableObjectDrawer>());
    _drawers.push_back(std::make_unique<ConfigEditor::VectorDrawer>());
    _drawers.push_back(std::make_unique<ConfigEditor::EnumDrawer>());
    _drawers.push_back(std::make_unique<ConfigEditor::TextDrawer>());
    _drawers.push_back(std::make_unique<ConfigEditor::ListDrawer>());
    Engine::Console& console = Engine::Console::Main();
    console.Add(kShowCommand, [this] { Show(); }, {}, "shows the configuration editor (the game freezes)");
    console.Add(kCloseCommand, [this] { Close(); }, {}, "closes the configuration editor");
    console.Add(kRevertCommand, [this] { Revert(); }, {}, "puts the configuration back as it was when the editor first showed");
    if (Engine::DevGui* gui = Engine::DevGui::Find(GetWorld())) _draw = gui->AddDrawCallback([this] { DrawPanel(); });
}

// Adds the configuration in play first, which makes it root 0, the one Show opens by default. If
// GameConfig has no reflection data there are no roots, and the panel shows only its buttons.
void RuntimeConfigEditor::Inject() {
    const Engine::TypeInfo* type = Engine::Reflection::Of<GameConfig>();
    if (!type) return;
    const std::shared_ptr<GameConfig> current = _abManager ? _abManager->GetCurrentConfig() : nullptr;
    // The root holds the raw pointer from get(), not a share in ownership, so the configuration
    // must be kept alive by its other holders.
    if (current) AddRoot("GameConfig (" + _abManager->CurrentTestName() + ")", {current.get(), type});
    if (_configMap)
        for (const ABTestConfigData& entry : _configMap->configs)
            if (entry.config && entry.config != current) AddRoot(entry.name, {entry.config.get(), type});
}

// The commands and the draw callback capture `this`, so they must be gone before the component is.
// Closing an open panel also restores the time scale, which would otherwise stay at 0 with no
// editor left to reset it.
void RuntimeConfigEditor::OnDestroy() {
    _draw = {};
    Engine::Console& console = Engine::Console::Main();
    for (const char* name : {kShowCommand, kCloseCommand, kRevertCommand}) console.Unregister(name);
    if (_isDisplaying) Close();
}

// Dropping records without an object or type here lets Snapshot and the drawing code dereference
// both without checking.
void RuntimeConfigEditor::AddRoot(std::string name, Engine::RecordRef record) {
    if (record.object && record.type) _configFies.push_back(Selection{std::move(name), record});
}

void RuntimeConfigEditor::Show() {
    Snapshot();
    _isDisplaying = true;
    GetWorld().GetTime().timeScale = 0.0f;
    // A path left from an earlier showing is kept, so the panel reopens on the record it was
    // closed on.
    if (_path.empty() && !_configFies.empty()) SelectRoot(0);
}

void RuntimeConfigEditor::Close() {
    _isDisplaying = false;
    GetWorld().GetTime().timeScale = 1.0f;
}

// A 1000 x 2000 screen gives max(2, 4) = 4.
float RuntimeConfigEditor::ScaleFactor() const {
    return std::max(static_cast<float>(Engine::Screen::Width()) / 500.0f, static_cast<float>(Engine::Screen::Height()) / 500.0f);
}

// Real time, because game time stands still while the panel is open and a help text measured by it
// would not expire.
double RuntimeConfigEditor::Now() const { return GetWorld().GetTime().realtimeSinceStartup; }

void RuntimeConfigEditor::Snapshot() {
    // Equal sizes are the only sign that the capture has been made, so the roots belong in place
    // before the first Show or write.
    if (_authored.size() == _configFies.size()) return;  // the values as authored: taken once
    _authored.clear();
    for (const Selection& root : _configFies) _authored.push_back(root.value.type->WriteFields(root.value.object));
}

void RuntimeConfigEditor::Revert() {
    if (_authored.size() != _configFies.size()) return;  // nothing edited yet
    for (size_t i = 0; i < _configFies.size(); ++i) EditorRestore(_configFies[i].value, _authored[i]);
    // Drops text typed before the revert, so the number and text fields reload from the restored
    // values.
    _buffers.clear();
}

// Applies the same filter as AddRoot, so entries of `_path` have an object and a type.
void RuntimeConfigEditor::Select(Engine::RecordRef obj, std::string name) {
    if (obj.object && obj.type) _path.push_back(Selection{std::move(name), obj});
}

void RuntimeConfigEditor::SelectRoot(size_t index) {
    // Compares the path length as well as the object: with a sub-record open on top of this root,
    // the call still returns to the root.
    if (index >= _configFies.size() || (_path.size() == 1 && IsSelected(_configFies[index].value.object))) return;
    _path.clear();
    Select(_configFies[index].value, _configFies[index].name);
}

void RuntimeConfigEditor::Back() {
    if (!_path.empty()) _path.pop_back();
}

// The key joins the record's address and the field name, so equally named fields of two records
// have separate buffers. A missing entry is created empty. The reference survives later insertions
// but not the clear in Revert.
std::string& RuntimeConfigEditor::EditBuffer(const Engine::RecordRef& obj, const Engine::FieldInfo& field) {
    char key[64];
    std::snprintf(key, sizeof key, "%p/", obj.object);
    return _buffers[key + field.name];
}

bool RuntimeConfigEditor::WriteJson(const Engine::RecordRef& obj, const Engine::FieldInfo& field, const Engine::Json& value) {
    // Captured before the write, so Revert also covers edits made by a caller that never showed
    // the panel.
    Snapshot();
    std::string error;
    if (!obj.type->SetField(obj.object, field.name, value, &error)) {
        Engine::Log::Error("config editor: " + field.name + ": " + error);
        return false;
    }
    return true;
}

bool RuntimeConfigEditor::WriteNumberText(const Engine::RecordRef& obj, const Engine::FieldInfo& field, const std::string& text) {
    // Leaving a field with its text unchanged ends here, so it causes neither a write nor an
    // error.
    if (text.empty() || text == EditorNumberText(field, field.write(obj.object))) return false;
    Engine::Json value;
    if (!EditorParseNumber(field, text, value)) {
        Engine::Log::Error("config editor: '" + text + "' is not " + (field.typeName == "int" ? "a whole number" : "a number") +
                           " for " + field.name);
        return false;
    }
    return WriteJson(obj, field, value);
}

void RuntimeConfigEditor::ToggleBool(const Engine::RecordRef& obj, const Engine::FieldInfo& field) {
    WriteJson(obj, field, !field.write(obj.object).get<bool>());
}

void RuntimeConfigEditor::NextEnumValue(const Engine::RecordRef& obj, const Engine::FieldInfo& field) {
    const std::vector<std::string> names = field.enumNames ? field.enumNames() : std::vector<std::string>{};
    // Without this, an enum that lists no names would reach names[0] on an empty vector.
    if (names.empty()) return;
    const Engine::Json value = field.write(obj.object);
    auto it = value.is_string() ? std::find(names.begin(), names.end(), value.get<std::string>()) : names.end();
    // With three names, index 2 steps to (2 + 1) % 3 = 0. A value missing from the list also goes
    // to the first name.
    const size_t next = it == names.end() ? 0 : (static_cast<size_t>(it - names.begin()) + 1) % names.size();
    WriteJson(obj, field, names[next]);
}

// ---------------------------------------------------------------- drawing

void RuntimeConfigEditor::DrawPanel() {
    if (!_isDisplaying) return;
    // The position and size set here apply to the next window begun, so this must come directly
    // before Begin.
    SetStyle();
    ImGui::Begin("Configuration", nullptr, ImGuiWindowFlags_NoCollapse);
    // Acts on the current window, hence its place after Begin. A fontSize of 20 gives a scale of
    // 1.0, and 30 gives 1.5.
    ImGui::SetWindowFontScale(static_cast<float>(fontSize) / 20.0f);
    DrawContents();
    ImGui::End();
    // Runs after End so that the help text is a window of its own.
    DrawTip();
}

void RuntimeConfigEditor::SetStyle() {
    // Laid out for a 500-unit reference size, then scaled to the screen (capped so it always fits).
    const ImGuiIO& io = ImGui::GetIO();
    const float scale = ScaleFactor();
    const float width = std::min(io.DisplaySize.x * 0.96f, 500.0f * scale * 0.5f);
    // FirstUseEver applies the layout only while ImGui has no stored placement for the window, so
    // a user's move or resize is kept.
    ImGui::SetNextWindowPos(ImVec2(io.DisplaySize.x * 0.02f, io.DisplaySize.y * 0.40f), ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize(ImVec2(std::max(width, io.DisplaySize.x * 0.96f), io.DisplaySize.y * 0.55f), ImGuiCond_FirstUseEver);
}

// The buttons come before the fields on purpose: Revert clears `_buffers`, and at this point no
// drawer holds a reference into it.
void RuntimeConfigEditor::DrawContents() {
    DrawClose();
    DrawBreadCrubms();
    DrawSelectedObject();
}

void RuntimeConfigEditor::DrawClose() {
    if (ImGui::Button("Close")) Close();
    ImGui::SameLine();
    if (ImGui::Button("Revert")) Revert();
}

void RuntimeConfigEditor::DrawBreadCrubms() {
    if (_path.size() > 1)
        DrawPath();
    else
        DrawRootButtons();
}

void RuntimeConfigEditor::DrawRootButtons() {
    for (size_t i = 0; i < _configFies.size(); ++i) {
        if (i) ImGui::SameLine();
        // Taken before the button, since a click changes the path. BeginDisabled needs its
        // EndDisabled whichever value it is given.
        const bool shown = _path.size() == 1 && IsSelected(_configFies[i].value.object);
        ImGui::BeginDisabled(shown);
        // Root names may repeat, so the index keeps the buttons distinct.
        ImGui::PushID(static_cast<int>(i));
        if (ImGui::Button(_configFies[i].name.c_str())) SelectRoot(i);
        ImGui::PopID();
        ImGui::EndDisabled();
    }
}

void RuntimeConfigEditor::DrawPath() {
    ImGui::BeginGroup();
    // Handled before the trail is built, so the text and the record drawn below already reflect
    // the shorter path in the same frame.
    if (ImGui::Button("Back")) Back();
    std::string path;
    for (const Selection& s : _path) path += s.name + " > ";
    ImGui::TextUnformatted(path.c_str());
    ImGui::EndGroup();
    ImGui::Separator();
}

void RuntimeConfigEditor::DrawSelectedObject() {
    if (!_path.empty()) DrawObject(_path.back().value);
}

void RuntimeConfigEditor::DrawObject(const Engine::RecordRef& obj) {
    ImGui::BeginChild("group", ImVec2(0, 0), true);
    for (const Engine::FieldInfo& field : obj.type->Fields()) DrawField(field, obj);
    ImGui::EndChild();
}

void RuntimeConfigEditor::DrawField(const Engine::FieldInfo& field, const Engine::RecordRef& obj) {
    // Drawers use fixed ids such as "##value", so the field name is what separates one row's
    // widgets from the next.
    ImGui::PushID(field.name.c_str());
    auto it = std::find_if(_drawers.begin(), _drawers.end(), [&](const auto& d) { return d->IsSupporting(field); });
    if (it == _drawers.end())
        FieldNotSupported(field);
    else
        (*it)->Draw(*this, field, obj);
    DrawTipButton(field);
    ImGui::PopID();
}

void RuntimeConfigEditor::DrawTipButton(const Engine::FieldInfo& field) {
    // The lookup uses the bare field name, so fields with the same name in different records share
    // one help text.
    const auto it = help.find(field.name);
    if (it == help.end()) return;
    ImGui::SameLine();
    if (ImGui::SmallButton("?")) AddTip(Tooltip(field.name + "\n" + it->second, Now()));
}

void RuntimeConfigEditor::FieldNotSupported(const Engine::FieldInfo& field) {
    EditorFieldLabel(field);
    ImGui::TextDisabled("Type not supported");
}

void RuntimeConfigEditor::DrawTip() {
    if (!_tip) return;
    // A text opened at 10.0 is drawn while the time is below 13.0 and is discarded at the first
    // draw from then on.
    if (!_tip->IsActive(Now())) {
        _tip.reset();
        return;
    }
    _tip->Draw();
}

}  // namespace Corvane::Common
