#include "engine/audio/AudioClipAsset.h"

#include <filesystem>
#include <mutex>

#include "engine/core/Paths.h"
#include "engine/data/LoadError.h"
#include "engine/data/Resources.h"

namespace Engine {
namespace {

std::shared_ptr<AudioClip> LoadClipFile(const std::string& assetPath) {
    const std::filesystem::path base = Paths::AssetsDir() / assetPath;
    std::filesystem::path file = base;
    if (!base.has_extension()) {
        for (const char* ext : {".wav", ".ogg"}) {
            file = base;
            file += ext;
            if (std::filesystem::exists(file)) break;
        }
    }
    if (!std::filesystem::exists(file))
        throw LoadError(assetPath, "", "audio clip not found (" + file.string() + ")");
    // Named by its asset path, so a saved clip field writes back what was read.
    std::shared_ptr<AudioClip> loaded = AudioClip::Load(file, assetPath);
    if (!loaded) throw LoadError(assetPath, "", "unreadable audio clip " + file.string());
    return loaded;
}

}  // namespace

void RegisterAudioClipLoader() {
    static std::once_flag once;
    std::call_once(once, [] { Resources::SetLoader<AudioClip>(&LoadClipFile); });
}

namespace {
// Registered at start-up like every other loader, so a clip reached through the generic asset path
// (a shared library build resolves a field's codec to whichever copy it finds first) still loads.
[[maybe_unused]] const bool g_AudioClipAssetRegistered = (RegisterAudioClipLoader(), true);
}  // namespace

std::shared_ptr<AudioClip> LoadAudioClip(const std::string& assetPath) {
    return Resources::Load<AudioClip>(assetPath);
}

void FieldCodec<std::shared_ptr<AudioClip>>::Read(std::shared_ptr<AudioClip>& out, const Json& j,
                                                  LoadContext& ctx) {
    if (j.is_null()) {
        out.reset();
        return;
    }
    if (!j.is_string()) ctx.Fail("expected an audio clip asset path, got " + detail::JsonKind(j));
    RegisterAudioClipLoader();
    try {
        out = Resources::LoadOrThrow<AudioClip>(j.get<std::string>());
    } catch (const LoadError& e) {
        ctx.Fail(e.Message() + " (" + e.File() + ")");
    }
}

Json FieldCodec<std::shared_ptr<AudioClip>>::Write(const std::shared_ptr<AudioClip>& clip) {
    return clip ? Json(clip->Name()) : Json();
}

}  // namespace Engine
