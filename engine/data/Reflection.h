// Type descriptions declared once per authored type: field names, types and defaults drive JSON loading,
// editors (list and set fields by name) and the component factory used by scenes and templates.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/data/FieldCodec.h"
#include "engine/data/Json.h"
#include "engine/data/LoadContext.h"
#include "engine/data/Resources.h"

namespace Engine {

class TypeInfo;

/// A record held by a field, as editors reach it: its address and its type (both null when none).
struct RecordRef {
    void* object = nullptr;          ///< the record itself
    const TypeInfo* type = nullptr;  ///< its reflected type
};

namespace detail {
template <class M>
RecordRef RecordOf(M& member, size_t index);
template <class M>
size_t CountOf(const M& member);
template <class M>
std::vector<std::string> EnumNamesOf();
}  // namespace detail

/// One declared field of a type.
struct FieldInfo {
    /// Name in JSON and editors.
    std::string name;
    /// Readable type ("float", "int", "vec3", "GameConfig", "list<int>", "ref<Rigidbody>"...).
    std::string typeName;
    /// A missing value in a file is an error (otherwise the declared default stays).
    bool required = false;
    /// Reads the field of `object` from JSON.
    std::function<void(void* object, const Json&, LoadContext&)> read;
    /// Writes the field of `object` to JSON.
    std::function<Json(const void* object)> write;
    /// True for numbers, flags, strings, vectors and enums: what simple editors can show.
    bool editable = false;
    /// The record the field holds in place (a nested record, or the target of a shared sub-record), or for
    /// a list of records its element `index`; empty when there is none. Edits through it change the record
    /// everyone holding it sees.
    std::function<RecordRef(void* object, size_t index)> record;
    /// Number of elements of a list field (0 for other fields).
    std::function<size_t(const void* object)> count;
    /// Value names of an enum field, in declaration order (empty for other fields).
    std::vector<std::string> (*enumNames)() = nullptr;
};

/// Description of a reflected type.
class TypeInfo {
public:
    /// Registered name (the "type" value in files).
    const std::string& Name() const { return _name; }
    /// Fields of this type, its bases' fields first.
    const std::vector<FieldInfo>& Fields() const;
    /// Field by name, or nullptr.
    const FieldInfo* FindField(const std::string& name) const;
    /// True when this type is `other` or derives from it.
    bool IsA(const TypeInfo& other) const;
    /// True for component types (they can be added to game objects).
    bool IsComponent() const { return static_cast<bool>(_addComponent); }
    /// Adds a component of this type to `object`; only for component types.
    Component& AddTo(GameObject& object) const { return _addComponent(object); }
    /// The address field readers expect for a component of this exact type (it may differ from the
    /// Component base address when the type has several bases).
    void* ComponentData(Component& c) const { return _componentData(&c); }
    /// Creates a standalone instance (data assets); empty for types that cannot be created alone.
    std::shared_ptr<void> Create() const { return _create ? _create() : nullptr; }
    /// Reads every field present in `json` (an object) into `object`; unknown keys and missing required
    /// fields are errors. `skip` lists keys handled by the caller ("type", "name"...).
    void ReadFields(void* object, const Json& json, LoadContext& ctx,
                    std::initializer_list<const char*> skip = {"type"}) const;
    /// Writes every field of `object`.
    Json WriteFields(const void* object) const;
    /// Reads one field by name; returns false with `error` set when unknown or invalid.
    bool SetField(void* object, const std::string& field, const Json& value, std::string* error = nullptr) const;
    /// One field's value as JSON (null when unknown).
    Json GetField(const void* object, const std::string& field) const;

private:
    template <class T>
    friend class TypeBuilder;
    friend class Reflection;
    std::string _name;
    std::type_index _type = typeid(void);
    const TypeInfo* _base = nullptr;
    std::vector<FieldInfo> _fields;  ///< own fields only
    mutable std::vector<FieldInfo> _allFields;
    mutable bool _allFieldsReady = false;
    std::function<Component&(GameObject&)> _addComponent;
    std::function<void*(Component*)> _componentData;
    std::function<std::shared_ptr<void>()> _create;
};

/// Declares the fields of T inside a BB_REFLECT block.
template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : _info(info) {}

    /// Declares member `member` under `name`; its default is the member's initial value.
    template <class M>
    TypeBuilder& Field(const char* name, M T::*member) {
        FieldInfo f;
        f.name = name;
        f.typeName = FieldCodec<M>::TypeName();
        f.editable = FieldCodec<M>::kEditable;
        f.read = [member](void* o, const Json& j, LoadContext& ctx) {
            FieldCodec<M>::Read(static_cast<T*>(o)->*member, j, ctx);
        };
        f.write = [member](const void* o) { return FieldCodec<M>::Write(static_cast<const T*>(o)->*member); };
        f.record = [member](void* o, size_t index) { return detail::RecordOf(static_cast<T*>(o)->*member, index); };
        f.count = [member](const void* o) { return detail::CountOf(static_cast<const T*>(o)->*member); };
        f.enumNames = &detail::EnumNamesOf<M>;
        _info._fields.push_back(std::move(f));
        return *this;
    }
    /// Marks the last declared field as required in files.
    TypeBuilder& Required() {
        _info._fields.back().required = true;
        return *this;
    }
    /// Inherits the fields of base type B (declare it first).
    template <class B>
    TypeBuilder& Base();

private:
    TypeInfo& _info;
};

/// The registry of reflected types.
class Reflection {
public:
    /// Registers T under `name`, described by `describe`. Called by BB_REFLECT at static-init time.
    template <class T>
    static bool Register(const char* name, void (*describe)(TypeBuilder<T>&)) {
        TypeInfo& info = Slot(typeid(T), name);
        info._fields.clear();
        if constexpr (std::is_base_of_v<Component, T> && std::is_default_constructible_v<T>) {
            info._addComponent = [](GameObject& o) -> Component& { return o.AddComponent<T>(); };
            info._componentData = [](Component* c) -> void* { return static_cast<T*>(c); };
        }
        if constexpr (!std::is_base_of_v<Component, T> && std::is_default_constructible_v<T>) {
            info._create = [] { return std::static_pointer_cast<void>(std::make_shared<T>()); };
        }
        TypeBuilder<T> builder(info);
        describe(builder);
        return true;
    }
    /// Type by registered name, or nullptr.
    static const TypeInfo* Find(const std::string& name);
    /// Type of T, or nullptr when T was not registered.
    template <class T>
    static const TypeInfo* Of() {
        return Find(typeid(T));
    }
    /// Type by C++ type, or nullptr.
    static const TypeInfo* Find(std::type_index type);
    /// Every registered type name, sorted.
    static std::vector<std::string> Names();

private:
    template <class T>
    friend class TypeBuilder;
    static TypeInfo& Slot(std::type_index type, const char* name);
};

template <class T>
template <class B>
TypeBuilder<T>& TypeBuilder<T>::Base() {
    static_assert(std::is_base_of_v<B, T>);
    // The base may register later during static initialisation: link its slot, read its fields lazily.
    _info._base = &Reflection::Slot(typeid(B), nullptr);
    return *this;
}


// ---- codecs that need the registry ----

template <class T, class E>
std::string FieldCodec<T, E>::TypeName() {
    if constexpr (std::is_enum_v<T>) {
        return "enum";
    } else {
        const TypeInfo* info = Reflection::Of<T>();
        return info ? info->Name() : "record";
    }
}

template <class T, class E>
void FieldCodec<T, E>::Read(T& out, const Json& j, LoadContext& ctx) {
    if constexpr (std::is_enum_v<T>) {
        if (j.is_number_integer()) {
            out = static_cast<T>(j.get<int>());
            return;
        }
        if constexpr (detail::HasEnumTraits<T>::value) {
            if (j.is_string()) {
                for (const auto& [value, name] : EnumTraits<T>::Values())
                    if (name == j.get<std::string>()) {
                        out = value;
                        return;
                    }
                std::string names;
                for (const auto& v : EnumTraits<T>::Values()) names += (names.empty() ? "" : ", ") + v.second;
                ctx.Fail("unknown value " + j.dump() + " (expected one of: " + names + ")");
            }
        }
        ctx.Fail("expected an enum name or integer, got " + detail::JsonKind(j));
    } else {
        static_assert(std::is_class_v<T>, "no JSON codec for this field type");
        if (!j.is_object()) ctx.Fail("expected an object, got " + detail::JsonKind(j));
        const TypeInfo* info = Reflection::Of<T>();
        if (!info) ctx.Fail("record type is not reflected");
        info->ReadFields(&out, j, ctx);
    }
}

template <class T, class E>
Json FieldCodec<T, E>::Write(const T& v) {
    if constexpr (std::is_enum_v<T>) {
        if constexpr (detail::HasEnumTraits<T>::value) {
            for (const auto& [value, name] : EnumTraits<T>::Values())
                if (value == v) return name;
        }
        return static_cast<int>(v);
    } else {
        const TypeInfo* info = Reflection::Of<T>();
        return info ? info->WriteFields(&v) : Json::object();
    }
}

template <class T>
Json FieldCodec<T*, std::enable_if_t<std::is_base_of_v<Component, T> || std::is_same_v<T, GameObject>>>::Write(
    T* const& v) {
    if (!v) return nullptr;
    if constexpr (std::is_same_v<T, GameObject>)
        return v->GetPath();
    else
        return v->GetGameObject().GetPath();
}

namespace detail {
template <class M>
struct RecordAccess {
    static RecordRef Get(M& member, size_t) {
        if constexpr (std::is_class_v<M>) {
            if (const TypeInfo* type = Reflection::Of<M>()) return RecordRef{&member, type};
        }
        return {};
    }
};
template <class T>
struct RecordAccess<std::shared_ptr<T>> {
    static RecordRef Get(std::shared_ptr<T>& member, size_t) {
        return member ? RecordAccess<T>::Get(*member, 0) : RecordRef{};
    }
};
template <class T, class A>
struct RecordAccess<std::vector<T, A>> {
    static RecordRef Get(std::vector<T, A>& member, size_t index) {
        if constexpr (std::is_same_v<T, bool>) {
            return {};
        } else {
            return index < member.size() ? RecordAccess<T>::Get(member[index], 0) : RecordRef{};
        }
    }
};

template <class M>
RecordRef RecordOf(M& member, size_t index) {
    return RecordAccess<M>::Get(member, index);
}

template <class M>
size_t CountOf(const M& member) {
    if constexpr (requires { member.size(); typename M::value_type; } && !std::is_same_v<M, std::string>)
        return member.size();
    else
        return 0;
}

template <class M>
std::vector<std::string> EnumNamesOf() {
    std::vector<std::string> names;
    if constexpr (std::is_enum_v<M> && HasEnumTraits<M>::value)
        for (const auto& value : EnumTraits<M>::Values()) names.push_back(value.second);
    return names;
}
}  // namespace detail

/// Shared assets and sub-records: an asset path string (loaded through Resources), an inline object
/// (its "type" may name a registered subtype), or null for none. Absent sub-records switch features off.
template <class T>
struct FieldCodec<std::shared_ptr<T>> {
    static constexpr bool kEditable = false;
    static std::string TypeName() { return "asset<" + FieldCodec<T>::TypeName() + ">"; }
    static void Read(std::shared_ptr<T>& out, const Json& j, LoadContext& ctx) {
        if (j.is_null()) {
            out.reset();
            return;
        }
        if (j.is_string()) {
            try {
                out = Resources::LoadOrThrow<T>(j.get<std::string>());
            } catch (const LoadError& e) {
                ctx.Fail("cannot load asset '" + j.get<std::string>() + "': " + e.what());
            }
            return;
        }
        if (!j.is_object()) ctx.Fail("expected an asset path, an object or null, got " + detail::JsonKind(j));
        const TypeInfo* info = Reflection::Of<T>();
        if (auto t = j.find("type"); t != j.end() && t->is_string()) {
            const TypeInfo* sub = Reflection::Find(t->get<std::string>());
            if (!sub || !info || !sub->IsA(*info)) ctx.Fail("type " + t->dump() + " is not a " + TypeName());
            info = sub;
        }
        if (!info) ctx.Fail("record type is not reflected");
        std::shared_ptr<void> made = info->Create();
        if (!made) ctx.Fail("type " + info->Name() + " cannot be created on its own");
        info->ReadFields(made.get(), j, ctx);
        out = std::static_pointer_cast<T>(made);
    }
    static Json Write(const std::shared_ptr<T>& v) {
        if (!v) return nullptr;
        return FieldCodec<T>::Write(*v);
    }
};

}  // namespace Engine

/// Declares the reflected fields of `Type` (at namespace scope in the type's .cpp file):
///   BB_REFLECT(Corvane::GameConfig) { t.Field("cannonballs", &Corvane::GameConfig::cannonballs); }
/// Inside the block `t` is the TypeBuilder. The registered name is the unqualified class name.
#define BB_REFLECT(Type) BB_REFLECT_NAMED(Type, ::Engine::detail::ShortName(#Type))
/// Same as BB_REFLECT with an explicit registered name.
#define BB_REFLECT_NAMED(Type, Name) BB_REFLECT_IMPL(Type, Name, __COUNTER__)
#define BB_REFLECT_IMPL(Type, Name, N) BB_REFLECT_IMPL2(Type, Name, N)
#define BB_REFLECT_IMPL2(Type, Name, N)                                                            \
    static void bb_describe_##N(::Engine::TypeBuilder<Type>& t);                                   \
    static const bool bb_registered_##N [[maybe_unused]] =                                         \
        ::Engine::Reflection::Register<Type>(Name, &bb_describe_##N);                              \
    static void bb_describe_##N([[maybe_unused]] ::Engine::TypeBuilder<Type>& t)
