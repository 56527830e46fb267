// Templates: authored JSON object trees instantiated by deep copy (castles, cannons, effects, panels).
#pragma once

#include <memory>
#include <optional>
#include <string>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Scene.h"
#include "engine/data/Json.h"

namespace Engine {

class World;
class GameObject;

/// A parsed template file. Node format:
///   {"name": "Tower", "template": "templates/Brick" (start from another template), "active": true,
///    "layer": "Castle" or 8, "tag": "Brick", "position": [x,y,z], "rotation": [ex,ey,ez] (Euler degrees),
///    "scale": [x,y,z] or s, "components": [{"type": "BoxCollider", "enabled": true, "size": [1,1,1]}],
///    "children": [ ...nodes... ]}
/// On a node that starts from a template, a component entry whose type the template already has edits that
/// component instead of adding one. References to objects are paths from the file's root object.
struct Template {
    /// Asset path it was loaded from.
    std::string path;
    /// The root node.
    Json root;
};

/// Where and how an instance is made.
struct InstantiateParams {
    /// Parent object (nullptr: a root of `scene`).
    GameObject* parent = nullptr;
    /// Scene for root instances (nullptr: the active scene).
    Scene* scene = nullptr;
    /// World position of the instance (the template's own when absent).
    std::optional<glm::vec3> position;
    /// World rotation of the instance.
    std::optional<glm::quat> rotation;
    /// Injects the tree before it wakes (a dependency-injection container); the scene's injector otherwise.
    Scene::Injector injector;
    /// Leaves the instance inactive (its components do not wake until it is activated).
    bool startInactive = false;
};

/// Makes a live copy of `tmpl`. Returns nullptr (nothing left behind, error logged and stored) when the
/// template is malformed.
GameObject* Instantiate(World& world, const Template& tmpl, const InstantiateParams& params = {},
                        std::string* error = nullptr);
/// Loads the template at `assetPath` (cached) and instantiates it.
GameObject* Instantiate(World& world, const std::string& assetPath, const InstantiateParams& params = {},
                        std::string* error = nullptr);

/// Builds the object tree of one node into `object` (used by scene loading); throws LoadError.
class LoadContext;
void BuildObject(World& world, GameObject& object, const Json& node, LoadContext& ctx, int depth = 0);

}  // namespace Engine
