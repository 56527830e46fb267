// State shared by the readers of one file: where we are in it, and references to resolve at the end.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/data/Json.h"
#include "engine/data/LoadError.h"

namespace Engine {

class GameObject;

/// Context of one file being read. Readers push keys as they descend so errors name the JSON path.
class LoadContext {
public:
    /// Starts reading `file` (an asset path or file name used in errors).
    explicit LoadContext(std::string file) : _file(std::move(file)) {}

    /// File being read.
    const std::string& File() const { return _file; }
    /// Current JSON pointer, e.g. "/children/3/components/0/health".
    std::string Pointer() const;
    /// Throws a LoadError at the current JSON path.
    [[noreturn]] void Fail(const std::string& message) const { throw LoadError(_file, Pointer(), message); }
    /// Fails unless `json` is an object whose keys are all in `allowed` (an unknown key is named).
    void CheckKeys(const Json& json, std::initializer_list<const char*> allowed);

    /// Enters an object key or array index for the lifetime of the scope.
    class Scope {
    public:
        Scope(LoadContext& ctx, std::string key) : _ctx(ctx) { _ctx._path.push_back(std::move(key)); }
        Scope(LoadContext& ctx, size_t index) : Scope(ctx, std::to_string(index)) {}
        ~Scope() { _ctx._path.pop_back(); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        LoadContext& _ctx;
    };

    /// Finds an object by path inside the file being read ("" or "." is the file's root object).
    std::function<GameObject*(const std::string& path)> resolveObject;
    /// Queues work that needs the whole tree (object references); runs in order by RunFixups.
    void Defer(std::function<void()> fixup) { _fixups.push_back({std::move(fixup), _path}); }
    /// Runs queued fixups, each with the JSON path it was queued at (errors still name the field).
    void RunFixups();

private:
    struct Fixup {
        std::function<void()> fn;
        std::vector<std::string> path;
    };
    std::string _file;
    std::vector<std::string> _path;
    std::vector<Fixup> _fixups;
};

}  // namespace Engine
