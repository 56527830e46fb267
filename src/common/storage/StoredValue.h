// The values the persistent store holds: what clients set, plus whatever the JSON reader produced on load.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <variant>
#include <vector>

namespace Corvane::Common {

struct StoredValue;

/// A list of texts; shared, because the store hands out and keeps the client's own list.
using StringList = std::vector<std::string>;
/// A JSON array as the reader produced it.
using ValueList = std::vector<StoredValue>;
/// A JSON object as the reader produced it, or a document being written (members keep this order).
using ValueMap = std::vector<std::pair<std::string, StoredValue>>;

/// A record object kept in the store, tagged with its C++ type for the record registry.
struct StoredRecord {
    /// The record's C++ type.
    std::type_index type;
    /// The record itself (shared with the client that stored it).
    std::shared_ptr<void> object;
};

/// One stored value. std::monostate is JSON null (a record that could not be written).
struct StoredValue {
    /// Every form a value can take.
    using Variant = std::variant<std::monostate, bool, int32_t, int64_t, float, double, std::string,
                                 std::shared_ptr<StringList>, std::shared_ptr<ValueList>,
                                 std::shared_ptr<ValueMap>, StoredRecord>;
    /// The value.
    Variant data;

    /// True when the value holds a T.
    template <class T>
    bool Is() const {
        return std::holds_alternative<T>(data);
    }
    /// The value as a T, or nullptr.
    template <class T>
    const T* As() const {
        return std::get_if<T>(&data);
    }
};

/// The member `name` of a JSON object, or nullptr.
inline const StoredValue* FindMember(const ValueMap& map, std::string_view name) {
    for (const auto& [key, value] : map)
        if (key == name) return &value;
    return nullptr;
}

}  // namespace Corvane::Common
