// Clips as assets: "sounds/shot_normal" resolves to assets/sounds/shot_normal.wav (or .ogg), loaded once.
#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"  // FieldCodec.h needs it complete for object references
#include "engine/data/FieldCodec.h"

namespace Engine {

/// Registers the AudioClip loader with Resources (idempotent; the clip field codec calls it itself).
void RegisterAudioClipLoader();

/// Loads a clip by asset path through the Resources cache; null (and a logged error) when missing.
std::shared_ptr<AudioClip> LoadAudioClip(const std::string& assetPath);

/// Clip fields of authored types are asset paths ("sounds/shot_normal"); null means no clip.
template <>
struct FieldCodec<std::shared_ptr<AudioClip>> {
    static constexpr bool kEditable = false;
    /// Name shown by editors.
    static std::string TypeName() { return "AudioClip"; }
    /// Reads an asset path (or null); a missing or unreadable clip fails the load at this field.
    static void Read(std::shared_ptr<AudioClip>& out, const Json& j, LoadContext& ctx);
    /// Writes the clip's asset path (null for none).
    static Json Write(const std::shared_ptr<AudioClip>& clip);
};

}  // namespace Engine
