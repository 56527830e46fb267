// The JSON type the engine reads and writes (key order kept, so written files diff cleanly).
#pragma once

#include <nlohmann/json.hpp>

namespace Engine {

/// An ordered JSON value.
using Json = nlohmann::ordered_json;

}  // namespace Engine
