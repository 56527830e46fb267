/*
 * Turns parsed template JSON into live object trees. Instantiate opens a root, BuildObject fills
 * it recursively, fixups resolve the object references, and then the placement overrides are
 * applied and the root is finished. BuildObject applies an included template before the node's own
 * settings, so the including node wins. Each included file gets its own LoadContext, whose fixups
 * are queued on the context of the file that includes it.
 */
#include "engine/data/Template.h"

#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/data/AssetJson.h"
#include "engine/data/JsonReader.h"
#include "engine/data/Reflection.h"

namespace Engine {
namespace {
constexpr int kMaxNesting = 16;

std::shared_ptr<Template> LoadTemplate(const std::string& assetPath) {
    auto t = std::make_shared<Template>();
    t->path = assetPath;
    t->root = ReadAssetJson(assetPath);
    if (!t->root.is_object()) throw LoadError(assetPath, "", "expected an object node at the top");
    return t;
}

// Runs at static initialization, so that requests for a Template go to LoadTemplate and not to the
// reflection fallback. The flag exists only to run the lambda.
[[maybe_unused]] const bool g_TemplateRegistered = [] {
    Resources::SetLoader<Template>(LoadTemplate);
    return true;
}();

/// Paths start at the file's root; each leading "../" climbs one level above it, into the file that
/// included this one (a template's reference to a sibling of the object it was included as).
std::function<GameObject*(const std::string&)> Resolver(GameObject& root) {
    // "../../Door" climbs two parents and looks for "Door" there; "../" alone gives the parent,
    // and "" or "." the starting object. Climbing past the top gives nullptr. The lambda holds
    // `root` by reference, so the object must outlive it.
    return [&root](const std::string& path) -> GameObject* {
        GameObject* from = &root;
        std::string_view rest = path;
        while (rest.substr(0, 3) == "../") {
            from = from->GetParent();
            if (!from) return nullptr;
            rest.remove_prefix(3);
        }
        if (rest.empty() || rest == ".") return from;
        return from->Find(rest);
    };
}

glm::vec3 ReadVec3(const Json& j, LoadContext& ctx) {
    glm::vec3 v(0.0f);
    FieldCodec<glm::vec3>::Read(v, j, ctx);
    return v;
}

// With editExisting, the first component of exactly this type is edited, and one is added only
// when none matches. A second entry of the same type in the node therefore edits that same
// component. Without editExisting, each entry adds its own.
void ReadComponent(GameObject& object, const Json& entry, LoadContext& ctx, bool editExisting) {
    if (!entry.is_object()) ctx.Fail("expected a component object, got " + detail::JsonKind(entry));
    auto typeIt = entry.find("type");
    if (typeIt == entry.end() || !typeIt->is_string()) ctx.Fail("component needs a \"type\" string");
    const std::string& typeName = typeIt->get_ref<const std::string&>();
    const TypeInfo* info = Reflection::Find(typeName);
    if (!info || !info->IsComponent()) {
        LoadContext::Scope s(ctx, "type");
        ctx.Fail("unknown component type '" + typeName + "'");
    }
    Component* target = nullptr;
    if (editExisting)
        for (const auto& c : object.GetComponents())
            if (const TypeInfo* ci = Reflection::Find(typeid(*c)); ci == info) {
                target = c.get();
                break;
            }
    if (!target) target = &info->AddTo(object);
    // The reflected fields live in the most-derived object; the registry knows its exact type.
    info->ReadFields(info->ComponentData(*target), entry, ctx, {"type", "enabled"});
    // Leaving out "enabled" keeps the component's current state, so an edit does not undo what the
    // template set.
    if (auto en = entry.find("enabled"); en != entry.end()) {
        LoadContext::Scope s(ctx, "enabled");
        bool enabled = true;
        FieldCodec<bool>::Read(enabled, *en, ctx);
        target->SetEnabled(enabled);
    }
}
}  // namespace

void BuildObject(World& world, GameObject& object, const Json& node, LoadContext& ctx, int depth) {
    if (!node.is_object()) ctx.Fail("expected an object node, got " + detail::JsonKind(node));
    // `depth` counts includes, not child levels: it grows when a template is entered, and children
    // pass it on unchanged. Sixteen nested includes pass and the seventeenth fails, which ends
    // self-inclusion. The cycle guard in Resources does not catch that case, because LoadTemplate
    // parses one file without loading the templates it names.
    if (depth > kMaxNesting) ctx.Fail("templates nested too deep (a template includes itself?)");
    bool fromTemplate = false;
    if (auto t = node.find("template"); t != node.end()) {
        LoadContext::Scope s(ctx, "template");
        if (!t->is_string()) ctx.Fail("expected a template asset path");
        std::shared_ptr<Template> inner;
        try {
            inner = Resources::LoadOrThrow<Template>(t->get<std::string>());
        } catch (const LoadError& e) {
            ctx.Fail(std::string("cannot load template: ") + e.what());
        }
        // The included file's references resolve once the including file is whole, so that a "../" path
        // may name an object built after this one.
        auto innerCtx = std::make_shared<LoadContext>(inner->path);
        // Paths in the included file start at this object, not at the root of the including file.
        innerCtx->resolveObject = Resolver(object);
        BuildObject(world, object, inner->root, *innerCtx, depth + 1);
        // Capturing the shared pointer keeps the inner context alive until the outer fixups run.
        ctx.Defer([innerCtx] { innerCtx->RunFixups(); });
        fromTemplate = true;
    }
    for (auto it = node.begin(); it != node.end(); ++it) {
        const std::string& key = it.key();
        const Json& v = it.value();
        LoadContext::Scope s(ctx, key);
        // These keys are handled outside the loop; without the skip, the last branch would reject
        // them as unknown.
        if (key == "template" || key == "children" || key == "components") continue;
        if (key == "name") {
            if (!v.is_string()) ctx.Fail("expected a string");
            object.SetName(v.get<std::string>());
        } else if (key == "active") {
            if (!v.is_boolean()) ctx.Fail("expected true or false");
            object.SetActive(v.get<bool>());
        } else if (key == "layer") {
            // A string is looked up by name, an integer is taken as it is, and other values become
            // -1 to fail the range check, so 2.5 is rejected, not rounded.
            int layer = v.is_string() ? Layers::NameToLayer(v.get<std::string>()) : v.is_number_integer() ? v.get<int>() : -1;
            if (layer < 0 || layer >= Layers::Count) ctx.Fail("unknown layer " + v.dump());
            object.SetLayer(layer);
        } else if (key == "tag") {
            if (!v.is_string()) ctx.Fail("expected a string");
            object.SetTag(v.get<std::string>());
        } else if (key == "position") {
            object.GetTransform().SetLocalPosition(ReadVec3(v, ctx));
        } else if (key == "rotation") {
            object.GetTransform().SetLocalRotation(Transform::FromEuler(ReadVec3(v, ctx)));
        } else if (key == "scale") {
            object.GetTransform().SetLocalScale(ReadVec3(v, ctx));
        } else {
            ctx.Fail("unknown key '" + key + "' in object node");
        }
    }
    if (auto comps = node.find("components"); comps != node.end()) {
        LoadContext::Scope s(ctx, "components");
        if (!comps->is_array()) ctx.Fail("expected an array of components");
        for (size_t i = 0; i < comps->size(); ++i) {
            LoadContext::Scope si(ctx, i);
            ReadComponent(object, (*comps)[i], ctx, fromTemplate);
        }
    }
    if (auto children = node.find("children"); children != node.end()) {
        LoadContext::Scope s(ctx, "children");
        if (!children->is_array()) ctx.Fail("expected an array of child nodes");
        for (size_t i = 0; i < children->size(); ++i) {
            LoadContext::Scope si(ctx, i);
            // Child nodes are added to those an included template already made; they are not
            // matched by name.
            GameObject& child = world.CreateGameObject("GameObject", &object);
            BuildObject(world, child, (*children)[i], ctx, depth);
        }
    }
}

GameObject* Instantiate(World& world, const Template& tmpl, const InstantiateParams& params, std::string* error) {
    GameObject& root = world.BeginBuilding("GameObject", params.parent, params.scene);
    LoadContext ctx(tmpl.path);
    ctx.resolveObject = Resolver(root);
    try {
        // The inner try turns whatever was thrown into a LoadError, so one handler can log it,
        // store it and destroy the half-built root.
        try {
            BuildObject(world, root, tmpl.root, ctx);
            ctx.RunFixups();
        } catch (...) {
            RethrowAsLoadError(tmpl.path);
        }
    } catch (const LoadError& e) {
        Log::Error(e.what());
        if (error) *error = e.what();
        world.DestroyImmediate(root);
        return nullptr;
    }
    // Applied after the build so that they replace the template's own root placement, and before
    // FinishBuilding so that components wake with the final pose and active state.
    Transform& t = root.GetTransform();
    if (params.position && params.rotation)
        t.SetPositionAndRotation(*params.position, *params.rotation);
    else if (params.position)
        t.SetPosition(*params.position);
    else if (params.rotation)
        t.SetRotation(*params.rotation);
    if (params.startInactive) root.SetActive(false);
    world.FinishBuilding(root, params.injector ? &params.injector : nullptr);
    return &root;
}

GameObject* Instantiate(World& world, const std::string& assetPath, const InstantiateParams& params,
                        std::string* error) {
    std::shared_ptr<Template> tmpl = Resources::Load<Template>(assetPath, error);
    return tmpl ? Instantiate(world, *tmpl, params, error) : nullptr;
}

}  // namespace Engine
