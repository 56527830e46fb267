// Engine log: leveled lines to stderr, with an optional sink that tests and tools can capture.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// Severity of a log line.
enum class LogLevel { Info, Warning, Error };

/// The platform log. Thread-safe; the audio thread must not use it.
class Log {
public:
    /// Receives every line; returning false suppresses the default stderr output.
    using Sink = std::function<bool(LogLevel, std::string_view)>;

    /// Writes an informational line.
    static void Info(std::string_view message);
    /// Writes a warning line.
    static void Warning(std::string_view message);
    /// Writes an error line.
    static void Error(std::string_view message);
    /// Writes a line at the given level.
    static void Write(LogLevel level, std::string_view message);
    /// Installs a sink (nullptr restores plain stderr); returns the previous one.
    static Sink SetSink(Sink sink);
    /// Drops Info lines from stderr (errors and warnings still print); sinks still see everything.
    static void SetQuiet(bool quiet);
};

/// Captures log lines for the lifetime of the object (tests use it to assert on diagnostics).
class LogCapture {
public:
    /// Starts capturing; lines still reach stderr when `echo` is true.
    explicit LogCapture(bool echo = false);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    /// Lines captured so far, each prefixed by nothing: the raw message.
    const std::vector<std::string>& Lines() const { return _lines; }
    /// Number of captured lines at `level`.
    int Count(LogLevel level) const;
    /// True when some captured line contains `text`.
    bool Contains(std::string_view text) const;

private:
    Log::Sink _previous;
    std::vector<std::string> _lines;
    std::vector<LogLevel> _levels;
};

}  // namespace Engine
