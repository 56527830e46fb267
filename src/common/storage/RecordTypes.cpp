#include "common/storage/RecordTypes.h"

#include <deque>
#include <stdexcept>

namespace Corvane::Common {
namespace {
// A deque keeps entries at stable addresses for the references Register hands out.
std::deque<RecordType>& Entries() {
    static std::deque<RecordType> entries;
    return entries;
}
}  // namespace

const RecordType& RecordTypes::Add(RecordType type) {
    if (const RecordType* existing = Find(type.name))
        throw std::logic_error("record type name used twice: " + existing->name);
    return Entries().emplace_back(std::move(type));
}

const RecordType* RecordTypes::Find(std::string_view name) {
    for (const RecordType& entry : Entries())
        if (entry.name == name) return &entry;
    return nullptr;
}

const RecordType* RecordTypes::Find(std::type_index type) {
    for (const RecordType& entry : Entries())
        if (entry.type == type) return &entry;
    return nullptr;
}

}  // namespace Corvane::Common
