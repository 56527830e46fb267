/*
 * Turns a logging call into one stamped line that goes to the engine log at once and into a
 * bounded history for later writing to disk. The overloads that log differ only in tag and level;
 * DoLog formats the line through Format, picks the engine call by level and hands the line to
 * BufferLog. The clock and the history are function-local statics shared by all callers, and
 * FlushLogs moves the history to a file.
 */
#include "common/logging/CrvLogger.h"

#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"

namespace Corvane::Common {
namespace {
// The default clock counts from the first call of this function, made by a log line or by
// SetClock. Returning a reference lets SetClock replace the stored function in place.
std::function<float()>& Clock() {
    static std::function<float()> clock = [start = std::chrono::steady_clock::now()] {
        return std::chrono::duration<float>(std::chrono::steady_clock::now() - start).count();
    };
    return clock;
}

// "{0:000.00}": at least three integer digits, exactly two decimals, the sign in front of the padding.
std::string FormatTime(float seconds) {
    // The width of 6 includes the point and both decimals, so 5.5 gives "005.50" and 1234.5 widens
    // to "1234.50". Even the largest float, with 39 integer digits, fits the buffer.
    char digits[64];
    std::snprintf(digits, sizeof digits, "%06.2f", std::fabs(static_cast<double>(seconds)));
    // The sign is decided after rounding: -2.5 becomes "-002.50", but -0.001 stays "000.00"
    // without a minus.
    const bool negative = seconds < 0.0f && std::string_view(digits) != "000.00";
    return negative ? "-" + std::string(digits) : std::string(digits);
}
}  // namespace

void CrvLogger::Log(std::string_view) {}
void CrvLogger::Log(std::string_view tag, std::string_view message) {
    DoLog(tag, message, Sink::Info);
}
// Unlike the one-argument form, this one does log; the pointer only selects the overload.
void CrvLogger::Log(std::string_view message, const Engine::Object*) {
    DoLog({}, message, Sink::Info);
}
void CrvLogger::Log(std::string_view tag, std::string_view message, const Engine::Object*) {
    DoLog(tag, message, Sink::Info);
}

void CrvLogger::LogWarning(std::string_view message) {
    DoLog({}, message, Sink::Warning);
}
void CrvLogger::LogWarning(std::string_view tag, std::string_view message) {
    DoLog(tag, message, Sink::Warning);
}
void CrvLogger::LogWarning(std::string_view message, const Engine::Object*) {
    DoLog({}, message, Sink::Warning);
}
void CrvLogger::LogWarning(std::string_view tag, std::string_view message, const Engine::Object*) {
    DoLog(tag, message, Sink::Warning);
}

void CrvLogger::LogError(std::string_view message) {
    DoLog({}, message, Sink::Error);
}
void CrvLogger::LogError(std::string_view tag, std::string_view message) {
    DoLog(tag, message, Sink::Error);
}
void CrvLogger::LogError(std::string_view message, const Engine::Object*) {
    DoLog({}, message, Sink::Error);
}

void CrvLogger::SetClock(std::function<float()> clock) {
    Clock() = std::move(clock);
}

std::string CrvLogger::Format(std::string_view tag, std::string_view message) {
    std::string line = FormatTime(Clock()());
    line += ": ";
    if (!tag.empty()) {
        line += '[';
        line += tag;
        line += ']';
    }
    line += message;
    return line;
}

void CrvLogger::DoLog(std::string_view tag, std::string_view message, Sink sink) {
    std::string line = Format(tag, message);
    switch (sink) {
        case Sink::Info:
            Engine::Log::Info(line);
            break;
        case Sink::Warning:
            Engine::Log::Warning(line);
            break;
        case Sink::Error:
            Engine::Log::Error(line);
            break;
    }
    // Must come after the switch, because the move gives the text away. Both outputs share one
    // time stamp.
    BufferLog(std::move(line), sink);
}

void CrvLogger::BufferLog(std::string entry, Sink sink) {
    // Only the history carries the label, as in "Warn :005.50: [Net]lost".
    entry.insert(0, LoggerToStrging(sink));
    std::deque<std::string>& buffer = LogBuffer();
    // Dropping the oldest entry before adding keeps the size within kMaxHistory.
    if (buffer.size() >= kMaxHistory) buffer.pop_front();
    buffer.push_back(std::move(entry));
}

size_t CrvLogger::HistorySize() { return LogBuffer().size(); }

std::string_view CrvLogger::LoggerToStrging(Sink sink) {
    switch (sink) {
        case Sink::Info:
            return "Log  :";
        case Sink::Warning:
            return "Warn :";
        case Sink::Error:
            return "Error:";
    }
    return {};
}

std::deque<std::string>& CrvLogger::LogBuffer() {
    static std::deque<std::string> buffer;
    return buffer;
}

void CrvLogger::FlushLogs(std::string_view fileName) {
    std::deque<std::string>& buffer = LogBuffer();
    if (buffer.empty()) return;
    std::string text;
    for (const std::string& entry : buffer) {
        text += entry;
        text += '\n';
    }
    const std::filesystem::path path = Engine::Paths::DataDir() / fileName;
    struct Closer {
        void operator()(std::FILE* f) const { std::fclose(f); }
    };
    std::unique_ptr<std::FILE, Closer> file(std::fopen(path.c_str(), "ab"));
    if (!file) throw std::system_error(errno, std::generic_category(), "cannot open " + path.string());
    const bool written = std::fwrite(text.data(), 1, text.size(), file.get()) == text.size();
    // Closing flushes buffered data, so a failed close counts as a failed write. The release stops
    // Closer from closing the file twice; after a short write the close is skipped here and Closer
    // does it during unwinding.
    if (!written || std::fclose(file.release()) != 0)
        throw std::system_error(errno, std::generic_category(), "cannot write " + path.string());
    // Reached only after a successful close, so a throw above leaves the history intact.
    buffer.clear();
}

}  // namespace Corvane::Common
