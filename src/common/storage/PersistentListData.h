// The stored index of a persistent list: the keys of its elements, in order.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace Corvane::Common {

/// Keys of a persistent list's element records, first to last.
struct PersistentListData {
    /// Name of this record type in the save file.
    static constexpr std::string_view RecordTypeName = "Corvane::Common::PersistentListData";
    /// The element keys.
    std::vector<std::string> keys;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(PersistentListData, keys)

}  // namespace Corvane::Common
