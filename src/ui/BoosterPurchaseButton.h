// Shop offers: a number of one booster for its price, a random booster for a rewarded video, and the booster
// picture shown on 3D objects.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/tween/Tween.h"
#include "progression/RewardData.h"

namespace Engine {
class Button;
class Image;
class Label;
class SpriteRenderer;
}  // namespace Engine

namespace Corvane {
class CurrencyManager;
class ItemsManager;
class LevelManager;
class OmbrixABManager;
class OmbrixAnalyticsManager;
class OmbrixSdk;
class PurchasingManager;
class RewardParticle;
class RewardedVideoOffer;
struct BoosterItem;
}  // namespace Corvane

namespace Corvane::UI {

class Window;

/// `amount` of one booster for the booster's price (coins or a rewarded video). Grey and untappable while the
/// price cannot be paid; refreshed when the shop opens and whenever the coin balance changes.
class BoosterPurchaseButton : public Engine::Component, public Engine::Injectable {
public:
    /// Seconds between a successful purchase and the button's particles.
    static constexpr float kParticlesDelay = 0.75f;

    /// Authored: the shop window.
    Window* window = nullptr;
    /// Authored: the booster sold.
    std::shared_ptr<BoosterItem> booster;
    /// Authored: how many one purchase gives.
    int amount = 1;
    /// Authored: the booster's picture.
    Engine::Image* boosterImage = nullptr;
    /// Authored: the button's background, greyed out when unaffordable.
    Engine::Image* btnImage = nullptr;
    /// Authored: the price tag.
    Engine::Label* price = nullptr;
    /// Authored: "x" and the amount.
    Engine::Label* countLabel = nullptr;

    /// The tap: asks for the price and reports the purchase request.
    virtual void OnClicked();
    /// Paid: the boosters, then (after kParticlesDelay) the reward particles under the button that answer the
    /// bought booster; not paid: nothing.
    virtual void OnPurchasingFinished(bool succeded);
    /// Adds the bought boosters.
    virtual void AddBooster();
    /// The boosters the last purchase gave, as a reward.
    virtual RewardData PurchasedReward() const;
    /// Normal and interactable when affordable, grey and not interactable otherwise.
    void RefreshState();
    /// True while the offer can be tapped.
    bool IsInteractable() const;

    void InjectFields(Engine::Injector& in) override;
    void Awake() override;
    void OnDestroy() override;

protected:
    bool NewUI() const;
    /// The reward particles on the button's active children (taken when they play).
    std::vector<RewardParticle*> RewardParticles();

    PurchasingManager* _purchasingManager = nullptr;
    CurrencyManager* _currencyManager = nullptr;
    ItemsManager* _itemsManager = nullptr;
    OmbrixABManager* _abManager = nullptr;
    OmbrixSdk* _sdk = nullptr;
    Engine::Button* _button = nullptr;
    Engine::SubscriptionSet _subscriptions;
};

/// The random booster offer: a rewarded video buys `amount` of a booster drawn from the offer's list, whose
/// picture then fades in over the offer's own.
class RandomBoosterPurchaseButton : public BoosterPurchaseButton {
public:
    /// Authored: shows the drawn booster.
    Engine::Image* secondBoosterImage = nullptr;

    void OnClicked() override;
    void OnPurchasingFinished(bool succeded) override;
    /// Draws the booster, shows it and adds `amount` of it.
    void AddBooster() override;
    /// `amount` of the drawn booster.
    RewardData PurchasedReward() const override;
    /// The booster of the last purchase (null before one).
    const std::shared_ptr<BoosterItem>& LastDrawn() const { return _lastDrawn; }

    void InjectFields(Engine::Injector& in) override;
    void Awake() override;
    void OnDestroy() override;

private:
    void ReportChance();

    RewardedVideoOffer* _offer = nullptr;
    OmbrixAnalyticsManager* _analytics = nullptr;
    Engine::Tween _tweener;
    std::shared_ptr<BoosterItem> _lastDrawn;
    bool _eventSent = false;
};

/// A booster picture on a 3D object (the chest reward).
class BoosterSprite : public Engine::Component {
public:
    /// Shows the interface sprite `sprite` on the object's sprite renderer.
    void ChangeBoosterSprite(const std::string& sprite);
    void Awake() override;

private:
    Engine::SpriteRenderer* _renderer = nullptr;
};

}  // namespace Corvane::UI
