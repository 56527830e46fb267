// Whole-file reads and crash-safe writes.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace Engine {

/// Reads a whole regular file; nullopt when it cannot be opened or read, or is not a regular file.
std::optional<std::string> ReadFile(const std::filesystem::path& path);
/// Writes `data` to a temporary file beside `path`, flushes it to disk, then renames it over `path`,
/// so readers see either the old or the new content, never a torn file. Returns false with `error` set.
bool WriteFileAtomic(const std::filesystem::path& path, const std::string& data, std::string* error = nullptr);

}  // namespace Engine
