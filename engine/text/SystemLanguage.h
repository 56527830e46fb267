// The language the device's user interface is set to, as a BCP 47-like tag ("pt-BR", "zh-Hant-TW", "ja").
#pragma once

#include <string>

namespace Engine {

/// The user's first preferred language: language, then script or region, joined by '-' ("en-US", "zh-TW").
/// Empty when the platform names none (the "C"/"POSIX" locale counts as none).
std::string SystemLanguageTag();

}  // namespace Engine
