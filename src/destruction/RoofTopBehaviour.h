// Castle styling components: roofs that follow the biome, objects of one visual set, the ground marker.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "destruction/IRoofTopDependent.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/di/Injectable.h"

namespace Engine {
class Material;
class MeshRenderer;
}  // namespace Engine

namespace Corvane {

class LevelManager;
class OmbrixABManager;
struct RoofTopStyle;

/// Marks one alternative roof model as belonging to `style`.
class RoofTopStyleBehaviour : public Engine::Component {
public:
    std::shared_ptr<RoofTopStyle> style;
};

/// A roof with alternative models: the one of the current style shows, the others hide.
class RoofTopBehaviour : public Engine::Component, public IRoofTopDependent {
public:
    /// Every alternative model below (hidden ones too), collected on first use.
    std::vector<RoofTopStyleBehaviour*> stylizedRoofs;

    void SetRoofStyle(const RoofTopStyle* style) override;
    void DisableStyle() override;

private:
    void Collect();
    bool _collected = false;
};

/// A roof recoloured per biome: its renderers take the style's material, or get their own back.
class RoofTopMaterialTargetBehaviour : public Engine::Component, public IRoofTopDependent {
public:
    /// Active renderers below, collected on first use, with the materials and authored colours they had then.
    std::vector<Engine::MeshRenderer*> renderers;
    std::vector<std::shared_ptr<Engine::Material>> defaultMaterials;
    std::vector<std::map<std::string, glm::vec4>> defaultColors;

    void SetRoofStyle(const RoofTopStyle* style) override;
    void DisableStyle() override;

private:
    void Collect();
    bool _collected = false;
};

/// An object of one visual set: with `disableOnReskin` it shows only in the plain set, else only in the
/// reskinned one; re-evaluated at every level load.
class HandleResskinedElement : public Engine::Component, public Engine::Injectable {
public:
    bool disableOnReskin = false;

    void InjectFields(Engine::Injector& in) override;
    void Inject() override;
    void OnDestroy() override;
    void OnLevelLoaded(int level);

private:
    OmbrixABManager* _abManager = nullptr;
    LevelManager* _levelsManager = nullptr;
    Engine::Subscription _levelLoaded;
};

/// Keeps its object at height zero (horizontal position unchanged).
class GroundTransform : public Engine::Component {
public:
    void Update() override;
};

}  // namespace Corvane
