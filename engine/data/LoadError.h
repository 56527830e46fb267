// The error every loader reports: which file, where in it, and what was expected.
#pragma once

#include <stdexcept>
#include <string>

namespace Engine {

/// A failed load of an authored file. what() reads "FILE: JSON-PATH: MESSAGE".
class LoadError : public std::runtime_error {
public:
    /// Builds the error from its parts.
    LoadError(std::string file, std::string jsonPath, std::string message)
        : std::runtime_error(Format(file, jsonPath, message)),
          _file(std::move(file)),
          _jsonPath(std::move(jsonPath)),
          _message(std::move(message)) {}

    /// Asset or file path.
    const std::string& File() const { return _file; }
    /// JSON pointer inside the file ("" for the whole file).
    const std::string& JsonPath() const { return _jsonPath; }
    /// What went wrong.
    const std::string& Message() const { return _message; }

private:
    static std::string Format(const std::string& f, const std::string& p, const std::string& m) {
        return f + ": " + (p.empty() ? "/" : p) + ": " + m;
    }
    std::string _file, _jsonPath, _message;
};

}  // namespace Engine
