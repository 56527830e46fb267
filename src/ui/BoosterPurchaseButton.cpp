/*
 * Sells boosters through a purchase request whose callback grants the items and later plays reward
 * particles. The base class owns the whole flow and calls OnClicked, OnPurchasingFinished,
 * AddBooster and PurchasedReward virtually; the random offer overrides these to draw a booster and
 * to report rewarded video analytics around the same steps. Affordability is asked of
 * PurchasingManager again on each refresh rather than stored. BoosterSprite is separate and only
 * puts an atlas sprite on a 3D renderer.
 */
#include "ui/BoosterPurchaseButton.h"

#include <string>

#include "boosters/Item.h"
#include "boosters/ItemsManager.h"
#include "engine/core/GameObject.h"
#include "engine/data/Reflection.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/SpriteAtlas.h"
#include "game/OmbrixABManager.h"
#include "game/config/GameConfig.h"
#include "progression/CurrencyManager.h"
#include "progression/Price.h"
#include "progression/PurchasingManager.h"
#include "progression/RewardParticles.h"
#include "publisher/OmbrixSdk.h"
#include "publisher/ads/RewardedVideoOffer.h"
#include "publisher/analytics/OmbrixAnalyticsManager.h"
#include "ui/Window.h"

BB_REFLECT(Corvane::UI::BoosterPurchaseButton) {
    using B = Corvane::UI::BoosterPurchaseButton;
    // Awake and RefreshState dereference booster unchecked, hence Required; the window, image and
    // label pointers may stay null.
    t.Field("window", &B::window).Field("booster", &B::booster).Required().Field("amount", &B::amount);
    t.Field("boosterImage", &B::boosterImage).Field("btnImage", &B::btnImage).Field("price", &B::price);
    t.Field("countLabel", &B::countLabel);
}
BB_REFLECT(Corvane::UI::RandomBoosterPurchaseButton) {
    // Brings in the base class's fields, so the random offer is authored with the same window,
    // booster, amount and images.
    t.Base<Corvane::UI::BoosterPurchaseButton>();
    t.Field("secondBoosterImage", &Corvane::UI::RandomBoosterPurchaseButton::secondBoosterImage);
}
BB_REFLECT(Corvane::UI::BoosterSprite) {}

namespace Corvane::UI {

// ---------------------------------------------------------------- one booster

void BoosterPurchaseButton::InjectFields(Engine::Injector& in) {
    in.Get(_purchasingManager);
    in.Get(_currencyManager);
    in.Get(_itemsManager);
    in.Get(_abManager);
    in.Get(_sdk);
}

bool BoosterPurchaseButton::NewUI() const {
    const std::shared_ptr<GameConfig>& config = _abManager->GetCurrentConfig();
    return config && config->shouldUseNewUI;
}

void BoosterPurchaseButton::Awake() {
    _button = GetComponent<Engine::Button>();
    // The call is virtual, so a random offer's tap reaches its own override through this single
    // subscription.
    if (_button) _subscriptions += _button->onClick.Subscribe([this] { OnClicked(); });
    const bool newUI = NewUI();
    if (boosterImage) boosterImage->SetSprite(newUI ? booster->m_NewUISprite : booster->image);
    if (price && booster->price) price->SetText(newUI ? booster->price->ToNewString() : booster->price->ToString());
    if (countLabel) countLabel->SetText("x" + std::to_string(amount));
    if (window) _subscriptions += window->OnOpening.Subscribe([this] { RefreshState(); });
    // The new balance is ignored because RefreshState asks for affordability itself, which also
    // covers prices not paid in coins.
    _subscriptions += _currencyManager->OnCurrencyChanged.Subscribe([this](int) { RefreshState(); });
    RefreshState();
}

void BoosterPurchaseButton::OnDestroy() { _subscriptions.Clear(); }

void BoosterPurchaseButton::RefreshState() {
    const bool affordable = _purchasingManager->IsAfordable(booster->price.get());
    if (btnImage) btnImage->SetMaterial(affordable ? nullptr : Engine::Graphic::GrayscaleMaterial());
    if (_button) _button->interactable = affordable;
}

bool BoosterPurchaseButton::IsInteractable() const { return _button && _button->interactable; }

void BoosterPurchaseButton::OnClicked() {
    _purchasingManager->Purchase(booster->price.get(), [this](bool succeded) { OnPurchasingFinished(succeded); });
    // Sent for every tap that requests a purchase, whatever its outcome, since success is known
    // only in the callback.
    _sdk->TrackCustomEvent("booster bought", {{"booster type", static_cast<int>(booster->type)}, {"new ui", NewUI()}});
}

void BoosterPurchaseButton::OnPurchasingFinished(bool succeded) {
    if (!succeded) return;
    AddBooster();
    // Particles and reward are both looked up when the delay ends, not at the moment of purchase.
    // AddBooster has run by then, so a random offer's PurchasedReward can name the drawn booster.
    Invoke("PlayParticles", kParticlesDelay, [this] { PlayRewardParticles(RewardParticles(), PurchasedReward()); });
}

std::vector<RewardParticle*> BoosterPurchaseButton::RewardParticles() {
    std::vector<RewardParticle*> particles;
    GetGameObject().GetComponentsInChildren(particles, false);
    return particles;
}

RewardData BoosterPurchaseButton::PurchasedReward() const { return {booster->type, amount}; }

void BoosterPurchaseButton::AddBooster() { _itemsManager->ChangeItemCount(booster->type, amount); }

// ---------------------------------------------------------------- random booster

void RandomBoosterPurchaseButton::InjectFields(Engine::Injector& in) {
    BoosterPurchaseButton::InjectFields(in);
    in.Get(_offer);
    in.Get(_analytics);
}

void RandomBoosterPurchaseButton::Awake() {
    // The base has to run first: it finds the button, sets the pictures and makes the shared
    // subscriptions.
    BoosterPurchaseButton::Awake();
    if (secondBoosterImage) {
        Engine::Image* image = secondBoosterImage;
        // Keeps the second picture invisible until a draw starts the tween.
        image->color.a = 0.0f;
        // Two yoyo loops make one appearance: after a 1 s delay, alpha rises to 1 over 2 s and
        // falls back to 0 over another 2 s. Auto-kill is off so that AddBooster can restart the
        // same tween after each purchase.
        _tweener = Engine::TweenManager::Of(GetWorld())
                       .To([image] { return image->color.a; }, [image](float a) { image->color.a = a; }, 1.0f, 2.0f)
                       .SetDelay(1.0f)
                       .SetLoops(2, Engine::LoopType::Yoyo)
                       .SetAutoKill(false)
                       .SetLink(*this)
                       .Pause();
    }
    if (window)
        _subscriptions += window->OnOpened.Subscribe([this] {
            // An opening where the offer cannot be paid reports no chance and leaves _eventSent
            // unchanged.
            if (!_purchasingManager->IsAfordable(booster->price.get())) return;
            _offer->Chance(RewardedPlacements::RandomBooster, RvPlacement);
            _sdk->RewardedVideoButtonShown(RewardedPlacements::RandomBooster.placement);
            _eventSent = true;
        });
}

void RandomBoosterPurchaseButton::OnDestroy() {
    _tweener.Kill();
    BoosterPurchaseButton::OnDestroy();
}

void RandomBoosterPurchaseButton::ReportChance() {
    _offer->Chance(RewardedPlacements::RandomBooster);
    _eventSent = true;
}

void RandomBoosterPurchaseButton::OnClicked() {
    if (_purchasingManager->IsAfordable(booster->price.get())) {
        // Covers a tap with no chance reported yet, for example when the offer became affordable
        // only after the window opened. Once set, _eventSent stays true for the life of the
        // button.
        if (!_eventSent) ReportChance();
        // The started properties are added before the started event goes out; the result
        // properties in OnPurchasingFinished keep the same order.
        _offer->AddProperties(RewardedPlacements::RandomBooster, RewardedPlacements::RandomBooster.started);
        _analytics->SendRVStartedEvent();
    }
    BoosterPurchaseButton::OnClicked();
}

void RandomBoosterPurchaseButton::OnPurchasingFinished(bool succeded) {
    // If the offer can still be paid after this attempt, a new chance is reported, whether or not
    // the attempt succeeded.
    if (_purchasingManager->IsAfordable(booster->price.get())) ReportChance();
    _offer->AddProperties(RewardedPlacements::RandomBooster, RewardedPlacements::RandomBooster.result);
    if (succeded)
        _analytics->SendRVWatchedEvent();
    else
        _analytics->SendRVSkippedEvent();
    // Comes last, so the watched or skipped event is sent before the base grants anything; on
    // failure the base returns at once.
    BoosterPurchaseButton::OnPurchasingFinished(succeded);
}

RewardData RandomBoosterPurchaseButton::PurchasedReward() const {
    // Falls back to the offer's own type while nothing has been drawn.
    return {_lastDrawn ? _lastDrawn->type : booster->type, amount};
}

void RandomBoosterPurchaseButton::AddBooster() {
    auto random = std::dynamic_pointer_cast<RandomBoosterItem>(booster);
    // Overwritten on every purchase, and null when booster is not a RandomBoosterItem; in that
    // case no count changes and no picture is shown.
    _lastDrawn = random ? random->GetRandomBooster() : nullptr;
    if (!_lastDrawn) return;
    if (secondBoosterImage) {
        secondBoosterImage->SetSprite(NewUI() ? _lastDrawn->m_NewUISprite : _lastDrawn->image);
        _tweener.Restart();
    }
    _itemsManager->ChangeItemCount(_lastDrawn->type, amount);
}

// ---------------------------------------------------------------- 3D picture

void BoosterSprite::Awake() { _renderer = GetComponent<Engine::SpriteRenderer>(); }

void BoosterSprite::ChangeBoosterSprite(const std::string& sprite) {
    if (!_renderer) return;
    const std::shared_ptr<Engine::SpriteAtlas> atlas = Engine::SpriteAtlas::Default();
    if (!atlas) return;
    const Engine::Sprite& resolved = atlas->Resolve(sprite);
    _renderer->texture = resolved.texture;
    // Turns two corners into origin plus size: uvMin (0.25, 0.5) and uvMax (0.5, 1.0) become
    // {0.25, 0.5, 0.25, 0.5}.
    _renderer->uvRect = {resolved.uvMin.x, resolved.uvMin.y, resolved.uvMax.x - resolved.uvMin.x,
                         resolved.uvMax.y - resolved.uvMin.y};
}

}  // namespace Corvane::UI
