/*
 * Lets the player choose a booster for the next shot. The opener button appears while the player
 * aims and calls OpenPanel, which creates a button for each listed booster from its owned or its
 * free template, depending on the inventory. An owned button spends an item and has the panel
 * activate the booster and close; the free one offers a rewarded video that adds an item and
 * rebuilds the row. Panel and opener don't call each other back: the opener follows the game's
 * menu state, which the panel changes on opening and closing. Both switch themselves off in Inject
 * unless the config has the new layout and a booster catalogue.
 */
#include "ui/PowerUpPanel.h"

#include <string>

#include "boosters/BoostersConfig.h"
#include "boosters/BoostersManager.h"
#include "boosters/ItemsManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/data/Reflection.h"
#include "engine/data/Template.h"
#include "engine/di/Container.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/GameManager.h"
#include "game/LevelManager.h"
#include "game/OmbrixABManager.h"
#include "game/config/GameConfig.h"
#include "progression/SaveManager.h"
#include "publisher/OmbrixAdsManager.h"
#include "publisher/OmbrixSdk.h"
#include "shooting/FrenzyManager.h"
#include "ui/HandPointer.h"
#include "ui/Window.h"

BB_REFLECT(Corvane::UI::PowerUpPanel) {
    using P = Corvane::UI::PowerUpPanel;
    t.Field("m_BoosterItems", &P::m_BoosterItems).Field("m_ButtonPanel", &P::m_ButtonPanel).Required();
    // m_PanelView is used without a test and so is required; the hand is optional and tested at
    // each use.
    t.Field("m_PanelView", &P::m_PanelView).Required().Field("m_HandPointer", &P::m_HandPointer);
}
BB_REFLECT(Corvane::UI::PowerUpButton) { t.Field("icon", &Corvane::UI::PowerUpButton::icon); }
BB_REFLECT(Corvane::UI::OwnedPowerUpButton) {
    t.Base<Corvane::UI::PowerUpButton>().Field("m_BoosterCountTxt", &Corvane::UI::OwnedPowerUpButton::m_BoosterCountTxt);
}
BB_REFLECT(Corvane::UI::RVPowerUpButton) { t.Base<Corvane::UI::PowerUpButton>(); }
BB_REFLECT(Corvane::UI::PowerPanelViewButton) {
    t.Field("panel", &Corvane::UI::PowerPanelViewButton::panel).Required();
    t.Field("m_HandPointer", &Corvane::UI::PowerPanelViewButton::m_HandPointer);
}

namespace Corvane::UI {

namespace {
/// The newer layout with a booster catalogue: where the panel and its button exist.
bool PowerUpPanelEnabled(OmbrixABManager& ab) {
    const std::shared_ptr<GameConfig>& config = ab.GetCurrentConfig();
    return config && config->boostersConfig && config->shouldUseNewUI;
}
/// The hand teaches the panel from level 2 until the panel has been opened once.
bool PowerUpHandWanted(const SaveManager& save, const LevelManager& levels) {
    return !save.PowerUpShowed() && levels.loadedLevel >= 2;
}
}  // namespace

// ---------------------------------------------------------------- panel

void PowerUpPanel::InjectFields(Engine::Injector& in) {
    in.Get(_itemsManager);
    in.Get(_boostersManager);
    in.Get(_gameManager);
    in.Get(_saveManager);
    in.Get(_levelManager);
    in.Get(_abManager);
    // Kept because the buttons are created later, at run time, and need injection of their own.
    _container = &in.GetContainer();
}

void PowerUpPanel::Inject() {
    if (!PowerUpPanelEnabled(*_abManager)) {
        GetGameObject().SetActive(false);
        return;
    }
    m_PanelView->Close(true);
    m_PanelView->GetGameObject().SetActive(false);
    if (m_HandPointer) m_HandPointer->StopPointing();
}

void PowerUpPanel::OpenPanel() {
    // Inject and ClosePanel leave the view's object inactive, so it is activated before it is told
    // to open.
    m_PanelView->GetGameObject().SetActive(true);
    m_PanelView->Open(false, 1.0f);
    // Any menu state other than None hides the opener button while the panel is up.
    _gameManager->ChangeMenuState(MenuState::ChoosePowerUp);
    RebuildButtons();
    if (m_HandPointer) {
        // Has to be asked before the flag is saved below. The other way round, PowerUpHandWanted
        // would be false even on the first opening and the hand would never point inside the
        // panel.
        if (PowerUpHandWanted(*_saveManager, *_levelManager))
            m_HandPointer->StartPointing();
        else
            m_HandPointer->StopPointing();
    }
    // Ends the teaching for good, on this panel and on the opener, which uses the same test.
    _saveManager->SetPowerUpShowed(true);
}

// Returning to MenuState::None is what lets the opener show again, provided no booster is active
// and the player is still aiming.
void PowerUpPanel::ClosePanel() {
    DestroyButtons();
    m_PanelView->Close(false);
    _gameManager->ChangeMenuState(MenuState::None);
    m_PanelView->GetGameObject().SetActive(false);
    if (m_HandPointer) m_HandPointer->StopPointing();
}

void PowerUpPanel::DestroyButtons() {
    // Hidden at once, so the layout and touches ignore them; freed at the end of the frame, so a button that
    // closed the panel from its own tap is still there when its handler returns.
    for (PowerUpButton* button : m_BoosterButtons) {
        button->GetGameObject().SetActive(false);
        GetWorld().Destroy(button->GetGameObject());
    }
    // Emptied at once, so that a later rebuild can't touch objects already handed over for
    // destruction.
    m_BoosterButtons.clear();
}

// Throws the old row away first, so it can be called at any time to bring the buttons in line with
// the inventory.
void PowerUpPanel::RebuildButtons() {
    DestroyButtons();
    for (const std::shared_ptr<BoosterItem>& booster : m_BoosterItems) {
        // The inventory is read here only. A booster that runs out or is earned keeps its present
        // button until the next rebuild.
        const std::shared_ptr<Engine::Template>& tmpl = _itemsManager->IsItemPossesed(booster->type)
                                                            ? booster->m_OwnedButtonTemplate
                                                            : booster->m_FreeButtonTemplate;
        // A booster without the needed template is left out and the others still appear.
        if (!tmpl) continue;
        Engine::InstantiateParams params;
        params.parent = m_ButtonPanel;
        // The hook injects the new button's services as it is created; RVPowerUpButton already
        // uses its ads manager in OnEnable.
        params.injector = _container->InjectionHook();
        Engine::GameObject* object = Engine::Instantiate(GetWorld(), *tmpl, params);
        PowerUpButton* button = object ? object->GetComponent<PowerUpButton>() : nullptr;
        if (!button) continue;
        // Type, inventory and panel arrive only now, after creation, which is why the tap handlers
        // test m_ItemsManager first.
        button->Init(booster->type, *_itemsManager, *this);
        m_BoosterButtons.push_back(button);
    }
}

// An active booster blocks the choice and leaves the panel open.
void PowerUpPanel::OnBoosterClicked(ItemType type) {
    if (_boostersManager->IsBoosterActive()) return;
    for (const std::shared_ptr<BoosterItem>& booster : m_BoosterItems)
        if (booster->type == type) {
            // Activated before the panel closes. ClosePanel sets the menu state to None, and the
            // opener then checks for an active booster; in the reverse order it could show for a
            // moment.
            _boostersManager->SetActiveBooster(booster);
            break;
        }
    ClosePanel();
}

// ---------------------------------------------------------------- buttons

void PowerUpButton::Awake() {
    if (auto* button = GetComponent<Engine::Button>()) _click = button->onClick.Subscribe([this] { OnClicked(); });
}

// The icon is looked up by type in the panel's own list. Without a match it keeps the sprite it
// was authored with.
void PowerUpButton::Init(ItemType type, ItemsManager& items, PowerUpPanel& panel) {
    m_BoosterType = type;
    m_ItemsManager = &items;
    m_PowerUpPanel = &panel;
    if (!icon) return;
    for (const std::shared_ptr<BoosterItem>& booster : panel.m_BoosterItems)
        if (booster->type == type) icon->SetSprite(booster->m_NewUISprite);
}

// Goes through the Button and not straight to OnClicked, so a scripted press takes the same path
// as a tap.
void PowerUpButton::Press() {
    if (auto* button = GetComponent<Engine::Button>()) button->Press();
}

void OwnedPowerUpButton::InjectFields(Engine::Injector& in) {
    in.Get(_boostersManager);
    in.Get(_saveManager);
    in.Optional(_frenzyManager);
    in.Get(_sdk);
}

// The count is written once, for example "X3" for three items; a change shows after the next
// rebuild, which makes a new button.
void OwnedPowerUpButton::Init(ItemType type, ItemsManager& items, PowerUpPanel& panel) {
    PowerUpButton::Init(type, items, panel);
    if (m_BoosterCountTxt) m_BoosterCountTxt->SetText("X" + std::to_string(items.GetItemCount(type)));
}

void OwnedPowerUpButton::OnClicked() {
    // Only one booster can be active: with one already picked nothing is spent.
    if (!m_ItemsManager || _boostersManager->IsBoosterActive()) return;
    // The item is spent before the booster is activated. If none can be used, the panel stays open
    // and nothing else happens.
    if (!m_ItemsManager->UseItem(m_BoosterType)) return;
    const ItemType type = m_BoosterType;
    m_PowerUpPanel->OnBoosterClicked(type);  // closes the panel, which destroys this button at the frame's end
    // Only Booster3 starts the frenzy onboarding, and only until the save marks it completed. The
    // manager is an optional service, hence the test.
    if (type == ItemType::Booster3 && _frenzyManager && !_saveManager->FrenzyOnboardingCompleted())
        _frenzyManager->LaunchFrenzyOnBoarding();
    _sdk->TrackCustomEvent("booster picked", {{"booster type", static_cast<int>(type)}});
}

void RVPowerUpButton::InjectFields(Engine::Injector& in) { in.Get(_adsManager); }

// Reported each time a button is enabled, so a rebuild that creates a new one reports the
// placement again.
void RVPowerUpButton::OnEnable() { _adsManager->RewardedVideoButtonShown(kPlacement); }

void RVPowerUpButton::ShowRVBooster() {
    if (!m_ItemsManager) return;
    ItemsManager* items = m_ItemsManager;
    PowerUpPanel* panel = m_PowerUpPanel;
    const ItemType type = m_BoosterType;
    // The callback may come after this button was rebuilt away: it holds only the panel and the inventory.
    _adsManager->ShowRewarded([items, panel, type](bool watched) {
        // A video that wasn't watched gives nothing and leaves the row as it is.
        if (!watched) return;
        items->ChangeItemCount(type, 1);
        // The templates are chosen again, so a booster the player had none of changes from its
        // free button to the owned one with a count. Panel and inventory have to outlive the
        // video.
        panel->RebuildButtons();
    });
}

// ---------------------------------------------------------------- opener

void PowerPanelViewButton::InjectFields(Engine::Injector& in) {
    in.Get(_gameManager);
    in.Get(_boostersManager);
    in.Get(_saveManager);
    in.Get(_levelManager);
    in.Get(_abManager);
}

void PowerPanelViewButton::Inject() {
    // Remembered for Start, which must not subscribe anything when the panel is off.
    _enabledByConfig = PowerUpPanelEnabled(*_abManager);
    if (!_enabledByConfig) {
        GetGameObject().SetActive(false);
        return;
    }
    _group = GetComponent<Engine::CanvasGroup>();
    // Refresh uses _group without a test, so a missing one is added before the first call.
    if (!_group) _group = &GetGameObject().AddComponent<Engine::CanvasGroup>();
    if (auto* button = GetComponent<Engine::Button>())
        _subscriptions += button->onClick.Subscribe([this] { panel->OpenPanel(); });
    Refresh();
}

void PowerPanelViewButton::Start() {
    // With the feature off, Inject returned before setting _group, and a handler that reached
    // Refresh would dereference null. _subscribed keeps a repeated Start from doubling the
    // handlers.
    if (_subscribed || !_enabledByConfig) return;
    _subscribed = true;
    _subscriptions += _gameManager->OnGameStateChanged.Subscribe([this](GameState, GameState) { Refresh(); });
    _subscriptions += _gameManager->OnRoundStateChanged.Subscribe([this](RoundState, RoundState) { Refresh(); });
    _subscriptions += _gameManager->OnMenuStateChanged.Subscribe([this](MenuState, MenuState next) {
        Refresh();
        // Goes on only when an overlay has just closed during gameplay. At level 2 with the panel
        // never opened the hand starts pointing; at level 1, or once the panel has been opened, it
        // pauses.
        if (next != MenuState::None || _gameManager->gameState != GameState::Gameplay || !m_HandPointer) return;
        if (PowerUpHandWanted(*_saveManager, *_levelManager))
            m_HandPointer->StartPointing();
        else
            m_HandPointer->Pause();
    });
    // Picking a booster is one of the conditions in Refresh but changes none of the three game
    // states, so it needs its own event.
    _subscriptions += _boostersManager->OnBoosterPicked.Subscribe([this](const std::shared_ptr<BoosterItem>&) { Refresh(); });
}

void PowerPanelViewButton::OnDestroy() { _subscriptions.Clear(); }

bool PowerPanelViewButton::IsShown() const { return _group && _group->blocksRaycasts; }

void PowerPanelViewButton::Refresh() {
    // Shown while the player aims with no booster picked and no overlay open: the panel is a choice for the
    // next shot, not a menu.
    const bool shown = !_boostersManager->IsBoosterActive() && _gameManager->gameState == GameState::Gameplay &&
                       _gameManager->roundState == RoundState::Aiming && _gameManager->menuState == MenuState::None;
    // Hidden through the group while the object stays active. The three values move together, so
    // an invisible button can't catch a touch.
    _group->alpha = shown ? 1.0f : 0.0f;
    _group->blocksRaycasts = shown;
    _group->interactable = shown;
    // Refresh only ever stops the hand; starting it is left to the menu-state handler in Start.
    if (!shown && m_HandPointer) m_HandPointer->StopPointing();
}

}  // namespace Corvane::UI
