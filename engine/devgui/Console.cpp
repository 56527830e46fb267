/*
 * Turns a typed line into words, a command lookup, typed values and a handler call, and reports
 * failures as text. ExecuteUnlocked drives that path; Execute puts the lock check in front of it.
 * Candidates and Complete split lines with the same Tokenize, so completion and execution agree on
 * where words begin and end. Commands sit in a sorted map whose entries a running handler may
 * replace or remove, so nothing from an entry is used after the handler returns. A handler refuses
 * its arguments by throwing CommandError, while other exceptions pass through to the caller.
 */
#include "engine/devgui/Console.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace Engine {

namespace {

const char* TypeName(ArgType t) {
    switch (t) {
        case ArgType::Int: return "int";
        case ArgType::Float: return "float";
        case ArgType::Bool: return "bool";
        case ArgType::String: return "text";
    }
    return "?";
}

const char* Expected(ArgType t) {
    switch (t) {
        case ArgType::Int: return "a whole number";
        case ArgType::Float: return "a number";
        case ArgType::Bool: return "true or false";
        case ArgType::String: return "text";
    }
    return "?";
}

std::string Lower(std::string_view s) {
    std::string out(s);
    // Without the cast, a negative char from non-ASCII text would be undefined behaviour in
    // tolower.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// An empty prefix matches every string, which is how Candidates lists all commands for an empty
// line.
bool StartsWithNoCase(const std::string& s, const std::string& prefix) {
    return s.size() >= prefix.size() && Lower(s.substr(0, prefix.size())) == Lower(prefix);
}

// Levenshtein distance ignoring case, computed with one row instead of a full table. After pass i,
// row[j] holds the cost of turning the first i letters of a into the first j letters of b. For
// "ab" and "b" the row goes from 0,1 to 1,1 to 2,1, so the result is 1.
size_t EditDistance(const std::string& a, const std::string& b) {
    std::vector<size_t> row(b.size() + 1);
    for (size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (size_t i = 1; i <= a.size(); ++i) {
        size_t prev = row[0];
        row[0] = i;
        for (size_t j = 1; j <= b.size(); ++j) {
            // The old row[j] is saved before it is overwritten because the next column needs it as
            // its diagonal neighbour.
            const size_t cur = row[j];
            const bool same = std::tolower(static_cast<unsigned char>(a[i - 1])) == std::tolower(static_cast<unsigned char>(b[j - 1]));
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, prev + (same ? 0 : 1)});
            prev = cur;
        }
    }
    return row[b.size()];
}

// Writes a word so that Tokenize reads it back as one word. An empty word becomes a pair of
// quotes, since it would otherwise vanish. A backslash in an unquoted word stays as it is, because
// Tokenize treats it specially only inside quotes.
std::string Quote(const std::string& word) {
    if (!word.empty() && word.find_first_of(" \t\"") == std::string::npos) return word;
    std::string out = "\"";
    for (char c : word) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

}  // namespace

Console& Console::Main() {
    static Console console = [] {
        Console c;
        // The built-in handlers look the console up through Main() when they run instead of
        // capturing c, which is a local that ends with this initialiser.
        c.Register("help", {}, [](const CommandArgs&) {
            Console& self = Console::Main();
            for (const std::string& name : self.Names()) {
                const std::string& help = self._commands.at(name).help;
                self.Print(self.Usage(name) + (help.empty() ? "" : "  - " + help));
            }
        }, "lists the commands");
        // The echoed input line is printed before the handler runs, so it is emptied too.
        c.Register("clear", {}, [](const CommandArgs&) { Console::Main().ClearOutput(); }, "empties this window");
        return c;
    }();
    return console;
}

void Console::Register(const std::string& name, std::vector<ArgSpec> args, Handler handler, std::string help) {
    // Replacing a command replaces its argument list as well, so completions set on the old one
    // are gone and must be set again.
    _commands[name] = Command{std::move(args), std::move(handler), std::move(help)};
}

void Console::SetCompletions(const std::string& name, size_t index, std::vector<std::string> values) {
    auto it = _commands.find(name);
    // An unknown command or an index past its arguments is ignored silently, so this has to follow
    // Register.
    if (it != _commands.end() && index < it->second.args.size()) it->second.args[index].completions = std::move(values);
}

void Console::SetCompletionSource(const std::string& name, size_t index, std::function<std::vector<std::string>()> source) {
    auto it = _commands.find(name);
    if (it != _commands.end() && index < it->second.args.size()) it->second.args[index].source = std::move(source);
}

void Console::Unregister(const std::string& name) { _commands.erase(name); }

std::vector<std::string> Console::Names() const {
    std::vector<std::string> out;
    for (const auto& [name, c] : _commands) out.push_back(name);
    return out;
}

std::string Console::Usage(const std::string& name) const {
    auto it = _commands.find(name);
    if (it == _commands.end()) return {};
    std::string out = name;
    for (const ArgSpec& a : it->second.args) out += " <" + a.name + ":" + TypeName(a.type) + ">";
    return out;
}

void Console::Print(std::string text, ConsoleLineKind kind) {
    _output.push_back({kind, std::move(text)});
    // Trims in blocks so that the costly erase at the front is rare: the 2001st line drops the
    // oldest 500 and leaves 1501.
    if (_output.size() > 2000) _output.erase(_output.begin(), _output.begin() + 500);
}

// Quotes may open and close in the middle of a word, so a"b c"d is the single word "ab cd". An
// open quote still delivers the partial word, which completion relies on.
bool Console::Tokenize(std::string_view line, std::vector<std::string>& words, bool* endsInSpace) {
    words.clear();
    std::string cur;
    bool inWord = false, quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            if (c == '\\' && i + 1 < line.size() && (line[i + 1] == '"' || line[i + 1] == '\\')) cur += line[++i];
            else if (c == '"') quoted = false;
            else cur += c;
        } else if (c == '"') {
            // Setting inWord here makes an empty pair of quotes count as an empty word.
            quoted = inWord = true;
        } else if (std::isspace(static_cast<unsigned char>(c))) {
            if (inWord) words.push_back(std::move(cur));
            cur.clear();
            inWord = false;
        } else {
            cur += c;
            inWord = true;
        }
    }
    if (inWord) words.push_back(std::move(cur));
    // A space inside an open quote belongs to the word, so it does not count as ending it.
    if (endsInSpace) *endsInSpace = !line.empty() && !quoted && std::isspace(static_cast<unsigned char>(line.back()));
    return !quoted;
}

// The output value is written only on success.
bool Console::ParseValue(const std::string& word, ArgType type, CommandArgs::Value& out) {
    const char* begin = word.data();
    const char* end = word.data() + word.size();
    // from_chars does not accept a leading plus sign, so it is stepped over for the numeric types.
    if (!word.empty() && word[0] == '+') ++begin;
    switch (type) {
        case ArgType::Int: {
            int v = 0;
            auto r = std::from_chars(begin, end, v);
            // The whole word must be consumed: "3.5" stops at the dot and is refused as an int,
            // and a number out of range sets an error code.
            if (r.ec != std::errc() || r.ptr != end || begin == end) return false;
            out = v;
            return true;
        }
        case ArgType::Float: {
            float v = 0;
            auto r = std::from_chars(begin, end, v);
            if (r.ec != std::errc() || r.ptr != end || begin == end) return false;
            out = v;
            return true;
        }
        case ArgType::Bool: {
            const std::string w = Lower(word);
            if (w == "true" || w == "1" || w == "yes" || w == "on") out = true;
            else if (w == "false" || w == "0" || w == "no" || w == "off") out = false;
            else return false;
            return true;
        }
        case ArgType::String: out = word; return true;
    }
    return false;
}

ConsoleResult Console::Execute(std::string_view line) {
    if (!_lock.empty()) {
        // A refused line is not echoed, stored in the history or passed to the observer.
        Print(_lock, ConsoleLineKind::Error);
        return ConsoleResult{false, _lock};
    }
    return ExecuteUnlocked(line);
}

ConsoleResult Console::ExecuteUnlocked(std::string_view line) {
    ConsoleResult result;
    std::vector<std::string> words;
    const bool closed = Tokenize(line, words);
    // A blank line returns ok as false with an empty message and leaves no trace in history or
    // output.
    if (words.empty()) return result;
    const std::string text(line);
    // Stored before the command is looked up, so a mistyped line can be recalled and corrected.
    if (_history.empty() || _history.back() != text) _history.push_back(text);
    Print("> " + text, ConsoleLineKind::Input);
    auto fail = [&](std::string message) {
        result.message = std::move(message);
        Print(result.message, ConsoleLineKind::Error);
        return result;
    };
    // Checked after the echo, so the output shows the line that the error refers to.
    if (!closed) return fail("Unclosed quote in: " + text);
    auto it = _commands.find(words[0]);
    if (it == _commands.end()) {
        // A different capitalisation of exactly one command is taken as meant.
        std::vector<std::string> sameLetters;
        for (const auto& [name, c] : _commands)
            if (Lower(name) == Lower(words[0])) sameLetters.push_back(name);
        // With two or more matches, such as "Load" and "LOAD" for "load", the choice is unclear
        // and the line stays an unknown command.
        if (sameLetters.size() == 1) it = _commands.find(sameLetters[0]);
    }
    if (it == _commands.end()) {
        std::string best;
        size_t bestDistance = 1000;
        for (const auto& [name, c] : _commands) {
            // A name that begins with the typed word counts as distance 0 and beats any spelling
            // match. On a tie the first name in sorted order wins.
            const size_t d = StartsWithNoCase(name, words[0]) ? 0 : EditDistance(name, words[0]);
            if (d < bestDistance) {
                bestDistance = d;
                best = name;
            }
        }
        std::string message = "Unknown command '" + words[0] + "'.";
        // Allows two edits, or a third of the typed length if that is more: a 12-letter word may
        // be 4 edits away.
        if (!best.empty() && bestDistance <= std::max<size_t>(2, words[0].size() / 3)) message += " Did you mean '" + best + "'?";
        else message += " Type 'help' for the list.";
        return fail(message);
    }
    const Command& cmd = it->second;
    const size_t given = words.size() - 1;
    if (given != cmd.args.size()) {
        return fail(it->first + " takes " + std::to_string(cmd.args.size()) +
                    (cmd.args.size() == 1 ? " argument" : " arguments") + ", got " + std::to_string(given) +
                    ". Usage: " + Usage(it->first));
    }
    // Every argument is parsed before the handler starts, so a bad last argument cannot leave a
    // command half done.
    std::vector<CommandArgs::Value> values;
    for (size_t i = 0; i < cmd.args.size(); ++i) {
        CommandArgs::Value v;
        if (!ParseValue(words[i + 1], cmd.args[i].type, v))
            return fail(it->first + ": argument " + std::to_string(i + 1) + " (" + cmd.args[i].name + ") must be " +
                        Expected(cmd.args[i].type) + ", got '" + words[i + 1] + "'. Usage: " + Usage(it->first));
        values.push_back(std::move(v));
    }
    const Handler handler = cmd.handler;  // the command may unregister itself
    // Copied for the same reason as the handler: the error message below needs the name after the
    // call.
    const std::string name = it->first;
    try {
        handler(CommandArgs(std::move(values)));
    } catch (const CommandError& e) {
        return fail(name + ": " + e.what());
    }
    result.ok = true;
    // Reached only after the handler returned normally. The observer gets the line as typed, not
    // the parsed values.
    if (_observer) _observer(text);
    return result;
}

std::vector<std::string> Console::Candidates(std::string_view line) const {
    std::vector<std::string> words;
    bool space = false;
    Tokenize(line, words, &space);
    std::vector<std::string> out;
    // The command name is still being typed until a space follows it.
    if (words.empty() || (words.size() == 1 && !space)) {
        const std::string prefix = words.empty() ? "" : words[0];
        for (const auto& [name, c] : _commands)
            if (StartsWithNoCase(name, prefix)) out.push_back(name);
        return out;
    }
    auto it = _commands.find(words[0]);
    if (it == _commands.end()) return out;
    // After a space the next argument is wanted, otherwise the last word is. "load " gives index 0
    // and so does "load ab". The subtraction of 2 cannot wrap, since a single word without a space
    // was handled above.
    const size_t index = space ? words.size() - 1 : words.size() - 2;
    if (index >= it->second.args.size()) return out;
    const ArgSpec& a = it->second.args[index];
    const std::string prefix = space ? "" : words.back();
    std::vector<std::string> all = a.completions;
    if (a.source) {
        std::vector<std::string> more = a.source();
        all.insert(all.end(), more.begin(), more.end());
    }
    // Bool arguments get default words only when neither the fixed list nor the source supplied
    // any.
    if (a.type == ArgType::Bool && all.empty()) all = {"true", "false"};
    for (const std::string& v : all)
        if (StartsWithNoCase(v, prefix) && std::find(out.begin(), out.end(), v) == out.end()) out.push_back(v);
    return out;
}

std::string Console::Complete(std::string_view line) const {
    const std::vector<std::string> c = Candidates(line);
    if (c.empty()) return std::string(line);
    std::string common = c[0];
    // Shrinks the common start with each candidate: "SetGold" and "SetGems" leave "SetG".
    for (const std::string& s : c) {
        size_t n = 0;
        while (n < common.size() && n < s.size() && std::tolower(static_cast<unsigned char>(common[n])) ==
                                                        std::tolower(static_cast<unsigned char>(s[n])))
            ++n;
        common.resize(n);
    }
    std::vector<std::string> words;
    bool space = false;
    Tokenize(line, words, &space);
    // The unfinished last word is dropped because a candidate takes its place; after a space all
    // words are complete and stay.
    if (!space && !words.empty()) words.pop_back();
    std::string out;
    for (const std::string& w : words) out += Quote(w) + " ";
    // The trailing space ends the word, so the next completion moves on to the following argument.
    if (c.size() == 1) return out + Quote(c[0]) + " ";
    // Several candidates: extend as far as they agree, keeping what was typed when they agree on nothing more.
    std::string typed = space || line.empty() ? std::string() : std::string(line.substr(line.find_last_of(" \t") == std::string_view::npos ? 0 : line.find_last_of(" \t") + 1));
    // The common part takes its capitals from the first candidate, so typing "setg" can turn into
    // "SetG".
    return out + (common.size() >= typed.size() ? common : typed);
}

}  // namespace Engine
