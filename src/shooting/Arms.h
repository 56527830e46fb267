// The rank panel: the player's rank title and emblem, which change with the level, and the player's name.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/di/Injectable.h"

namespace Engine {
class Image;
class Label;
class TextInput;
}  // namespace Engine

namespace Corvane {

class LevelManager;
class SaveManager;

/// One rank: its title and the emblem pictures shown while it lasts.
struct ArmRank {
    /// Title shown under the emblem.
    std::string m_ArmsTitle;
    /// Emblem sprite names, one per group of m_ArmEachStep levels (cycling).
    std::vector<std::string> m_ArmsSprite;
};

/// The list of ranks (configuration asset).
struct ArmDatas {
    /// Levels per rank.
    int m_ArmsStep = 10;
    /// Levels per emblem picture.
    int m_ArmEachStep = 2;
    /// Ranks, lowest first.
    std::vector<ArmRank> m_ArmRanks;
};

/// The panel. The name is kept in the player settings under kNameKey.
class Arms : public Engine::Component, public Engine::Injectable {
public:
    /// Player-settings key of the player's name.
    static constexpr const char* kNameKey = "ArmsName";

    /// Authored: the emblem.
    Engine::Image* m_ArmImage = nullptr;
    /// Authored: the rank title.
    Engine::Label* m_ArmText = nullptr;
    /// Authored: the ranks.
    std::shared_ptr<ArmDatas> m_ArmDatas;
    /// Authored: the name field.
    Engine::TextInput* m_ArmsInputField = nullptr;

    /// Shows the rank of `level`.
    void UpdateArms(int level);
    /// Stores the typed name.
    void OnInputFieldEndEdit(const std::string& name);
    /// Zero-based level the panel shows.
    int Level() const { return m_Level; }

    void InjectFields(Engine::Injector& in) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Refresh();
    void HideFieldBackground();

    SaveManager* m_SaveManager = nullptr;
    LevelManager* m_LevelManager = nullptr;
    Engine::Image* _inputFieldImage = nullptr;
    Engine::SubscriptionSet _subscriptions;
    int m_Level = 0;
    bool _started = false;
};

}  // namespace Corvane
