// The booster and perk screens played through touches: the shop's offers, picking a booster in each layout,
// and buying a perk level.
#include "e2e/ShootingFixture.h"

#include "boosters/IncrementalConfig.h"
#include "boosters/ItemsManager.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "ui/BoosterButtonsView.h"
#include "progression/RewardParticles.h"
#include "ui/BoosterPurchaseButton.h"
#include "ui/PerkViews.h"
#include "ui/PowerUpPanel.h"
#include "ui/Window.h"
#include "ui/WindowButtons.h"

namespace {

using namespace Corvane;

// The game harness with the booster services at hand. The three pointers are null until Start has
// booted the game, and a test that needs another layout or config sets it between construction and
// Start.
struct ScreensGame : shooting_e2e::GameHarness {
    ItemsManager* items = nullptr;
    BoostersManager* boosters = nullptr;
    CurrencyManager* coins = nullptr;

    ScreensGame() { config->boostersConfig = Engine::Resources::Load<BoostersConfig>("configs/BoostersConfig"); }
    void Start() {
        Boot();
        items = context->GetContainer().Resolve<ItemsManager>();
        boosters = context->GetContainer().Resolve<BoostersManager>();
        coins = context->GetContainer().Resolve<CurrencyManager>();
    }
    // Returns the first component of the type that passes the filter, or null when there is none,
    // so a test can also assert that a view was not built.
    template <class T>
    T* Find(const std::function<bool(T*)>& which = nullptr) {
        for (T* c : world.FindObjectsOfType<T>(false))
            if (!which || which(c)) return c;
        return nullptr;
    }
    // Passes null through, so the result of a failed Find can be handed straight in.
    Engine::Button* ButtonOf(Engine::Component* c) { return c ? c->GetComponent<Engine::Button>() : nullptr; }
    /// A reward burst of `type` under an offer (built before it wakes, so it waits to be played).
    Engine::ParticleSystem* AddBurst(Engine::Component& offer, ItemType type) {
        Engine::GameObject& object = world.CreateGameObject("Burst", &offer.GetGameObject());
        object.SetActive(false);
        auto& particles = object.AddComponent<Engine::ParticleSystem>();
        particles.playOnAwake = false;
        particles.emissionEnabled = false;
        // One burst with default values. The purchase writes the number of particles into it,
        // which the shop test reads back.
        particles.bursts = {Engine::ParticleBurst{}};
        object.AddComponent<RewardParticle>().type = type;
        object.SetActive(true);
        return &particles;
    }
    // The ASSERT inside leaves only this helper. A calling test carries on after a failure here,
    // with the failure recorded.
    void Play() {
        TapButton(playButton);
        ASSERT_EQ(game->roundState, RoundState::Aiming);
        Seconds(0.4f);  // the panels fade in
    }
};

TEST(BoosterScreens, ShopOffersSellForCoinsOnlyWhenAffordableAndTheRandomOfferDrawsABooster) {
    ScreensGame g;
    g.Start();
    auto* shopButton = g.Find<UI::OpenWindowButton>();
    ASSERT_NE(shopButton, nullptr);
    g.TapButton(g.ButtonOf(shopButton));
    g.Seconds(0.4f);
    ASSERT_TRUE(shopButton->window->isOpen());

    // The random offer is a kind of purchase button too, so a search by booster type alone could
    // return it. The cast keeps it out.
    auto* explosive = g.Find<UI::BoosterPurchaseButton>([](UI::BoosterPurchaseButton* b) {
        return b->booster->type == ItemType::Booster1 && !dynamic_cast<UI::RandomBoosterPurchaseButton*>(b);
    });
    ASSERT_NE(explosive, nullptr);
    const int price = std::dynamic_pointer_cast<SoftCurrencyPrice>(explosive->booster->price)->value;
    // One coin short is the closest balance that must still be refused. The tap below then has to
    // leave both the stock, which starts at 1, and the coins as they were.
    g.coins->SetCurrencyValue(price - 1);
    EXPECT_FALSE(explosive->IsInteractable()) << "too few coins";
    g.TapButton(g.ButtonOf(explosive));
    EXPECT_EQ(g.items->boosters1Count(), 1);
    EXPECT_EQ(g.coins->currencyValue(), price - 1);

    // Two bursts of different types sit under the same offer, so playing every burst found there
    // would fail the test.
    Engine::ParticleSystem* ownBurst = g.AddBurst(*explosive, ItemType::Booster1);
    Engine::ParticleSystem* otherBurst = g.AddBurst(*explosive, ItemType::Booster2);
    g.coins->ChangeCurrency(1);  // the balance reaches the price: the offer lights up
    EXPECT_TRUE(explosive->IsInteractable());
    g.TapButton(g.ButtonOf(explosive));
    EXPECT_EQ(g.items->boosters1Count(), 1 + explosive->amount);
    // The balance was exactly the price, so it drops to 0 and the offer turns itself off again.
    EXPECT_EQ(g.coins->currencyValue(), 0);
    EXPECT_FALSE(explosive->IsInteractable());
    EXPECT_FALSE(ownBurst->IsPlaying()) << "the particles wait a moment";
    // The extra tenth of a second carries the clock past the delay instead of landing on its edge.
    g.Seconds(UI::BoosterPurchaseButton::kParticlesDelay + 0.1f);
    EXPECT_TRUE(ownBurst->IsPlaying()) << "the bought booster's reward particles play";
    EXPECT_EQ(ownBurst->bursts.front().count, explosive->amount) << "one particle per booster";
    EXPECT_FALSE(otherBurst->IsPlaying()) << "another booster's particles stay quiet";

    auto* random = g.Find<UI::RandomBoosterPurchaseButton>();
    ASSERT_NE(random, nullptr);
    ASSERT_TRUE(random->IsInteractable()) << "a rewarded video is available";
    // The draw may pick any of the three boosters, so the test compares the total stock and not a
    // single count.
    const int before = g.items->boosters1Count() + g.items->boosters2Count() + g.items->boosters3Count();
    std::vector<std::pair<ItemType, Engine::ParticleSystem*>> bursts;
    // Every possible result gets its own burst, and the loop after the tap expects exactly the one
    // matching LastDrawn to play.
    for (ItemType type : {ItemType::Booster1, ItemType::Booster2, ItemType::Booster3})
        bursts.emplace_back(type, g.AddBurst(*random, type));
    g.TapButton(g.ButtonOf(random));
    ASSERT_NE(random->LastDrawn(), nullptr);
    g.Seconds(UI::BoosterPurchaseButton::kParticlesDelay + 0.1f);
    for (const auto& [type, burst] : bursts)
        EXPECT_EQ(burst->IsPlaying(), type == random->LastDrawn()->type) << "only the drawn booster's particles";
    EXPECT_EQ(g.items->boosters1Count() + g.items->boosters2Count() + g.items->boosters3Count(), before + random->amount);
    // The balance was already 0 before the tap, so this shows that the offer neither needs coins
    // nor takes the count below zero.
    EXPECT_EQ(g.coins->currencyValue(), 0) << "paid with the video";
}

TEST(BoosterScreens, TheOlderRowPicksABoosterDimsTheOthersAndGreysAnEmptyOne) {
    ScreensGame g;
    g.Start();
    // The stock is emptied before the round starts, so the row has to show the grey state from the
    // outset.
    g.items->SetBoosters3Count(0);
    g.Play();
    // Looks the button up again on each call, by the type of the booster it uses.
    auto row = [&](ItemType type) {
        return g.Find<UI::UseBoosterButton>([type](UI::UseBoosterButton* b) { return b->booster->type == type; });
    };
    ASSERT_NE(row(ItemType::Booster1), nullptr);
    EXPECT_FALSE(g.ButtonOf(row(ItemType::Booster3))->interactable) << "none owned";
    EXPECT_EQ(g.Find<UI::PowerPanelViewButton>(), nullptr) << "the newer layout's opener is not built in this layout";

    g.TapButton(g.ButtonOf(row(ItemType::Booster2)));
    ASSERT_NE(g.boosters->activeBooster(), nullptr);
    EXPECT_EQ(g.boosters->activeBooster()->type, ItemType::Booster2);
    // The single booster in stock is spent at the moment of picking.
    EXPECT_EQ(g.items->boosters2Count(), 0);
    g.TapButton(g.ButtonOf(row(ItemType::Booster1)));
    EXPECT_EQ(g.boosters->activeBooster()->type, ItemType::Booster2) << "one booster at a time";
    EXPECT_EQ(g.items->boosters1Count(), 1) << "the refused pick spends nothing";
    // Gives the dimming time to finish. The picked booster keeps full opacity while the others go
    // down to half.
    g.Seconds(0.4f);
    EXPECT_FLOAT_EQ(row(ItemType::Booster1)->GetComponent<Engine::CanvasGroup>()->alpha, 0.5f);
    EXPECT_FLOAT_EQ(row(ItemType::Booster2)->GetComponent<Engine::CanvasGroup>()->alpha, 1.0f);

    g.items->ChangeItemCount(ItemType::Booster3, 1);  // a reward arrives: the empty button turns active
    // No frame runs between the reward and this check, so the button must react to the count
    // change itself.
    EXPECT_TRUE(g.ButtonOf(row(ItemType::Booster3))->interactable);
}

TEST(BoosterScreens, TheNewerPanelOffersOwnedAndRewardedButtonsAndPicksOne) {
    ScreensGame g;
    // Has to be set before Start, since the choice of layout decides which views get built.
    g.config->shouldUseNewUI = true;
    g.Start();
    g.items->SetBoosters3Count(0);
    g.Play();
    EXPECT_EQ(g.Find<UI::BoosterButtonsView>(), nullptr) << "the older row is not built in this layout";
    auto* opener = g.Find<UI::PowerPanelViewButton>();
    ASSERT_NE(opener, nullptr);
    ASSERT_TRUE(opener->IsShown());
    g.TapButton(g.ButtonOf(opener));
    EXPECT_EQ(g.game->menuState, MenuState::ChoosePowerUp);
    auto* panel = g.Find<UI::PowerUpPanel>();
    // The buttons follow the order of the booster types, so index 1 is Booster2 and index 2 is the
    // emptied Booster3.
    ASSERT_EQ(panel->Buttons().size(), 3u);
    EXPECT_NE(dynamic_cast<UI::OwnedPowerUpButton*>(panel->Buttons()[0]), nullptr);
    ASSERT_NE(dynamic_cast<UI::RVPowerUpButton*>(panel->Buttons()[2]), nullptr) << "none owned: the video offer";
    // Opening the panel is also noted in the save.
    EXPECT_TRUE(g.save->PowerUpShowed());

    g.Frames(1);  // the panel lays its buttons out
    g.TapButton(g.ButtonOf(panel->Buttons()[2]));  // a watched video gives one
    EXPECT_EQ(g.items->boosters3Count(), 1);
    // The panel has swapped the video button for an owned one in the same slot. This is why the
    // test reads Buttons() again each time and does not hold on to a button.
    ASSERT_EQ(panel->Buttons().size(), 3u);
    EXPECT_NE(dynamic_cast<UI::OwnedPowerUpButton*>(panel->Buttons()[2]), nullptr);
    EXPECT_FALSE(g.boosters->IsBoosterActive()) << "the video only stocks the booster";

    // The replaced buttons need a frame of layout before a touch can hit them in the right place.
    g.Frames(1);
    g.TapButton(g.ButtonOf(panel->Buttons()[1]));
    ASSERT_NE(g.boosters->activeBooster(), nullptr);
    EXPECT_EQ(g.boosters->activeBooster()->type, ItemType::Booster2);
    EXPECT_EQ(g.items->boosters2Count(), 0);
    // Picking a booster closes the menu as well: the state goes back to None and the panel drops
    // its buttons.
    EXPECT_EQ(g.game->menuState, MenuState::None);
    EXPECT_TRUE(panel->Buttons().empty());
    EXPECT_FALSE(opener->IsShown()) << "hidden while a booster is picked";
}

TEST(BoosterScreens, APerkLevelIsBoughtFromItsTabAndTheLastLevelSellsNothing) {
    ScreensGame g;
    // Like the layout flag, the perk config is put in place before the game boots.
    g.config->incrementalConfig = Engine::Resources::Load<IncrementalConfig>("configs/IncrementalConfig");
    g.Start();
    auto* view = g.Find<UI::PerksUpgradeView>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(g.Find<UI::PerksUpgradeStaticView>(), nullptr) << "the static panel belongs to the newer layout";
    // The panel opens by itself, without a tap, and needs a moment to do so.
    g.Seconds(0.5f);
    ASSERT_TRUE(view->IsOpened()) << "the first tab opens the panel";
    const PerkConfig& power = *view->CurrentPerk();
    auto* perks = g.context->GetContainer().Resolve<PerksManager>();
    ASSERT_EQ(perks->GetPerkLevel(power), 1);
    const int price = perks->GetPerkUpgradePrice(power);
    // Exactly the price is enough to enable the button, and the purchase then takes the balance to
    // 0.
    g.coins->SetCurrencyValue(price);
    Engine::Button* upgrade = view->contentButton->GetButton();
    ASSERT_TRUE(upgrade->interactable);
    g.TapButton(upgrade);
    EXPECT_EQ(perks->GetPerkLevel(power), 2);
    EXPECT_EQ(g.coins->currencyValue(), 0);
    // The header shows the level in brackets, so it must have been refreshed by the purchase.
    EXPECT_NE(view->contentHeader->text.find("(2)"), std::string::npos) << view->contentHeader->text;
    EXPECT_FALSE(upgrade->interactable) << "the next level costs more than the balance";

    // Enough coins that price is no obstacle, so the loop ends at the last level. The assertion
    // inside stops the test if an upgrade is refused, which would otherwise loop forever.
    g.coins->SetCurrencyValue(1000000);
    while (perks->IsPerkUpgradable(power)) ASSERT_TRUE(perks->UpgradePerk(power));
    // The levels were bought through the manager and not by tapping, so the button has to follow
    // the perk's state and not its own clicks.
    EXPECT_FALSE(upgrade->interactable) << "nothing to sell at the last level";
}

}  // namespace
