/*
 * Connects the renderer's types to the JSON data layer. The FieldCodec specialisations convert
 * single values: Read builds one from JSON and reports bad input through ctx.Fail, while Write
 * reduces it to a name, a number or null. The BB_REFLECT blocks then bind JSON keys to component
 * members. Separately, RegisterRenderTypes installs the Resources loaders for whole assets, and a
 * namespace-scope constant calls it during static initialisation.
 */
#include "engine/render/RenderTypes.h"

#include <string>

#include "engine/core/Layers.h"
#include "engine/data/LoadError.h"
#include "engine/data/Reflection.h"
#include "engine/data/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/EnvironmentLighting.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/render/TrailRenderer.h"

// Codecs for the renderer's asset references: an asset path, or the asset described inline.
namespace Engine {

namespace {
// Prints and reparses the value to turn the data layer's Json into the nlohmann::json handed to
// the mesh, material and texture factories. The copy shares nothing with j, at the cost of a trip
// through text on each call.
nlohmann::json Plain(const Json& j) { return nlohmann::json::parse(j.dump()); }
}  // namespace

// Keep the codecs above the BB_REFLECT blocks: C++ requires an explicit specialisation to be
// declared before the first use that would instantiate the primary template.
template <>
struct FieldCodec<std::shared_ptr<Mesh>> {
    static constexpr bool kEditable = false;
    static std::string TypeName() { return "mesh"; }
    // Null clears the reference and is not an error. A path string and an inline shape object both
    // go to Mesh::Find, so the kind check only has to refuse numbers, booleans and arrays.
    static void Read(std::shared_ptr<Mesh>& out, const Json& j, LoadContext& ctx) {
        if (j.is_null()) return out.reset();
        if (!j.is_string() && !j.is_object()) ctx.Fail("expected a mesh path or a shape object, got " + detail::JsonKind(j));
        out = Mesh::Find(Plain(j));
        if (!out) ctx.Fail("cannot make mesh " + j.dump());
    }
    static Json Write(const std::shared_ptr<Mesh>& m) { return m ? Json(m->name) : Json(nullptr); }
};

template <>
struct FieldCodec<std::shared_ptr<Material>> {
    static constexpr bool kEditable = false;
    static std::string TypeName() { return "material"; }
    // The JSON kind picks the route: a string is loaded as a path, an object is built in place
    // under the name "Inline", and null clears the reference. The final test catches a null result
    // from either factory.
    static void Read(std::shared_ptr<Material>& out, const Json& j, LoadContext& ctx) {
        if (j.is_null()) return out.reset();
        if (j.is_string()) out = Material::Load(j.get<std::string>());
        else if (j.is_object()) out = Material::FromJson(Plain(j), "Inline");
        else ctx.Fail("expected a material path or object, got " + detail::JsonKind(j));
        if (!out) ctx.Fail("cannot load material " + j.dump());
    }
    // Puts the folder back in front of the name, so a material named "gold" is written as
    // "materials/gold".
    static Json Write(const std::shared_ptr<Material>& m) { return m ? Json("materials/" + m->Name()) : Json(nullptr); }
};

template <>
struct FieldCodec<std::shared_ptr<Texture>> {
    static constexpr bool kEditable = false;
    static std::string TypeName() { return "texture"; }
    // There is no kind check here: whatever is not null goes to Texture2D::FromJson, and a null
    // result is reported together with the offending JSON.
    static void Read(std::shared_ptr<Texture>& out, const Json& j, LoadContext& ctx) {
        if (j.is_null()) return out.reset();
        out = Texture2D::FromJson(Plain(j));
        if (!out) ctx.Fail("cannot load texture " + j.dump());
    }
    static Json Write(const std::shared_ptr<Texture>& t) { return t ? Json(t->Name()) : Json(nullptr); }
};

/// Layer masks: "Everything", "Nothing", a list of layer names or indices, or the raw bit mask.
template <>
struct FieldCodec<LayerMask> {
    static constexpr bool kEditable = true;
    static std::string TypeName() { return "layermask"; }
    // Integers are tested first and read as 64-bit before narrowing, so both -1 and 4294967295 end
    // up as 0xFFFFFFFF. A list starts from None and adds one bit per entry: [0, 3] adds 1 and 8,
    // giving 9. Repeated entries change nothing because bits are ORed, and an empty list equals
    // "Nothing".
    static void Read(LayerMask& out, const Json& j, LoadContext& ctx) {
        if (j.is_number_integer()) {
            out.bits = static_cast<uint32_t>(j.get<int64_t>());
        } else if (j == "Everything") {
            out = LayerMask::All();
        } else if (j == "Nothing") {
            out = LayerMask::None();
        } else if (j.is_array()) {
            out = LayerMask::None();
            for (const Json& e : j) {
                // An entry that is neither an integer nor a string becomes -1, so it meets the
                // same range check as a bad index. That check has to come before the shift,
                // because shifting by a negative count is undefined.
                const int layer = e.is_number_integer() ? e.get<int>() : e.is_string() ? Layers::NameToLayer(e.get<std::string>()) : -1;
                if (layer < 0 || layer >= Layers::Count) ctx.Fail("unknown layer " + e.dump());
                out.bits |= 1u << layer;
            }
        } else {
            ctx.Fail("expected a layer list, \"Everything\", \"Nothing\" or a bit mask, got " + detail::JsonKind(j));
        }
    }
    // Names are not restored: a mask read from a list is written as its number, which the integer
    // branch of Read accepts unchanged.
    static Json Write(const LayerMask& m) { return m.bits; }
};

}  // namespace Engine

BB_ENUM(Engine::CameraClearFlags, Skybox, SolidColor, Depth, Nothing);
BB_ENUM(Engine::LightShadows, None, Hard);
BB_ENUM(Engine::ParticleSpace, Local, World);
BB_ENUM(Engine::ParticleShape, Point, Sphere, Hemisphere, Cone);
BB_ENUM(Engine::LineTextureMode, Stretch, Tile);

// The strings are the keys used in the data and the member pointers say where values go. A member
// can be renamed freely if its string stays; changing a string breaks existing scenes and
// templates.
BB_REFLECT(Engine::Camera) {
    using C = Engine::Camera;
    t.Field("orthographic", &C::orthographic).Field("fieldOfView", &C::fieldOfView);
    t.Field("orthographicSize", &C::orthographicSize).Field("nearClipPlane", &C::nearClipPlane);
    t.Field("farClipPlane", &C::farClipPlane).Field("depth", &C::depth).Field("clearFlags", &C::clearFlags);
    t.Field("backgroundColor", &C::backgroundColor).Field("cullingMask", &C::cullingMask);
    t.Field("depthTextureMode", &C::depthTextureMode).Field("rect", &C::rect).Field("renderShadows", &C::renderShadows);
}

BB_REFLECT(Engine::Light) {
    using L = Engine::Light;
    t.Field("color", &L::color).Field("intensity", &L::intensity).Field("shadows", &L::shadows);
    t.Field("shadowStrength", &L::shadowStrength).Field("shadowBias", &L::shadowBias);
}

BB_REFLECT(Engine::MeshRenderer) {
    using R = Engine::MeshRenderer;
    // The key is "material" although the member is sharedMaterial. It is bound directly because
    // this block has no Base call.
    t.Field("mesh", &R::mesh).Field("material", &R::sharedMaterial);
    t.Field("castShadows", &R::castShadows).Field("receiveShadows", &R::receiveShadows);
    t.Field("propertyFloats", &R::propertyFloats).Field("propertyColors", &R::propertyColors);
}

// Binds "material" once for the sprite, line, trail and particle blocks, which refer to it through
// t.Base.
BB_REFLECT(Engine::DynamicRenderer) { t.Field("material", &Engine::DynamicRenderer::sharedMaterial); }

BB_REFLECT(Engine::SpriteRenderer) {
    using S = Engine::SpriteRenderer;
    t.Base<Engine::DynamicRenderer>();
    t.Field("texture", &S::texture).Field("color", &S::color).Field("size", &S::size).Field("pivot", &S::pivot);
    t.Field("uvRect", &S::uvRect).Field("billboard", &S::billboard).Field("flipX", &S::flipX).Field("flipY", &S::flipY);
}

BB_REFLECT(Engine::LineRenderer) {
    using L = Engine::LineRenderer;
    t.Base<Engine::DynamicRenderer>();
    t.Field("positions", &L::positions).Field("useWorldSpace", &L::useWorldSpace).Field("loop", &L::loop);
    t.Field("startWidth", &L::startWidth).Field("endWidth", &L::endWidth);
    t.Field("startColor", &L::startColor).Field("endColor", &L::endColor).Field("textureMode", &L::textureMode);
    t.Field("textureScale", &L::textureScale).Field("textureOffset", &L::textureOffset);
}

// Binds settings only; unlike LineRenderer there is no key for a list of points.
BB_REFLECT(Engine::TrailRenderer) {
    using T = Engine::TrailRenderer;
    t.Base<Engine::DynamicRenderer>();
    t.Field("time", &T::time).Field("startWidth", &T::startWidth).Field("endWidth", &T::endWidth);
    t.Field("startColor", &T::startColor).Field("endColor", &T::endColor);
    t.Field("minVertexDistance", &T::minVertexDistance).Field("emitting", &T::emitting);
}

BB_REFLECT(Engine::ParticleBurst) {
    t.Field("time", &Engine::ParticleBurst::time).Field("count", &Engine::ParticleBurst::count);
}

BB_REFLECT(Engine::ParticleSystem) {
    using P = Engine::ParticleSystem;
    t.Base<Engine::DynamicRenderer>();
    t.Field("duration", &P::duration).Field("looping", &P::looping).Field("playOnAwake", &P::playOnAwake);
    t.Field("startLifetime", &P::startLifetime).Field("startSpeed", &P::startSpeed).Field("startSize", &P::startSize);
    t.Field("startColor", &P::startColor).Field("startColorB", &P::startColorB);
    t.Field("sizeOverLifetime", &P::sizeOverLifetime);
    t.Field("colorOverLifetimeStart", &P::colorOverLifetimeStart).Field("colorOverLifetimeEnd", &P::colorOverLifetimeEnd);
    t.Field("gravityModifier", &P::gravityModifier).Field("drag", &P::drag);
    t.Field("simulationSpace", &P::simulationSpace).Field("shape", &P::shape);
    t.Field("shapeRadius", &P::shapeRadius).Field("shapeAngle", &P::shapeAngle);
    t.Field("emissionEnabled", &P::emissionEnabled).Field("rateOverTime", &P::rateOverTime);
    t.Field("bursts", &P::bursts).Field("maxParticles", &P::maxParticles).Field("texture", &P::texture);
    t.Field("randomSeed", &P::randomSeed);
}

BB_REFLECT(Engine::EnvironmentLighting) {
    using E = Engine::EnvironmentLighting;
    t.Field("ambientLight", &E::ambientLight).Field("skybox", &E::skybox).Field("fog", &E::fog);
    t.Field("fogColor", &E::fogColor).Field("fogStartDistance", &E::fogStartDistance);
    t.Field("fogEndDistance", &E::fogEndDistance).Field("qualityLevel", &E::qualityLevel);
}

namespace Engine {

// The work sits in the initialiser of a function-local static, which C++ runs once even with
// concurrent callers, so later calls do nothing. Should it throw, the static stays uninitialised
// and the next call tries again.
void RegisterRenderTypes() {
    static const bool done = [] {
        // The asset functions signal failure with null; these loaders turn that into a LoadError
        // carrying the path, so a loader never returns an empty pointer.
        Resources::SetLoader<Material>([](const std::string& path) {
            auto m = Material::Load(path);
            if (!m) throw LoadError(path, "", "not a material");
            return m;
        });
        Resources::SetLoader<Mesh>([](const std::string& path) {
            // The path is wrapped as a JSON string, not parsed, so it takes the same lookup as a
            // path read by the mesh codec.
            auto m = Mesh::Find(nlohmann::json(path));
            if (!m) throw LoadError(path, "", "not a mesh");
            return m;
        });
        Resources::SetLoader<Texture2D>([](const std::string& path) {
            auto t = Texture2D::Find(path);
            if (!t) throw LoadError(path, "", "not an image");
            return t;
        });
        return true;
    }();
    (void)done;
}

namespace {
// At start-up like every other loader, so a configuration naming materials reads before any window opens.
[[maybe_unused]] const bool g_RenderTypesRegistered = (RegisterRenderTypes(), true);
}  // namespace

}  // namespace Engine
