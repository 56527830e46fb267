/*
 * Keeps the registry of described types and uses those descriptions to read, write and edit
 * objects through untyped pointers. Registration fills one slot per C++ type, and lookups by name
 * or by type lead to that same slot. Field lists are joined with the base's on first use and then
 * cached, so registration must be finished before anyone asks for them. Callers must pass an
 * address that matches the description, since field functions cast it unchecked.
 */
#include "engine/data/Reflection.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Transform.h"

namespace Engine {
namespace {
// byType owns the descriptions and byName only points at them. Holding them by unique_ptr keeps
// their addresses stable when a map grows, which base links rely on.
struct Registry {
    std::unordered_map<std::type_index, std::unique_ptr<TypeInfo>> byType;
    std::unordered_map<std::string, TypeInfo*> byName;
};
Registry& Reg() {
    // Built on the first call, so static initialisers in other source files can register types in
    // whatever order they run.
    static Registry r;
    return r;
}
}  // namespace

// A null name reserves an unnamed slot for a base that may register later. That registration finds
// the same slot and names it, so links made earlier stay valid.
TypeInfo& Reflection::Slot(std::type_index type, const char* name) {
    Registry& r = Reg();
    auto& slot = r.byType[type];
    if (!slot) {
        slot = std::make_unique<TypeInfo>();
        slot->_type = type;
    }
    if (name && *name) {
        slot->_name = name;
        r.byName[name] = slot.get();
    }
    return *slot;
}

const TypeInfo* Reflection::Find(const std::string& name) {
    auto it = Reg().byName.find(name);
    return it == Reg().byName.end() ? nullptr : it->second;
}

const TypeInfo* Reflection::Find(std::type_index type) {
    auto it = Reg().byType.find(type);
    // A slot without a name was only reserved as a base, so it counts as not registered.
    return it == Reg().byType.end() || it->second->_name.empty() ? nullptr : it->second.get();
}

std::vector<std::string> Reflection::Names() {
    std::vector<std::string> out;
    for (const auto& [name, info] : Reg().byName) out.push_back(name);
    std::sort(out.begin(), out.end());
    return out;
}

const std::vector<FieldInfo>& TypeInfo::Fields() const {
    // A base with fields a and b and a derived type with c give a, b, c. Fields added after this
    // point would not show up.
    if (!_allFieldsReady) {
        _allFields.clear();
        if (_base) _allFields = _base->Fields();
        _allFields.insert(_allFields.end(), _fields.begin(), _fields.end());
        _allFieldsReady = true;
    }
    return _allFields;
}

const FieldInfo* TypeInfo::FindField(const std::string& name) const {
    for (const FieldInfo& f : Fields())
        if (f.name == name) return &f;
    return nullptr;
}

bool TypeInfo::IsA(const TypeInfo& other) const {
    // Comparing addresses is enough because each C++ type has a single slot.
    for (const TypeInfo* t = this; t; t = t->_base)
        if (t == &other) return true;
    return false;
}

void TypeInfo::ReadFields(void* object, const Json& json, LoadContext& ctx,
                          std::initializer_list<const char*> skip) const {
    if (!json.is_object()) ctx.Fail("expected an object for " + _name + ", got " + detail::JsonKind(json));
    const auto& fields = Fields();
    for (auto it = json.begin(); it != json.end(); ++it) {
        const std::string& key = it.key();
        if (std::any_of(skip.begin(), skip.end(), [&](const char* s) { return key == s; })) continue;
        const FieldInfo* f = FindField(key);
        // Opened before the check, so both an unknown field and a failing reader report this key
        // in their path.
        LoadContext::Scope scope(ctx, key);
        if (!f) ctx.Fail("unknown field '" + key + "' for " + _name);
        f->read(object, it.value(), ctx);
    }
    // Runs after the present keys were read, so the object may already be changed when this
    // throws. Absent optional fields keep the value they had.
    for (const FieldInfo& f : fields)
        if (f.required && !json.contains(f.name)) ctx.Fail("missing required field '" + f.name + "' of " + _name);
}

Json TypeInfo::WriteFields(const void* object) const {
    Json out = Json::object();
    for (const FieldInfo& f : Fields()) out[f.name] = f.write(object);
    return out;
}

bool TypeInfo::SetField(void* object, const std::string& field, const Json& value, std::string* error) const {
    const FieldInfo* f = FindField(field);
    if (!f) {
        if (error) *error = "unknown field '" + field + "' for " + _name;
        return false;
    }
    LoadContext ctx(_name);
    try {
        LoadContext::Scope scope(ctx, field);
        f->read(object, value, ctx);
        // Run inside the try, so that a deferred step that fails also ends up in `error`.
        ctx.RunFixups();
    } catch (const LoadError& e) {
        if (error) *error = e.what();
        return false;
    }
    return true;
}

Json TypeInfo::GetField(const void* object, const std::string& field) const {
    const FieldInfo* f = FindField(field);
    return f ? f->write(object) : Json();
}

namespace detail {

std::string ExpectedNumbers(int count, const Json& got) {
    return "expected an array of " + std::to_string(count) + " numbers, got " + JsonKind(got);
}

std::string JsonKind(const Json& j) {
    switch (j.type()) {
        case Json::value_t::null: return "null";
        case Json::value_t::boolean: return "a boolean";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
        case Json::value_t::number_float: return "a number";
        case Json::value_t::string: return "a string";
        case Json::value_t::array: return "an array";
        case Json::value_t::object: return "an object";
        default: return "an unsupported value";
    }
}

glm::vec4 ParseColor(const Json& j, LoadContext& ctx) {
    std::string s = j.get<std::string>();
    unsigned r = 0, g = 0, b = 0, a = 255;
    // The length picks the form, because the three-part pattern would also match a longer string
    // and ignore its tail. "#ff8000" gives 255, 128, 0 and leaves alpha at 255.
    bool ok = (s.size() == 7 && std::sscanf(s.c_str(), "#%02x%02x%02x", &r, &g, &b) == 3) ||
              (s.size() == 9 && std::sscanf(s.c_str(), "#%02x%02x%02x%02x", &r, &g, &b, &a) == 4);
    if (!ok) ctx.Fail("expected a colour \"#rrggbb\" or \"#rrggbbaa\", got \"" + s + "\"");
    // Scales bytes to the range 0 to 1, so 128 becomes about 0.502.
    return glm::vec4(r, g, b, a) / 255.0f;
}

}  // namespace detail

void FieldCodec<glm::quat>::Read(glm::quat& out, const Json& j, LoadContext& ctx) {
    glm::vec3 euler(0.0f);
    FieldCodec<glm::vec3>::Read(euler, j, ctx);
    out = Transform::FromEuler(euler);
}

// Several sets of angles describe one rotation, so the angles written may differ from those read.
Json FieldCodec<glm::quat>::Write(const glm::quat& v) { return FieldCodec<glm::vec3>::Write(Transform::ToEuler(v)); }

}  // namespace Engine
