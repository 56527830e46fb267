/*
 * Drives the perk shop. A tab raises OnPerkPicked with its perk and colour; the panel above stores
 * that perk as current, fills its labels through PerkTexts and passes an upgrade tap to
 * PerksManager, directly or through the confirmation pop-up. Nothing redraws straight after a
 * purchase: tabs and panels listen to the manager's upgrade event and refresh from there. The
 * animated and the static panel share one base, and in Awake the one that doesn't fit the
 * configured layout switches itself off. Perks are matched by address, so tabs, panels and
 * PerksManager have to share the same PerkConfig objects.
 */
#include "ui/PerkViews.h"

#include <algorithm>
#include <cmath>

#include "boosters/IncrementalConfig.h"
#include "boosters/PerksManager.h"
#include "common/localization/LocalizationManager.h"
#include "engine/core/GameObject.h"
#include "engine/data/Reflection.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/GameManager.h"
#include "game/OmbrixABManager.h"
#include "game/config/GameConfig.h"
#include "progression/CurrencyManager.h"
#include "progression/Price.h"
#include "ui/SmallViews.h"

BB_REFLECT(Corvane::UI::PerkTabButton) {
    using T = Corvane::UI::PerkTabButton;
    // perkConfig is required because Pick and RefreshLevel dereference it without a test;
    // levelLabel may be null.
    t.Field("levelLabel", &T::levelLabel).Field("perkConfig", &T::perkConfig).Required();
    t.Field("buttonColor", &T::buttonColor).Field("startsOpened", &T::startsOpened);
}
BB_REFLECT(Corvane::UI::PerkUpgradeButton) { t.Field("priceLabel", &Corvane::UI::PerkUpgradeButton::priceLabel); }
BB_REFLECT(Corvane::UI::PerkPanelBase) {
    using P = Corvane::UI::PerkPanelBase;
    t.Field("panelRectTransform", &P::panelRectTransform).Field("content", &P::content);
    t.Field("contentHeader", &P::contentHeader).Field("contentDescription", &P::contentDescription);
    t.Field("contentButton", &P::contentButton).Field("colorTab", &P::colorTab);
}
BB_REFLECT(Corvane::UI::PerksUpgradeView) {
    t.Base<Corvane::UI::PerkPanelBase>();
    t.Field("closeButtonCanvasGroup", &Corvane::UI::PerksUpgradeView::closeButtonCanvasGroup);
}
BB_REFLECT(Corvane::UI::PerksUpgradeStaticView) {
    t.Base<Corvane::UI::PerkPanelBase>().Field("popup", &Corvane::UI::PerksUpgradeStaticView::popup);
}
BB_REFLECT(Corvane::UI::UpgradePerkView) {
    using V = Corvane::UI::UpgradePerkView;
    t.Field("nameText", &V::nameText).Field("descriptionText", &V::descriptionText);
    t.Field("priceText", &V::priceText).Field("upgradeButton", &V::upgradeButton);
}

namespace Corvane::UI {

namespace {
constexpr const char* kLevelText = "LOC_LEVEL";
constexpr const char* kMaxLevelText = "LOC_MAX_LEVEL";
constexpr const char* kCoinPriceFormat = "<sprite name=Coin>{0}";

// False while there is no config or it has no perk section. Tabs and panels ask this in Awake, so
// the answer holds for their lifetime.
bool PerksEnabled(OmbrixABManager& ab) {
    const std::shared_ptr<GameConfig>& config = ab.GetCurrentConfig();
    return config && config->incrementalConfig;
}
/// A group that catches touches also lets its controls react.
void SetTouchable(Engine::CanvasGroup* group, bool touchable) {
    if (!group) return;
    group->blocksRaycasts = touchable;
    group->interactable = touchable;
}
// A missing config counts as the older layout.
bool NewLayout(OmbrixABManager& ab) {
    const std::shared_ptr<GameConfig>& config = ab.GetCurrentConfig();
    return config && config->shouldUseNewUI;
}

/// A perk whose description is already in the player's language, so the perk's own formatting applies.
struct LocalizedPerk : PerkConfig {
    // Copying into the PerkConfig base drops any derived part, and a derived GetId with it. The id
    // is therefore read through the reference, while the real type still answers, and kept for the
    // override below.
    LocalizedPerk(const PerkConfig& perk, std::string text) : PerkConfig(perk), id(perk.GetId()) {
        description = std::move(text);
    }
    std::string id;
    std::string GetId() const override { return id; }
};
}  // namespace

// ---------------------------------------------------------------- texts

std::string PerkTexts::Localize(const std::string& code) const {
    return _localization ? _localization->GetLocalizedText(code) : code;
}

std::string PerkTexts::Name(const PerkConfig& perk) const { return Localize(perk.perkName); }

std::string PerkTexts::Header(const PerkConfig& perk) const {
    return Name(perk) + " (" + std::to_string(_perks.GetPerkLevel(perk)) + ")";
}

// The config's description field holds a text code. The translated text goes into a temporary
// copy, so the shared config stays unchanged while GetDescription works on the player's language.
std::string PerkTexts::Description(const PerkConfig& perk) const {
    return LocalizedPerk(perk, Localize(perk.description)).GetDescription(_perks.GetPerkLevel(perk));
}

std::string PerkTexts::UpgradeDescription(const PerkConfig& perk) const {
    if (!_perks.IsPerkUpgradable(perk)) return Description(perk);
    return LocalizedPerk(perk, Localize(perk.description)).GetUpgradeDescription(_perks.GetPerkLevel(perk));
}

// ---------------------------------------------------------------- tab

void PerkTabButton::InjectFields(Engine::Injector& in) {
    in.Get(_perksManager);
    in.Get(_abManager);
    in.Optional(_localization);
}

// With perks off the tab stays in the scene but does nothing: no tap handler, no level text and,
// because Start tests _enabled, no first pick.
void PerkTabButton::Awake() {
    _enabled = PerksEnabled(*_abManager);
    if (!_enabled) return;
    if (auto* button = GetComponent<Engine::Button>()) _subscriptions += button->onClick.Subscribe([this] { Pick(); });
    _subscriptions += _perksManager->OnPerkUpgraded.Subscribe([this](const PerkConfig& perk) {
        if (&perk == perkConfig.get()) RefreshLevel();
    });
    RefreshLevel();
}

// The first pick waits for Start so that the panel above has subscribed to every tab.
void PerkTabButton::Start() {
    if (_enabled && startsOpened) Pick();
}

// The handlers capture this, so they have to go before the tab does.
void PerkTabButton::OnDestroy() { _subscriptions.Clear(); }

void PerkTabButton::RefreshLevel() {
    if (!levelLabel) return;
    // The fallback is a bare "{0}" and not the text code, as PerkTexts::Localize would give: the
    // code has no placeholder, so the level would be lost.
    const std::string format = _localization ? _localization->GetLocalizedText(kLevelText) : std::string("{0}");
    levelLabel->SetText(FormatCoinText(format, _perksManager->GetPerkLevel(*perkConfig)));
}

// ---------------------------------------------------------------- upgrade button

void PerkUpgradeButton::Awake() {
    _button = GetComponent<Engine::Button>();
    _image = GetComponent<Engine::Image>();
}

// Looks the button up on demand because a panel may ask for it in its own Awake, before this
// component's Awake has run.
Engine::Button* PerkUpgradeButton::GetButton() {
    if (!_button) _button = GetComponent<Engine::Button>();
    return _button;
}

// A negative price means there is no next level. For example, -1 shows maxLevelText, while 50
// shows the coin sprite and 50. The greyed look follows `interactable` alone, so an unaffordable
// price and the last level look equally disabled.
void PerkUpgradeButton::SetPrice(int price, bool interactable, const std::string& maxLevelText) {
    if (priceLabel) priceLabel->SetText(price < 0 ? maxLevelText : FormatCoinText(kCoinPriceFormat, price));
    if (Engine::Button* button = GetButton()) button->interactable = interactable;
    if (!_image) _image = GetComponent<Engine::Image>();
    if (_image) _image->SetMaterial(interactable ? nullptr : Engine::Graphic::GrayscaleMaterial());
}

// ---------------------------------------------------------------- shared panel

void PerkPanelBase::InjectFields(Engine::Injector& in) {
    in.Get(_perksManager);
    in.Get(_currencyManager);
    in.Get(_gameManager);
    in.Get(_abManager);
    in.Optional(_localization);
}

// Checks the config before subscribing, so a panel that is off never hears a tab or a currency
// change. ForLayout answers in opposite ways in the two panels, which leaves one of them on for a
// given config. Derived classes that extend this must test ActiveSelf afterwards, as the early
// return can't stop them.
void PerkPanelBase::Awake() {
    if (!PerksEnabled(*_abManager) || !ForLayout(NewLayout(*_abManager))) {
        GetGameObject().SetActive(false);
        return;
    }
    // Only tabs below this object in the hierarchy are heard; one placed elsewhere would raise its
    // event with no panel listening.
    std::vector<PerkTabButton*> tabs;
    GetGameObject().GetComponentsInChildren(tabs, true);
    for (PerkTabButton* tab : tabs)
        _subscriptions += tab->OnPerkPicked.Subscribe(
            [this](const PerkConfig& perk, const glm::vec4& color) { OnPerkPicked(perk, color); });
    if (contentButton)
        if (Engine::Button* button = contentButton->GetButton())
            _subscriptions += button->onClick.Subscribe([this] { OnUpgradeClicked(); });
    _subscriptions += _perksManager->OnPerkUpgraded.Subscribe([this](const PerkConfig& perk) {
        if (&perk == _currentPerk) Refresh();
    });
    // Any change of balance can turn the price affordable or not, whatever caused it.
    _subscriptions += _currencyManager->OnCurrencyChanged.Subscribe([this](int) { Refresh(); });
    // Panels are told only whether the new state is the menu; the state being left is dropped.
    _subscriptions += _gameManager->OnGameStateChanged.Subscribe(
        [this](GameState, GameState next) { OnGameStateChanged(next == GameState::Menu); });
}

void PerkPanelBase::OnDestroy() {
    _subscriptions.Clear();
    _colorTween.Kill();
}

// Does nothing before the first pick, which matters because currency events can arrive while no
// perk is chosen yet.
void PerkPanelBase::Refresh() {
    if (!_currentPerk) return;
    const PerkTexts texts(*_perksManager, _localization);
    if (contentHeader) contentHeader->SetText(texts.Header(*_currentPerk));
    if (contentDescription) contentDescription->SetText(texts.Description(*_currentPerk));
    if (contentButton) {
        const int price = _perksManager->GetPerkUpgradePrice(*_currentPerk);
        // The sign is tested first, so the "no next level" price never reaches the affordability
        // check, where a negative number could pass as cheap.
        contentButton->SetPrice(price, price >= 0 && _currencyManager->IsAffordable(price), texts.Localize(kMaxLevelText));
    }
}

// No redraw here: a successful upgrade comes back through OnPerkUpgraded, and the spending through
// OnCurrencyChanged.
void PerkPanelBase::OnUpgradeClicked() {
    if (_currentPerk) _perksManager->UpgradePerk(*_currentPerk);
}

// Runs one 0 to 1 progress value that drives colour, fade and perk switch together. _currentPerk
// stays the old perk until half-way, so a tap on the upgrade button in the first half buys the
// perk still on display.
void PerkPanelBase::ChangeColor(const PerkConfig& perk, const glm::vec4& color, float seconds) {
    // Starts from the colour on screen, so a change that interrupts another one continues without
    // a jump.
    _startColor = colorTab ? colorTab->color() : color;
    _endColor = color;
    _nextPerk = &perk;
    _switched = false;
    // The tween reads its starting point from this value; left at the end of an earlier run it
    // would have no distance to cover.
    _colorTweenValue = 0.0f;
    _colorTween.Kill();
    _colorTween = Engine::TweenManager::Of(GetWorld())
                      .To([this] { return _colorTweenValue; },
                          [this](float t) {
                              _colorTweenValue = t;
                              if (colorTab) colorTab->SetColor(_startColor + (_endColor - _startColor) * t);
                              // A V-shaped fade: alpha is 1 at t = 0, 0.5 at 0.25, 0 at 0.5 and 1
                              // again at t = 1. The texts are swapped at the bottom, where they
                              // can't be seen changing.
                              if (content) content->alpha = std::fabs(2.0f * (t - 0.5f));
                              // Tests for "at least half" because a frame seldom lands on exactly
                              // 0.5; _switched keeps the swap to one per run.
                              if (t >= 0.5f && !_switched) {
                                  _switched = true;
                                  _currentPerk = _nextPerk;
                                  Refresh();
                              }
                          },
                          1.0f, seconds)
                      .SetEase(Engine::Ease::Linear)
                      .SetLink(*this);
}

// ---------------------------------------------------------------- animated panel

void PerksUpgradeView::Awake() {
    PerkPanelBase::Awake();
    // The base has switched the panel off, so there is nothing to lay out or subscribe.
    if (!GetGameObject().ActiveSelf()) return;
    if (closeButtonCanvasGroup)
        if (auto* button = closeButtonCanvasGroup->GetComponent<Engine::Button>())
            _closeClick = button->onClick.Subscribe([this] { Close(); });
    // Set directly, without a tween, and before SetOpened, whose layout multiplies the height by
    // it.
    _visibilityTweenValue = _gameManager->gameState == GameState::Menu ? 1.0f : 0.0f;
    SetOpened(false);
}

// Both tweens write to this object, so they end before the base releases the rest. The close click
// is held apart from _subscriptions and is dropped by hand.
void PerksUpgradeView::OnDestroy() {
    _openTween.Kill();
    _visibilityTween.Kill();
    _closeClick = {};
    PerkPanelBase::OnDestroy();
}

// Combines the two tween values, so either tween can call it without undoing the other. Opening
// has two stages: the height grows in the first half and the content fades in during the second.
void PerksUpgradeView::ApplyLayout() {
    const float t = _openTweenValue;
    if (panelRectTransform) {
        glm::vec2 size = panelRectTransform->sizeDelta;
        // Fully visible, the height is 200 at t = 0, 265 at 0.25 and 330 from 0.5 on, where min
        // caps it at kOpenHeight; 130 is the difference of the two constants. Visibility scales
        // the whole, so an open panel at 0.5 is 165 high and at 0 it is flat.
        size.y = _visibilityTweenValue * (kClosedHeight + 130.0f * std::min(2.0f * t, 1.0f));
        panelRectTransform->SetSizeDelta(size);
    }
    if (colorTab)
        if (auto* rect = colorTab->GetComponent<Engine::RectTransform>())
            rect->SetAnchoredPosition({rect->anchoredPosition.x, -145.0f + 31.0f * std::clamp(t, 0.0f, 1.0f)});
    // Stays 0 up to t = 0.5, then climbs: 0.75 gives 0.5 and 1 gives 1.
    if (content) content->alpha = std::max(0.0f, 2.0f * t - 1.0f);
}

// Jumps to an end position. It leaves _isOpened alone; OnPerkPicked and Close keep that flag.
void PerksUpgradeView::SetOpened(bool opened) {
    _openTween.Kill();
    _openTweenValue = opened ? 1.0f : 0.0f;
    ApplyLayout();
    SetTouchable(content, opened);
}

// Starts from the present _openTweenValue, so closing a half-open panel turns back from where it
// is.
void PerksUpgradeView::PlayOpen(float target) {
    _openTween.Kill();
    _openTween = Engine::TweenManager::Of(GetWorld())
                     .To([this] { return _openTweenValue; },
                         [this](float t) {
                             _openTweenValue = t;
                             ApplyLayout();
                         },
                         target, 0.3f)
                     .SetEase(Engine::Ease::Linear)
                     .SetLink(*this)
                     .OnComplete([this] {
                         // The closing run ends here too, and must not make the hidden content
                         // touchable again.
                         if (_isOpened) SetTouchable(content, true);
                     });
}

// On a closed panel the perk is filled in at once, since the content is still transparent; on an
// open one a different perk cross-fades. Picking the perk already shown changes nothing.
void PerksUpgradeView::OnPerkPicked(const PerkConfig& perk, const glm::vec4& color) {
    if (!_isOpened) {
        _isOpened = true;
        _currentPerk = &perk;
        Refresh();
        SetTouchable(closeButtonCanvasGroup, true);
        PlayOpen(1.0f);
        if (colorTab) colorTab->SetColor(color);
        return;
    }
    if (&perk != _currentPerk) ChangeColor(perk, color, 0.4f);
}

// Touch is taken away before the animation starts, so a tap during the shrinking can't buy
// anything. _currentPerk is kept, and its texts go on refreshing while closed.
void PerksUpgradeView::Close() {
    if (!_isOpened) return;
    _isOpened = false;
    SetTouchable(closeButtonCanvasGroup, false);
    SetTouchable(content, false);
    PlayOpen(0.0f);
}

void PerksUpgradeView::OnGameStateChanged(bool toMenu) {
    _openTween.Pause();
    _colorTween.Pause();
    _visibilityTween.Kill();
    // Starts from the current value, so a state change in the middle of a slide reverses it
    // smoothly.
    _visibilityTween = Engine::TweenManager::Of(GetWorld())
                           .To([this] { return _visibilityTweenValue; },
                               [this](float v) {
                                   _visibilityTweenValue = v;
                                   ApplyLayout();
                               },
                               toMenu ? 1.0f : 0.0f, 0.3f)
                           .SetLink(*this);
}

// ---------------------------------------------------------------- static panel

void PerksUpgradeStaticView::OnPerkPicked(const PerkConfig& perk, const glm::vec4& color) {
    // The first pick has nothing to fade from, so it is applied at once; later ones take 0.2
    // seconds.
    if (!_currentPerk) {
        _currentPerk = &perk;
        if (colorTab) colorTab->SetColor(color);
        Refresh();
        return;
    }
    if (&perk != _currentPerk) ChangeColor(perk, color, 0.2f);
}

void PerksUpgradeStaticView::OnUpgradeClicked() {
    if (!_currentPerk) return;
    if (!popup) {
        PerkPanelBase::OnUpgradeClicked();
        return;
    }
    // The pointer is copied so that the answer applies to the perk the pop-up asked about, even if
    // another one has become current by then. Panel and perk have to outlive the open pop-up.
    const PerkConfig* perk = _currentPerk;
    popup->ShowPopup(*perk, [this, perk](bool upgrade) {
        if (upgrade) _perksManager->UpgradePerk(*perk);
    });
}

void PerksUpgradeStaticView::OnGameStateChanged(bool) {
    _colorTween.Pause();
    // This panel doesn't slide, so the flag is unused and the texts and price are simply read
    // afresh.
    Refresh();
}

// ---------------------------------------------------------------- pop-up

void UpgradePerkView::InjectFields(Engine::Injector& in) {
    in.Get(_perksManager);
    in.Get(_currencyManager);
    in.Optional(_localization);
}

void UpgradePerkView::Awake() {
    _group = GetComponent<Engine::CanvasGroup>();
    // The other methods use _group without a test, so one is added when the object has none. Awake
    // must have run before ShowPopup.
    if (!_group) _group = &GetGameObject().AddComponent<Engine::CanvasGroup>();
    _group->alpha = 0.0f;
    _group->blocksRaycasts = false;
    _group->interactable = false;
    if (upgradeButton) {
        _upgradeButtonLabel = upgradeButton->GetComponentInChildren<Engine::Label>(true);
        _subscriptions += upgradeButton->onClick.Subscribe([this] { ClosePopup(true); });
    }
    // A touch anywhere else on the pop-up (its backing) declines.
    if (auto* backing = GetComponent<Engine::Button>())
        _subscriptions += backing->onClick.Subscribe([this] { ClosePopup(false); });
}

void UpgradePerkView::OnDestroy() { _subscriptions.Clear(); }

// blocksRaycasts doubles as the shown flag: ShowPopup sets it, Awake and ClosePopup clear it.
bool UpgradePerkView::IsShown() const { return _group && _group->blocksRaycasts; }

// Has three outcomes. Affordable: price, live button and the description with the gain. Too
// expensive: price, a disabled button with a grey label and the plain description. Last level:
// price and button hidden, plain description.
void UpgradePerkView::ShowPopup(const PerkConfig& perk, std::function<void(bool)> onPopupClosed) {
    const PerkTexts texts(*_perksManager, _localization);
    if (nameText) nameText->SetText(texts.Name(perk));
    const bool upgradable = _perksManager->IsPerkUpgradable(perk);
    const int price = _perksManager->GetPerkUpgradePrice(perk);
    // Upgradability comes first, so the price of a perk at its last level is never checked against
    // the balance.
    const bool affordable = upgradable && _currencyManager->IsAffordable(price);
    if (priceText) {
        priceText->GetGameObject().SetActive(upgradable);
        priceText->SetText(FormatCoinText(SoftCurrencyPrice::STRING_FORMAT, price));
    }
    if (upgradeButton) {
        upgradeButton->GetGameObject().SetActive(upgradable);
        upgradeButton->interactable = affordable;
    }
    if (_upgradeButtonLabel) _upgradeButtonLabel->color = affordable ? glm::vec4(1.0f) : glm::vec4(0.5f, 0.5f, 0.5f, 1.0f);
    if (descriptionText) descriptionText->SetText(affordable ? texts.UpgradeDescription(perk) : texts.Description(perk));
    _callback = std::move(onPopupClosed);
    _group->alpha = 1.0f;
    _group->blocksRaycasts = true;
    _group->interactable = true;
}

void UpgradePerkView::ClosePopup(bool upgrade) {
    _group->alpha = 0.0f;
    _group->blocksRaycasts = false;
    _group->interactable = false;
    // The member is emptied before the call. A second close then finds nothing to run, and a
    // callback that opens the pop-up again keeps the new callback it has just stored.
    if (auto callback = std::exchange(_callback, nullptr)) callback(upgrade);
}

}  // namespace Corvane::UI
