// Registry of the record types the store can box into its file and rebuild on load.
#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <typeindex>

namespace Corvane::Common {

/// A record the store can keep: default-constructible, with nlohmann to_json/from_json and a stable
/// `static constexpr std::string_view RecordTypeName` (its qualified C++ name by convention).
template <class T>
concept StorableRecord = std::default_initializable<T> && requires(const T& record, const nlohmann::json& j) {
    { T::RecordTypeName } -> std::convertible_to<std::string_view>;
    {nlohmann::json(record)};
    { j.get<T>() } -> std::same_as<T>;
};

/// How to write and rebuild one record type.
struct RecordType {
    /// The name written into the file.
    std::string name;
    /// The C++ type.
    std::type_index type;
    /// The record's own JSON form; may throw.
    std::function<nlohmann::json(const void* record)> write;
    /// A new record read from its JSON form; may throw.
    std::function<std::shared_ptr<void>(const nlohmann::json& json)> read;
};

/// Types become known on first use by the store (SetObject, GetObject, RegisterObject), so a record saved by
/// one run is rebuilt as soon as the next run asks for its type.
class RecordTypes {
public:
    RecordTypes() = delete;

    /// Makes T known (idempotent) and returns its entry.
    template <StorableRecord T>
    static const RecordType& Register() {
        static const RecordType& entry =
            Add(RecordType{std::string(T::RecordTypeName), std::type_index(typeid(T)),
                           [](const void* record) { return nlohmann::json(*static_cast<const T*>(record)); },
                           [](const nlohmann::json& json) -> std::shared_ptr<void> {
                               return std::make_shared<T>(json.get<T>());
                           }});
        return entry;
    }
    /// The entry named `name`, or nullptr when no such type was registered.
    static const RecordType* Find(std::string_view name);
    /// The entry of `type`, or nullptr.
    static const RecordType* Find(std::type_index type);

private:
    static const RecordType& Add(RecordType type);
};

}  // namespace Corvane::Common
