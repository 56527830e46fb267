// A fresh data folder per test, so save files and log files never leak between tests.
#pragma once

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/core/Paths.h"

namespace Corvane::Common::Testing {

/// Creates a unique folder, points Engine::Paths::DataDir() at it and removes it afterwards.
class TempDataDir {
public:
    TempDataDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "bb-common-XXXXXX").string();
        _path = ::mkdtemp(pattern.data());
        Engine::Paths::SetDataDir(_path);
    }
    ~TempDataDir() {
        std::error_code ec;
        std::filesystem::remove_all(_path, ec);
    }
    TempDataDir(const TempDataDir&) = delete;
    TempDataDir& operator=(const TempDataDir&) = delete;

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

inline std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

}  // namespace Corvane::Common::Testing
