/*
 * Keeps one process-wide cache of assets and of failed loads, both keyed by type and path. A
 * request tries the cached asset, then the remembered failure, then a registered loader, and last
 * the JSON file through reflection. The throwing call does the work; the non-throwing one wraps it
 * and is where failures are recorded and logged. A recorded failure is thrown again without
 * another read until an Unload, a Clear or a Put removes it.
 */
#include "engine/data/Resources.h"

#include <map>
#include <mutex>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/data/AssetJson.h"
#include "engine/data/JsonReader.h"
#include "engine/data/Reflection.h"

namespace Engine {
namespace {
struct Cache {
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> assets;
    std::map<std::pair<std::type_index, std::string>, LoadError> failures;
    std::unordered_map<std::type_index, Resources::Loader> loaders;
    std::vector<std::string> loading;  // cycle guard
};
// Built on the first call, so loaders can register during the static initialization of other
// source files, in whatever order that runs.
Cache& C() {
    static Cache c;
    return c;
}

std::shared_ptr<void> LoadReflected(std::type_index type, const std::string& assetPath) {
    const TypeInfo* info = Reflection::Find(type);
    if (!info) throw LoadError(assetPath, "", "no loader for this asset type");
    Json json = ReadAssetJson(assetPath);
    LoadContext ctx(assetPath);
    if (!json.is_object()) ctx.Fail("expected an object, got " + detail::JsonKind(json));
    // An optional "type" picks a derived type. It must pass IsA because callers cast the untyped
    // result back to the type they asked for.
    if (auto t = json.find("type"); t != json.end()) {
        LoadContext::Scope s(ctx, "type");
        const TypeInfo* sub = t->is_string() ? Reflection::Find(t->get<std::string>()) : nullptr;
        if (!sub || !sub->IsA(*info)) ctx.Fail("type " + t->dump() + " is not a " + info->Name());
        info = sub;
    }
    std::shared_ptr<void> made = info->Create();
    if (!made) ctx.Fail(info->Name() + " cannot be loaded as an asset");
    info->ReadFields(made.get(), json, ctx);
    ctx.RunFixups();
    return made;
}
}  // namespace

void Resources::SetLoader(std::type_index type, Loader loader) { C().loaders[type] = std::move(loader); }

void Resources::Put(std::type_index type, const std::string& assetPath, std::shared_ptr<void> asset) {
    C().assets[{type, assetPath}] = std::move(asset);
    C().failures.erase({type, assetPath});
}

std::shared_ptr<void> Resources::LoadAnyOrThrow(std::type_index type, const std::string& assetPath) {
    Cache& c = C();
    auto key = std::make_pair(type, assetPath);
    if (auto it = c.assets.find(key); it != c.assets.end()) return it->second;
    if (auto it = c.failures.find(key); it != c.failures.end()) throw it->second;
    // If A loads B and B asks for A, the list holds A and B, so the second request for A throws
    // instead of recursing.
    for (const std::string& p : c.loading)
        if (p == assetPath) throw LoadError(assetPath, "", "asset refers to itself (cycle)");
    c.loading.push_back(assetPath);
    std::shared_ptr<void> asset;
    try {
        auto loader = c.loaders.find(type);
        asset = loader != c.loaders.end() ? loader->second(assetPath) : LoadReflected(type, assetPath);
    } catch (...) {
        // The path must come off the list on failure too, or the next attempt would be reported as
        // a cycle.
        c.loading.pop_back();
        RethrowAsLoadError(assetPath);
    }
    c.loading.pop_back();
    c.assets[key] = asset;
    return asset;
}

std::shared_ptr<void> Resources::LoadAny(std::type_index type, const std::string& assetPath, std::string* error) {
    try {
        return LoadAnyOrThrow(type, assetPath);
    } catch (const LoadError& e) {
        auto key = std::make_pair(type, assetPath);
        if (!C().failures.count(key)) {
            C().failures.emplace(key, e);
            Log::Error(e.what());
        }
        if (error) *error = e.what();
        return nullptr;
    }
}

bool Resources::Exists(const std::string& assetPath) {
    std::error_code ec;
    // The error_code overload turns a filesystem error into false instead of an exception.
    return std::filesystem::exists(Paths::Asset(assetPath), ec);
}

void Resources::Unload(const std::string& assetPath) {
    // Drops the cache's references only; an asset still held elsewhere stays alive.
    std::erase_if(C().assets, [&](const auto& kv) { return kv.first.second == assetPath; });
    std::erase_if(C().failures, [&](const auto& kv) { return kv.first.second == assetPath; });
}

void Resources::Clear() {
    C().assets.clear();
    C().failures.clear();
}

}  // namespace Engine
