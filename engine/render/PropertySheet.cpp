/*
 * Stores shader values in a small vector searched by integer id. A process-wide registry, guarded
 * by a mutex, turns names into those ids, so sheets agree on them. Writes go through Put or
 * SetTexture, which replace an existing entry or append one and raise the version; the typed
 * getters go through Find and return their fallback when the kind does not fit.
 */
#include "engine/render/PropertySheet.h"

#include <mutex>
#include <unordered_map>

#include "engine/render/Texture.h"

namespace Engine {
namespace {
struct PropertyRegistry {
    std::mutex mutex;
    std::unordered_map<std::string, int> ids;
    std::vector<std::string> names;
};
PropertyRegistry& GetPropertyRegistry() {
    static PropertyRegistry registry;
    return registry;
}
}  // namespace

int PropertySheet::PropertyToID(const std::string& name) {
    PropertyRegistry& r = GetPropertyRegistry();
    std::lock_guard lock(r.mutex);
    // The candidate id is the current name count, so ids run 0, 1, 2 and index `names` directly.
    // For a known name emplace changes nothing and the old id comes back.
    auto [it, inserted] = r.ids.emplace(name, static_cast<int>(r.names.size()));
    if (inserted) r.names.push_back(name);
    return it->second;
}

const std::string& PropertySheet::IDToName(int id) {
    static const std::string empty;
    PropertyRegistry& r = GetPropertyRegistry();
    std::lock_guard lock(r.mutex);
    return id >= 0 && id < static_cast<int>(r.names.size()) ? r.names[id] : empty;
}

void PropertySheet::Put(int id, PropertyType type, glm::vec4 v) {
    ++_version;
    for (PropertyValue& p : _values)
        if (p.id == id) {
            p.type = type;
            p.value = v;
            // Releases a texture held under this id, so a number never keeps one alive.
            p.texture.reset();
            return;
        }
    _values.push_back(PropertyValue{id, type, v, nullptr});
}

void PropertySheet::SetTexture(int id, std::shared_ptr<Texture> t) {
    ++_version;
    for (PropertyValue& p : _values)
        if (p.id == id) {
            p.type = PropertyType::Texture;
            p.texture = std::move(t);
            return;
        }
    _values.push_back(PropertyValue{id, PropertyType::Texture, glm::vec4(0.0f), std::move(t)});
}

// The pointer refers into the vector, so a later write that appends, or Clear, can invalidate it.
const PropertyValue* PropertySheet::Find(int id) const {
    for (const PropertyValue& p : _values)
        if (p.id == id) return &p;
    return nullptr;
}

float PropertySheet::GetFloat(int id, float fallback) const {
    const PropertyValue* p = Find(id);
    return p && p->type != PropertyType::Texture ? p->value.x : fallback;
}

int PropertySheet::GetInt(int id, int fallback) const {
    const PropertyValue* p = Find(id);
    // The cast drops the fraction toward zero: 2.9 reads as 2 and -2.9 as -2.
    return p && p->type != PropertyType::Texture ? static_cast<int>(p->value.x) : fallback;
}

glm::vec4 PropertySheet::GetVector(int id, glm::vec4 fallback) const {
    const PropertyValue* p = Find(id);
    return p && p->type != PropertyType::Texture ? p->value : fallback;
}

std::shared_ptr<Texture> PropertySheet::GetTexture(int id) const {
    const PropertyValue* p = Find(id);
    return p && p->type == PropertyType::Texture ? p->texture : nullptr;
}

}  // namespace Engine
