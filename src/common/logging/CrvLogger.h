// Static logging facade: time-stamped, optionally tagged lines to the engine log, kept in a history
// that can be appended to a file in the data folder on demand.
#pragma once

#include <concepts>
#include <deque>
#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>

namespace Engine {
class Object;
}

namespace Corvane::Common {

/// Anything with a text form that is not itself text or a pointer (pointers go to the context overloads).
template <class T>
concept LoggableObject = !std::is_convertible_v<const T&, std::string_view> && !std::is_pointer_v<T> &&
                         requires(std::ostream & out, const T& obj) {
    out << obj;
};

/// The framework's logger. Lines look like "005.50: [Tag]message"; each is also buffered behind its
/// level label ("Log  :", "Warn :", "Error:") until FlushLogs. The history keeps the newest
/// kMaxHistory entries: a run that never flushes (a long bot run) must not grow without end.
class CrvLogger {
public:
    CrvLogger() = delete;

    /// Entries the history keeps; beyond it the oldest entry goes for each new one.
    static constexpr size_t kMaxHistory = 4096;

    /// Untagged information without context: deliberately silent.
    static void Log(std::string_view message);
    /// Information line with a tag.
    static void Log(std::string_view tag, std::string_view message);
    /// Untagged object without context: deliberately silent.
    template <LoggableObject T>
    static void Log(const T&) {}
    /// Information line with a tag and an object's text form.
    template <LoggableObject T>
    static void Log(std::string_view tag, const T& obj) {
        Log(tag, std::string_view(TextOf(obj)));
    }
    /// Information line about a scene object.
    static void Log(std::string_view message, const Engine::Object* context);
    /// Tagged information line about a scene object.
    static void Log(std::string_view tag, std::string_view message, const Engine::Object* context);
    /// Information line with an object's text form, about a scene object.
    template <LoggableObject T>
    static void Log(const T& obj, const Engine::Object* context) {
        Log(std::string_view(TextOf(obj)), context);
    }
    /// Tagged information line with an object's text form, about a scene object.
    template <LoggableObject T>
    static void Log(std::string_view tag, const T& obj, const Engine::Object* context) {
        Log(tag, std::string_view(TextOf(obj)), context);
    }

    /// Untagged warning.
    static void LogWarning(std::string_view message);
    /// Tagged warning.
    static void LogWarning(std::string_view tag, std::string_view message);
    /// Warning about a scene object.
    static void LogWarning(std::string_view message, const Engine::Object* context);
    /// Tagged warning about a scene object.
    static void LogWarning(std::string_view tag, std::string_view message, const Engine::Object* context);

    /// Untagged error.
    static void LogError(std::string_view message);
    /// Tagged error.
    static void LogError(std::string_view tag, std::string_view message);
    /// Error about a scene object.
    static void LogError(std::string_view message, const Engine::Object* context);

    /// Appends the history, one entry per line, to `fileName` in the data folder and empties it; does nothing
    /// (not even create the file) when the history is empty. Throws std::system_error when the file cannot be
    /// written; the history is then kept.
    static void FlushLogs(std::string_view fileName);

    /// Number of entries in the history now.
    static size_t HistorySize();

    /// Sets the clock that stamps each line (seconds of game time of the current frame). The world points it
    /// at its game time; until then lines carry real seconds since the first logged line.
    static void SetClock(std::function<float()> clock);

private:
    enum class Sink { Info, Warning, Error };

    template <class T>
    static std::string TextOf(const T& obj) {
        std::ostringstream out;
        out << std::boolalpha << obj;
        return out.str();
    }
    static std::string Format(std::string_view tag, std::string_view message);
    // The context is accepted for the callers' sake; the engine log has no notion of it.
    static void DoLog(std::string_view tag, std::string_view message, Sink sink);
    static void BufferLog(std::string entry, Sink sink);
    static std::string_view LoggerToStrging(Sink sink);
    static std::deque<std::string>& LogBuffer();
};

}  // namespace Corvane::Common
