// Registers the renderer's components and assets with the data layer (scene/template JSON, Resources).
#pragma once

namespace Engine {

/// Makes "Camera", "MeshRenderer", "Light", "ParticleSystem", "LineRenderer", "TrailRenderer", "SpriteRenderer"
/// and "EnvironmentLighting" loadable from JSON and installs Resources loaders for Material, Mesh and
/// Texture2D. Idempotent; the application calls it at start-up (headless too).
void RegisterRenderTypes();

}  // namespace Engine
