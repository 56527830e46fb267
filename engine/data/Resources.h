// Assets by path ("configs/GameConfig", "templates/Cannonball"), loaded once and cached.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>

namespace Engine {

/// The asset cache. Reflected data types load from JSON without any setup; other types (textures, clips,
/// templates) register a loader. Loaders throw LoadError; Load returns nullptr and reports the error instead.
class Resources {
public:
    /// Loads a type-erased asset; throws LoadError on failure.
    using Loader = std::function<std::shared_ptr<void>(const std::string& assetPath)>;

    /// The asset at `assetPath` as T, loaded on first use; nullptr when missing or malformed (the error is
    /// logged once and stored in `error` when given).
    template <class T>
    static std::shared_ptr<T> Load(const std::string& assetPath, std::string* error = nullptr) {
        return std::static_pointer_cast<T>(LoadAny(typeid(T), assetPath, error));
    }
    /// Same as Load but throws the LoadError (for loaders that read nested assets).
    template <class T>
    static std::shared_ptr<T> LoadOrThrow(const std::string& assetPath) {
        return std::static_pointer_cast<T>(LoadAnyOrThrow(typeid(T), assetPath));
    }
    /// Registers how to load assets of type T.
    template <class T>
    static void SetLoader(std::function<std::shared_ptr<T>(const std::string&)> loader) {
        SetLoader(typeid(T), [loader](const std::string& p) { return std::static_pointer_cast<void>(loader(p)); });
    }
    /// Registers a loader for a type key.
    static void SetLoader(std::type_index type, Loader loader);
    /// Puts an asset into the cache (procedural assets, tests).
    template <class T>
    static void Put(const std::string& assetPath, std::shared_ptr<T> asset) {
        Put(typeid(T), assetPath, std::static_pointer_cast<void>(std::move(asset)));
    }
    /// Type-erased Put.
    static void Put(std::type_index type, const std::string& assetPath, std::shared_ptr<void> asset);
    /// Type-erased Load.
    static std::shared_ptr<void> LoadAny(std::type_index type, const std::string& assetPath, std::string* error);
    /// Type-erased LoadOrThrow.
    static std::shared_ptr<void> LoadAnyOrThrow(std::type_index type, const std::string& assetPath);
    /// True when a file exists for the asset path.
    static bool Exists(const std::string& assetPath);
    /// Forgets one cached asset (all types).
    static void Unload(const std::string& assetPath);
    /// Forgets every cached asset.
    static void Clear();
};

}  // namespace Engine
