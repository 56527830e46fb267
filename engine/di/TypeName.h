// Readable (demangled) C++ type names for diagnostics.
#pragma once

#include <string>
#include <typeindex>
#include <typeinfo>

namespace Engine {

/// Demangles a compiler type name ("N7Corvane11SaveManagerE" gives "Corvane::SaveManager").
std::string DemangledName(const char* mangled);

/// The readable name of a type.
inline std::string DemangledName(const std::type_info& type) {
    return DemangledName(type.name());
}

/// The readable name of a type index.
inline std::string DemangledName(std::type_index type) {
    return DemangledName(type.name());
}

/// The readable name of T.
template <class T>
std::string TypeNameOf() {
    return DemangledName(typeid(T));
}

}  // namespace Engine
