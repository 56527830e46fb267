// The perk screens: tabs that pick a perk, the panel that shows and sells its next level (animated or
// static), the upgrade button and the confirmation pop-up.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/tween/Tween.h"

namespace Engine {
class Button;
class CanvasGroup;
class Image;
class Label;
class RectTransform;
}  // namespace Engine

namespace Corvane {
class CurrencyManager;
class GameManager;
class OmbrixABManager;
class PerksManager;
struct PerkConfig;
namespace Common {
class LocalizationManager;
}
}  // namespace Corvane

namespace Corvane::UI {

class SharedColorImages;
class UpgradePerkView;

/// The texts of a perk as the player reads them: name and descriptions in the current language.
class PerkTexts {
public:
    PerkTexts(const PerksManager& perks, const Common::LocalizationManager* localization)
        : _perks(perks), _localization(localization) {}
    /// The perk's name.
    std::string Name(const PerkConfig& perk) const;
    /// "{name} ({level})".
    std::string Header(const PerkConfig& perk) const;
    /// The description at the current level.
    std::string Description(const PerkConfig& perk) const;
    /// The description with the next level's gain (the plain description at the last level).
    std::string UpgradeDescription(const PerkConfig& perk) const;
    /// A text code in the current language (the code itself without a localization service).
    std::string Localize(const std::string& code) const;

private:
    const PerksManager& _perks;
    const Common::LocalizationManager* _localization;
};

/// A perk's tab: a tap picks its perk with the tab's colour; shows the perk's level.
class PerkTabButton : public Engine::Component, public Engine::Injectable {
public:
    /// Authored: the level.
    Engine::Label* levelLabel = nullptr;
    /// Authored: the perk.
    std::shared_ptr<PerkConfig> perkConfig;
    /// Authored: the colour the panel takes.
    glm::vec4 buttonColor{1.0f};
    /// Authored: picks itself once when the screen starts.
    bool startsOpened = false;

    /// Picked: the perk and the tab's colour.
    Engine::Event<const PerkConfig&, const glm::vec4&> OnPerkPicked;

    /// Raises OnPerkPicked.
    void Pick() { OnPerkPicked.Raise(*perkConfig, buttonColor); }
    /// Shows the perk's level.
    void RefreshLevel();

    void InjectFields(Engine::Injector& in) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    PerksManager* _perksManager = nullptr;
    OmbrixABManager* _abManager = nullptr;
    Common::LocalizationManager* _localization = nullptr;
    bool _enabled = false;
    Engine::SubscriptionSet _subscriptions;
};

/// The button that buys the next level: its price in coins, tappable only when affordable.
class PerkUpgradeButton : public Engine::Component {
public:
    /// Authored: "<sprite name=Coin>" and the price.
    Engine::Label* priceLabel = nullptr;

    /// Shows `price` (the maximum-level text when below zero) and whether it can be tapped.
    void SetPrice(int price, bool interactable, const std::string& maxLevelText);
    /// The button.
    Engine::Button* GetButton();
    void Awake() override;

private:
    Engine::Button* _button = nullptr;
    Engine::Image* _image = nullptr;
};

/// What both perk panels share: the tabs below them, the content for the current perk and the colour change.
class PerkPanelBase : public Engine::Component, public Engine::Injectable {
public:
    /// Authored: the panel's rectangle.
    Engine::RectTransform* panelRectTransform = nullptr;
    /// Authored: the perk's content.
    Engine::CanvasGroup* content = nullptr;
    /// Authored: "{name} ({level})".
    Engine::Label* contentHeader = nullptr;
    /// Authored: the description.
    Engine::Label* contentDescription = nullptr;
    /// Authored: buys the next level.
    PerkUpgradeButton* contentButton = nullptr;
    /// Authored: takes the picked tab's colour.
    SharedColorImages* colorTab = nullptr;

    /// The perk shown (null before a pick).
    const PerkConfig* CurrentPerk() const { return _currentPerk; }
    /// Shows the current perk's header, description and price.
    void Refresh();

    void InjectFields(Engine::Injector& in) override;
    void Awake() override;
    void OnDestroy() override;

protected:
    /// True when this panel belongs to the layout in use.
    virtual bool ForLayout(bool newUI) const = 0;
    /// A tab was picked.
    virtual void OnPerkPicked(const PerkConfig& perk, const glm::vec4& color) = 0;
    /// The upgrade button was tapped.
    virtual void OnUpgradeClicked();
    /// The game state changed.
    virtual void OnGameStateChanged(bool toMenu) = 0;
    /// Tweens the colour tab to `color` over `seconds`; the content switches to `perk` half-way.
    void ChangeColor(const PerkConfig& perk, const glm::vec4& color, float seconds);

    PerksManager* _perksManager = nullptr;
    CurrencyManager* _currencyManager = nullptr;
    GameManager* _gameManager = nullptr;
    OmbrixABManager* _abManager = nullptr;
    Common::LocalizationManager* _localization = nullptr;
    const PerkConfig* _currentPerk = nullptr;
    bool _isOpened = false;
    Engine::Tween _colorTween;
    float _colorTweenValue = 0.0f;
    glm::vec4 _startColor{1.0f};
    glm::vec4 _endColor{1.0f};
    Engine::SubscriptionSet _subscriptions;

private:
    const PerkConfig* _nextPerk = nullptr;
    bool _switched = false;
};

/// The animated perk panel of the older layout: it grows open on the first pick, closes with its close
/// button and slides away while the game is not in the menu.
class PerksUpgradeView : public PerkPanelBase {
public:
    /// Panel height when closed and when open.
    static constexpr float kClosedHeight = 200.0f, kOpenHeight = 330.0f;
    /// Authored: the close control's group.
    Engine::CanvasGroup* closeButtonCanvasGroup = nullptr;

    /// Closes the panel (the close button).
    void Close();
    /// The closed or open layout at once.
    void SetOpened(bool opened);
    /// True while open.
    bool IsOpened() const { return _isOpened; }

    void Awake() override;
    void OnDestroy() override;

protected:
    bool ForLayout(bool newUI) const override { return !newUI; }
    void OnPerkPicked(const PerkConfig& perk, const glm::vec4& color) override;
    void OnGameStateChanged(bool toMenu) override;

private:
    void ApplyLayout();
    void PlayOpen(float target);

    Engine::Tween _openTween, _visibilityTween;
    float _openTweenValue = 0.0f;
    float _visibilityTweenValue = 1.0f;
    Engine::Subscription _closeClick;
};

/// The perk panel of the newer layout: always open; the upgrade asks for confirmation in an UpgradePerkView.
class PerksUpgradeStaticView : public PerkPanelBase {
public:
    /// Authored: the confirmation pop-up (without one the upgrade is bought at once).
    UpgradePerkView* popup = nullptr;

protected:
    bool ForLayout(bool newUI) const override { return newUI; }
    void OnPerkPicked(const PerkConfig& perk, const glm::vec4& color) override;
    void OnUpgradeClicked() override;
    void OnGameStateChanged(bool toMenu) override;
};

/// Confirms one upgrade: name, price and the description with the gain; the upgrade button answers true, a
/// touch elsewhere on the pop-up false.
class UpgradePerkView : public Engine::Component, public Engine::Injectable {
public:
    /// Authored texts and the upgrade button.
    Engine::Label* nameText = nullptr;
    Engine::Label* descriptionText = nullptr;
    Engine::Label* priceText = nullptr;
    Engine::Button* upgradeButton = nullptr;

    /// Shows the pop-up for `perk`; `onPopupClosed(upgrade)` runs once when it closes.
    void ShowPopup(const PerkConfig& perk, std::function<void(bool)> onPopupClosed);
    /// Closes with the answer.
    void ClosePopup(bool upgrade);
    /// True while shown.
    bool IsShown() const;

    void InjectFields(Engine::Injector& in) override;
    void Awake() override;
    void OnDestroy() override;

private:
    PerksManager* _perksManager = nullptr;
    CurrencyManager* _currencyManager = nullptr;
    Common::LocalizationManager* _localization = nullptr;
    Engine::Label* _upgradeButtonLabel = nullptr;
    Engine::CanvasGroup* _group = nullptr;
    std::function<void(bool)> _callback;
    Engine::SubscriptionSet _subscriptions;
};

}  // namespace Corvane::UI
