// Named shader values (floats, ints, vectors, colours, textures) shared by materials, property blocks and globals.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

namespace Engine {

class Texture;

/// Kind of value a property holds.
enum class PropertyType : uint8_t { Float, Int, Vector, Texture };

/// One stored value; numbers live in `value.x`, vectors and colours in all four components.
struct PropertyValue {
    int id = -1;                       ///< property id from PropertySheet::PropertyToID
    PropertyType type = PropertyType::Float;  ///< what was set
    glm::vec4 value{0.0f};             ///< number or vector
    std::shared_ptr<Texture> texture;  ///< texture, for PropertyType::Texture
};

/// A small set of properties keyed by id. Properties are usually few, so a flat vector beats a map.
class PropertySheet {
public:
    /// Stable id of a property name, the same for every material and shader in the process.
    static int PropertyToID(const std::string& name);
    /// The name behind an id ("" for an unknown id).
    static const std::string& IDToName(int id);

    /// Sets a float.
    void SetFloat(int id, float v) { Put(id, PropertyType::Float, glm::vec4(v, 0, 0, 0)); }
    /// Sets a float by name.
    void SetFloat(const std::string& name, float v) { SetFloat(PropertyToID(name), v); }
    /// Sets an int (stored exactly for the magnitudes shaders use).
    void SetInt(int id, int v) { Put(id, PropertyType::Int, glm::vec4(static_cast<float>(v), 0, 0, 0)); }
    /// Sets an int by name.
    void SetInt(const std::string& name, int v) { SetInt(PropertyToID(name), v); }
    /// Sets a 4-vector.
    void SetVector(int id, glm::vec4 v) { Put(id, PropertyType::Vector, v); }
    /// Sets a 4-vector by name.
    void SetVector(const std::string& name, glm::vec4 v) { SetVector(PropertyToID(name), v); }
    /// Sets a colour (a 4-vector, r g b a in 0..1).
    void SetColor(int id, glm::vec4 c) { SetVector(id, c); }
    /// Sets a colour by name.
    void SetColor(const std::string& name, glm::vec4 c) { SetVector(PropertyToID(name), c); }
    /// Sets a texture (nullptr clears it back to the shader's default).
    void SetTexture(int id, std::shared_ptr<Texture> t);
    /// Sets a texture by name.
    void SetTexture(const std::string& name, std::shared_ptr<Texture> t) { SetTexture(PropertyToID(name), std::move(t)); }

    /// A float (an int or a vector's x converts), or `fallback` when unset.
    float GetFloat(int id, float fallback = 0.0f) const;
    /// A float by name.
    float GetFloat(const std::string& name, float fallback = 0.0f) const { return GetFloat(PropertyToID(name), fallback); }
    /// An int (a float truncates), or `fallback` when unset.
    int GetInt(int id, int fallback = 0) const;
    /// An int by name.
    int GetInt(const std::string& name, int fallback = 0) const { return GetInt(PropertyToID(name), fallback); }
    /// A vector, or `fallback` when unset.
    glm::vec4 GetVector(int id, glm::vec4 fallback = glm::vec4(0.0f)) const;
    /// A vector by name.
    glm::vec4 GetVector(const std::string& name, glm::vec4 fallback = glm::vec4(0.0f)) const {
        return GetVector(PropertyToID(name), fallback);
    }
    /// A colour, or `fallback` (white) when unset.
    glm::vec4 GetColor(int id, glm::vec4 fallback = glm::vec4(1.0f)) const { return GetVector(id, fallback); }
    /// A colour by name.
    glm::vec4 GetColor(const std::string& name, glm::vec4 fallback = glm::vec4(1.0f)) const {
        return GetVector(PropertyToID(name), fallback);
    }
    /// A texture, or nullptr.
    std::shared_ptr<Texture> GetTexture(int id) const;
    /// A texture by name.
    std::shared_ptr<Texture> GetTexture(const std::string& name) const { return GetTexture(PropertyToID(name)); }
    /// True when the property is set here.
    bool HasProperty(int id) const { return Find(id) != nullptr; }
    /// True when the property is set here, by name.
    bool HasProperty(const std::string& name) const { return HasProperty(PropertyToID(name)); }
    /// The stored value, or nullptr.
    const PropertyValue* Find(int id) const;
    /// Every stored value.
    const std::vector<PropertyValue>& Values() const { return _values; }
    /// True when nothing is set.
    bool Empty() const { return _values.empty(); }
    /// Removes every value.
    void Clear() { _values.clear(); ++_version; }
    /// Changes on every write; lets users cache what they derive from the values.
    uint32_t Version() const { return _version; }

private:
    void Put(int id, PropertyType type, glm::vec4 v);
    std::vector<PropertyValue> _values;
    uint32_t _version = 0;
};

/// Per-renderer overrides drawn on top of a shared material without copying it.
class MaterialPropertyBlock : public PropertySheet {};

}  // namespace Engine
