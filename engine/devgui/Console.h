// The developer console's command registry: typed arguments, parsing with clear errors, completion lists,
// history and output. Drawing lives in DevGui; this part needs no graphics.
#pragma once

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace Engine {

/// Type of a command argument.
enum class ArgType { Int, Float, Bool, String };

/// One declared argument.
struct ArgSpec {
    std::string name;                                      ///< shown in usage lines
    ArgType type = ArgType::String;                        ///< how the typed text is parsed
    std::vector<std::string> completions;                  ///< fixed completion list
    std::function<std::vector<std::string>()> source;      ///< completion list built when asked (game data)
};

/// Parsed argument values of one call.
class CommandArgs {
public:
    /// A value as parsed.
    using Value = std::variant<int, float, bool, std::string>;
    /// Makes the argument list.
    explicit CommandArgs(std::vector<Value> values) : _values(std::move(values)) {}
    /// Number of arguments.
    size_t Count() const { return _values.size(); }
    /// Integer argument `i`.
    int Int(size_t i) const { return std::get<int>(_values.at(i)); }
    /// Float argument `i`.
    float Float(size_t i) const { return std::get<float>(_values.at(i)); }
    /// Boolean argument `i`.
    bool Bool(size_t i) const { return std::get<bool>(_values.at(i)); }
    /// Text argument `i`.
    const std::string& String(size_t i) const { return std::get<std::string>(_values.at(i)); }
    /// Raw value `i`.
    const Value& At(size_t i) const { return _values.at(i); }

private:
    std::vector<Value> _values;
};

/// Thrown by a command body to refuse its arguments: the console reports the message as the command's error.
class CommandError : public std::runtime_error {
public:
    /// Makes the error.
    explicit CommandError(const std::string& message) : std::runtime_error(message) {}
};

/// Severity of a console output line.
enum class ConsoleLineKind { Input, Output, Error };

/// One line of console output.
struct ConsoleLine {
    ConsoleLineKind kind;  ///< what it is
    std::string text;      ///< the text
};

/// Result of running a line.
struct ConsoleResult {
    bool ok = false;      ///< the command ran
    std::string message;  ///< the error when it did not
};

/// A set of commands. Console::Main() is the one the in-game console window shows.
class Console {
public:
    /// A command body.
    using Handler = std::function<void(const CommandArgs&)>;

    /// The process-wide console.
    static Console& Main();

    /// Adds (or replaces) a command.
    void Register(const std::string& name, std::vector<ArgSpec> args, Handler handler, std::string help = {});
    /// Adds a command from a plain callable, taking its argument types from its parameters
    /// (int, float, bool, std::string); `argNames` names them in usage lines.
    template <class F>
    void Add(const std::string& name, F&& fn, std::vector<std::string> argNames = {}, std::string help = {});
    /// Sets a fixed completion list on argument `index` of a registered command.
    void SetCompletions(const std::string& name, size_t index, std::vector<std::string> values);
    /// Sets a completion source on argument `index` (asked every time completion runs).
    void SetCompletionSource(const std::string& name, size_t index, std::function<std::vector<std::string>()> source);
    /// Removes a command.
    void Unregister(const std::string& name);
    /// True when a command is registered.
    bool Has(const std::string& name) const { return _commands.count(name) != 0; }
    /// Registered command names, sorted.
    std::vector<std::string> Names() const;
    /// Usage line of a command ("LoadLevel <level:int>"), empty when unknown.
    std::string Usage(const std::string& name) const;

    /// Parses and runs a line; unknown commands and bad arguments produce a clear error (also in the output).
    /// While locked, only ExecuteUnlocked runs lines.
    ConsoleResult Execute(std::string_view line);
    /// Runs a line even while the console is locked (a replay's recorded commands).
    ConsoleResult ExecuteUnlocked(std::string_view line);
    /// Locks the console with a reason shown to anyone typing (empty unlocks).
    void SetLock(std::string reason) { _lock = std::move(reason); }
    /// Calls `observer` with every line that ran successfully (nullptr removes it).
    void SetObserver(std::function<void(const std::string&)> observer) { _observer = std::move(observer); }
    /// Candidates for the word being typed at the end of `line`: command names, then argument completions.
    std::vector<std::string> Candidates(std::string_view line) const;
    /// `line` with its last word extended as far as the candidates agree (a unique candidate completes fully).
    std::string Complete(std::string_view line) const;

    /// Lines run so far, oldest first (repeats of the previous line are not stored twice).
    const std::vector<std::string>& History() const { return _history; }
    /// Output so far.
    const std::vector<ConsoleLine>& Output() const { return _output; }
    /// Appends an output line (commands print through this).
    void Print(std::string text, ConsoleLineKind kind = ConsoleLineKind::Output);
    /// Empties the output.
    void ClearOutput() { _output.clear(); }

    /// Splits a line into words; double quotes group words and \" escapes a quote. False on an open quote.
    static bool Tokenize(std::string_view line, std::vector<std::string>& words, bool* endsInSpace = nullptr);
    /// Parses one word as `type` (numbers in the C locale; true/false, yes/no, on/off, 1/0); false when it is not one.
    static bool ParseValue(const std::string& word, ArgType type, CommandArgs::Value& out);

private:
    struct Command {
        std::vector<ArgSpec> args;
        Handler handler;
        std::string help;
    };
    template <class T>
    static constexpr ArgType TypeOf();
    std::map<std::string, Command> _commands;
    std::vector<std::string> _history;
    std::vector<ConsoleLine> _output;
    std::string _lock;
    std::function<void(const std::string&)> _observer;
};

namespace detail {
template <class T>
struct CallableTraits : CallableTraits<decltype(&T::operator())> {};
template <class R, class... A>
struct CallableTraits<R (*)(A...)> {
    using Args = std::tuple<std::decay_t<A>...>;
};
template <class C, class R, class... A>
struct CallableTraits<R (C::*)(A...) const> {
    using Args = std::tuple<std::decay_t<A>...>;
};
template <class C, class R, class... A>
struct CallableTraits<R (C::*)(A...)> {
    using Args = std::tuple<std::decay_t<A>...>;
};
}  // namespace detail

template <class T>
constexpr ArgType Console::TypeOf() {
    if constexpr (std::is_same_v<T, int>) return ArgType::Int;
    else if constexpr (std::is_same_v<T, float>) return ArgType::Float;
    else if constexpr (std::is_same_v<T, bool>) return ArgType::Bool;
    else {
        static_assert(std::is_same_v<T, std::string>, "console arguments are int, float, bool or std::string");
        return ArgType::String;
    }
}

template <class F>
void Console::Add(const std::string& name, F&& fn, std::vector<std::string> argNames, std::string help) {
    using Args = typename detail::CallableTraits<std::decay_t<F>>::Args;
    std::vector<ArgSpec> argDescs;
    [&]<size_t... I>(std::index_sequence<I...>) {
        (argDescs.push_back(ArgSpec{I < argNames.size() ? argNames[I] : "arg" + std::to_string(I + 1),
                                 TypeOf<std::tuple_element_t<I, Args>>(), {}, {}}),
         ...);
    }(std::make_index_sequence<std::tuple_size_v<Args>>{});
    Register(name, std::move(argDescs),
             [f = std::forward<F>(fn)](const CommandArgs& a) {
                 [&]<size_t... I>(std::index_sequence<I...>) {
                     f(std::get<std::tuple_element_t<I, Args>>(a.At(I))...);
                 }(std::make_index_sequence<std::tuple_size_v<Args>>{});
             },
             std::move(help));
}

}  // namespace Engine
