// The local analytics service: every event appended as one JSON line to analytics.jsonl in the data folder.
#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "publisher/analytics/AnalyticsEvent.h"

namespace Corvane {

/// Appends {"time":..,"session":..,"name":..,"properties":{..}} lines, flushing after each, so a crash loses
/// at most the line being written. A file that grows past `maxBytes` is rotated before the next line:
/// analytics.jsonl becomes analytics.1.jsonl, .1 becomes .2 and so on, the oldest of `keptFiles` dropped. A
/// file whose last line was torn by a crash gets a line break first, so the torn line stays alone and
/// readers skip it.
class AnalyticsFile {
public:
    /// Name of the live file in the folder.
    static constexpr const char* FileName = "analytics.jsonl";
    /// Size at which the live file is rotated.
    static constexpr std::uintmax_t kDefaultMaxBytes = 4u << 20;
    /// Rotated files kept beside the live one.
    static constexpr int kDefaultKeptFiles = 3;

    /// Writes into `folder` (created when missing).
    explicit AnalyticsFile(std::filesystem::path folder, std::uintmax_t maxBytes = kDefaultMaxBytes,
                           int keptFiles = kDefaultKeptFiles);
    ~AnalyticsFile();
    AnalyticsFile(const AnalyticsFile&) = delete;
    AnalyticsFile& operator=(const AnalyticsFile&) = delete;

    /// Appends one event line; a file that cannot be written is reported once and the event dropped.
    void Append(const std::string& time, int session, const std::string& name, const AnalyticsProperties& properties);
    /// The live file.
    const std::filesystem::path& Path() const { return _path; }
    /// The rotated file of `index` (1 = the newest).
    std::filesystem::path RotatedPath(int index) const;
    /// One event as its JSON line (without the line break).
    static std::string Line(const std::string& time, int session, const std::string& name,
                            const AnalyticsProperties& properties);

private:
    bool Open();
    void Close();
    void Rotate();

    std::filesystem::path _folder;
    std::filesystem::path _path;
    std::uintmax_t _maxBytes;
    int _keptFiles;
    std::FILE* _file = nullptr;
    std::uintmax_t _size = 0;
    bool _reportedFailure = false;
};

}  // namespace Corvane
