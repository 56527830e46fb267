// The newer booster interface: a button that opens a booster panel, with a button per booster (owned, or
// free for a rewarded video).
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/di/Injectable.h"

namespace Engine {
class Button;
class CanvasGroup;
class Container;
class GameObject;
class Image;
class Label;
}  // namespace Engine

namespace Corvane {
class BoostersManager;
class FrenzyManager;
class GameManager;
class ItemsManager;
class LevelManager;
class OmbrixABManager;
class OmbrixAdsManager;
class OmbrixSdk;
class SaveManager;
struct BoosterItem;
enum class ItemType;
}  // namespace Corvane

namespace Corvane::UI {

class HandPointer;
class PowerUpButton;
class Window;

/// The booster panel, opened as the menu state ChoosePowerUp. It rebuilds its buttons on every opening: for
/// each booster, in order, an owned button when at least one is owned, else a free (rewarded-video) button.
class PowerUpPanel : public Engine::Component, public Engine::Injectable {
public:
    /// Authored: the boosters offered, in order.
    std::vector<std::shared_ptr<BoosterItem>> m_BoosterItems;
    /// Authored: parent of the buttons.
    Engine::GameObject* m_ButtonPanel = nullptr;
    /// Authored: the panel window.
    Window* m_PanelView = nullptr;
    /// Authored: the onboarding hand (optional).
    HandPointer* m_HandPointer = nullptr;

    /// Opens the panel: menu state ChoosePowerUp, fresh buttons, the hand until the panel was seen once.
    void OpenPanel();
    /// Closes the panel and returns the menu state to None.
    void ClosePanel();
    /// Destroys the buttons and builds them again from the owned counts.
    void RebuildButtons();
    /// A booster was chosen: when none is active it becomes the next shot's booster and the panel closes.
    void OnBoosterClicked(ItemType type);
    /// The buttons now shown.
    const std::vector<PowerUpButton*>& Buttons() const { return m_BoosterButtons; }

    void InjectFields(Engine::Injector& in) override;
    void Inject() override;

private:
    void DestroyButtons();

    ItemsManager* _itemsManager = nullptr;
    BoostersManager* _boostersManager = nullptr;
    GameManager* _gameManager = nullptr;
    SaveManager* _saveManager = nullptr;
    LevelManager* _levelManager = nullptr;
    OmbrixABManager* _abManager = nullptr;
    Engine::Container* _container = nullptr;
    std::vector<PowerUpButton*> m_BoosterButtons;
};

/// Base of the panel's buttons: which booster it stands for.
class PowerUpButton : public Engine::Component {
public:
    /// Authored: shows the booster's picture of the newer interface.
    Engine::Image* icon = nullptr;

    /// Sets the booster, the inventory and the panel it reports to.
    virtual void Init(ItemType type, ItemsManager& items, PowerUpPanel& panel);
    /// The booster it stands for.
    ItemType BoosterType() const { return m_BoosterType; }
    /// Raises the button's tap (the same path a touch takes).
    void Press();

    void Awake() override;

protected:
    /// A tap on the button.
    virtual void OnClicked() = 0;

    ItemsManager* m_ItemsManager = nullptr;
    PowerUpPanel* m_PowerUpPanel = nullptr;
    ItemType m_BoosterType{};

private:
    Engine::Subscription _click;
};

/// An owned booster: "X" and the count; a tap spends one and picks it.
class OwnedPowerUpButton : public PowerUpButton, public Engine::Injectable {
public:
    /// Authored: "X" and the owned count.
    Engine::Label* m_BoosterCountTxt = nullptr;

    void Init(ItemType type, ItemsManager& items, PowerUpPanel& panel) override;
    void InjectFields(Engine::Injector& in) override;

protected:
    void OnClicked() override;

private:
    BoostersManager* _boostersManager = nullptr;
    SaveManager* _saveManager = nullptr;
    FrenzyManager* _frenzyManager = nullptr;
    OmbrixSdk* _sdk = nullptr;
};

/// A booster not owned: a rewarded video gives one, and the panel shows it as owned.
class RVPowerUpButton : public PowerUpButton, public Engine::Injectable {
public:
    /// Rewarded-video placement of the offer.
    static constexpr const char* kPlacement = "RVBooster";

    /// Shows a rewarded video; a watched one adds one booster and rebuilds the panel.
    void ShowRVBooster();

    void InjectFields(Engine::Injector& in) override;
    void OnEnable() override;

protected:
    void OnClicked() override { ShowRVBooster(); }

private:
    OmbrixAdsManager* _adsManager = nullptr;
};

/// The control that opens the panel during play: shown only while the player aims with no booster picked.
class PowerPanelViewButton : public Engine::Component, public Engine::Injectable {
public:
    /// Authored: the panel it opens.
    PowerUpPanel* panel = nullptr;
    /// Authored: the onboarding hand (optional).
    HandPointer* m_HandPointer = nullptr;

    /// True while it is shown.
    bool IsShown() const;

    void InjectFields(Engine::Injector& in) override;
    void Inject() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Refresh();

    GameManager* _gameManager = nullptr;
    BoostersManager* _boostersManager = nullptr;
    SaveManager* _saveManager = nullptr;
    LevelManager* _levelManager = nullptr;
    OmbrixABManager* _abManager = nullptr;
    Engine::CanvasGroup* _group = nullptr;
    bool _enabledByConfig = false;
    bool _subscribed = false;
    Engine::SubscriptionSet _subscriptions;
};

}  // namespace Corvane::UI
