/*
 * Passes each line first to the installed sink, which may suppress it, then to stderr. One mutex
 * guards both the sink and the output. LogCapture installs a sink that records lines and puts the
 * previous one back when it is destroyed.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>

namespace Engine {
namespace {
std::mutex g_mutex;
Log::Sink g_sink;
bool g_quiet = false;

const char* Label(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "";
}
}  // namespace

void Log::Info(std::string_view message) { Write(LogLevel::Info, message); }
void Log::Warning(std::string_view message) { Write(LogLevel::Warning, message); }
void Log::Error(std::string_view message) { Write(LogLevel::Error, message); }

void Log::Write(LogLevel level, std::string_view message) {
    Sink sink;
    {
        std::lock_guard lock(g_mutex);
        // Copied so the sink runs without the lock; std::mutex is not recursive, and a sink that
        // logs would otherwise deadlock.
        sink = g_sink;
    }
    if (sink && !sink(level, message)) return;
    if (g_quiet && level == LogLevel::Info) return;
    std::lock_guard lock(g_mutex);
    // A string_view need not end in a NUL, so the length is passed explicitly.
    std::fprintf(stderr, "[%s] %.*s\n", Label(level), static_cast<int>(message.size()), message.data());
}

Log::Sink Log::SetSink(Sink sink) {
    std::lock_guard lock(g_mutex);
    std::swap(g_sink, sink);
    return sink;
}

void Log::SetQuiet(bool quiet) { g_quiet = quiet; }

LogCapture::LogCapture(bool echo) {
    _previous = Log::SetSink([this, echo](LogLevel level, std::string_view line) {
        _lines.emplace_back(line);
        _levels.push_back(level);
        return echo;
    });
}

// Nested captures must end in reverse order, or an older sink is reinstated over a live capture.
LogCapture::~LogCapture() { Log::SetSink(_previous); }

int LogCapture::Count(LogLevel level) const {
    int n = 0;
    for (LogLevel l : _levels) n += l == level;
    return n;
}

bool LogCapture::Contains(std::string_view text) const {
    for (const std::string& line : _lines)
        if (line.find(text) != std::string::npos) return true;
    return false;
}

}  // namespace Engine
