/*
 * Keeps an append handle and a running byte count for the live file. Append builds the line, opens
 * the file if needed, rotates when the line would not fit, and calls Open again because Rotate
 * leaves the file closed. Folder and rename errors are ignored; a failed open, write or flush is
 * what reaches the log.
 */
#include "publisher/analytics/AnalyticsFile.h"

#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/core/Log.h"

namespace Corvane {
namespace {
nlohmann::json AnalyticsJsonOf(const AnalyticsValue& value) {
    return std::visit([](const auto& v) { return nlohmann::json(v); }, value);
}

/// True when the file is not empty and its last byte is not a line break.
bool AnalyticsFileEndsTorn(const std::filesystem::path& path) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    bool torn = false;
    // Seeking one byte back from the end fails on an empty file, which therefore counts as not
    // torn.
    if (std::fseek(f, -1, SEEK_END) == 0) torn = std::fgetc(f) != '\n';
    std::fclose(f);
    return torn;
}
}  // namespace

AnalyticsFile::AnalyticsFile(std::filesystem::path folder, std::uintmax_t maxBytes, int keptFiles)
    : _folder(std::move(folder)), _path(_folder / FileName), _maxBytes(maxBytes), _keptFiles(keptFiles) {}

AnalyticsFile::~AnalyticsFile() { Close(); }

std::filesystem::path AnalyticsFile::RotatedPath(int index) const {
    return _folder / ("analytics." + std::to_string(index) + ".jsonl");
}

std::string AnalyticsFile::Line(const std::string& time, int session, const std::string& name,
                                const AnalyticsProperties& properties) {
    nlohmann::ordered_json line;
    line["time"] = time;
    line["session"] = session;
    line["name"] = name;
    nlohmann::ordered_json props = nlohmann::ordered_json::object();
    for (const auto& [key, value] : properties) props[key] = AnalyticsJsonOf(value);
    line["properties"] = std::move(props);
    // Indent -1 keeps the object on one line, and line breaks inside strings are escaped. The
    // replace handler substitutes invalid UTF-8 instead of throwing.
    return line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

bool AnalyticsFile::Open() {
    if (_file) return true;
    std::error_code ec;
    std::filesystem::create_directories(_folder, ec);
    const bool torn = AnalyticsFileEndsTorn(_path);
    _file = std::fopen(_path.c_str(), "ab");
    if (!_file) return false;
    if (torn) std::fputc('\n', _file);
    _size = std::filesystem::file_size(_path, ec);
    // On error file_size returns the largest value; 0 keeps Append from rotating because of it.
    if (ec) _size = 0;
    return true;
}

void AnalyticsFile::Close() {
    if (_file) std::fclose(_file);
    _file = nullptr;
}

void AnalyticsFile::Rotate() {
    Close();
    std::error_code ec;
    std::filesystem::remove(RotatedPath(_keptFiles), ec);
    // Highest index first, so no rename lands on a file still to be moved: with 3 kept, .3 is
    // removed, .2 becomes .3, then .1 becomes .2.
    for (int i = _keptFiles - 1; i >= 1; --i)
        if (std::filesystem::exists(RotatedPath(i), ec)) std::filesystem::rename(RotatedPath(i), RotatedPath(i + 1), ec);
    if (_keptFiles >= 1)
        std::filesystem::rename(_path, RotatedPath(1), ec);
    else
        std::filesystem::remove(_path, ec);
}

void AnalyticsFile::Append(const std::string& time, int session, const std::string& name,
                           const AnalyticsProperties& properties) {
    const std::string line = Line(time, session, name, properties) + "\n";
    // With a limit of 4194304, 4194200 bytes plus a 200-byte line rotate. An empty file is not
    // rotated, so a line longer than the limit is still written.
    if (Open() && _size > 0 && _size + line.size() > _maxBytes) Rotate();
    const bool written = Open() && std::fwrite(line.data(), 1, line.size(), _file) == line.size() && std::fflush(_file) == 0;
    if (written) {
        _size += line.size();
        return;
    }
    if (!_reportedFailure) Engine::Log::Warning("analytics: cannot write " + _path.string() + "; events are dropped");
    _reportedFailure = true;
    // Closing makes the next Append open the file afresh, so writing can resume after a failure.
    Close();
}

}  // namespace Corvane
