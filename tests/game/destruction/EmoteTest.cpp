// Knights' emoji bubbles on a Bullet world with the shipped events, attitudes and reaction table: which event
// replaces which, a knight's own death, the bubble following its knight and going with it; the triggers'
// counting rules.
#include <algorithm>

#include "DestructionFixture.h"
#include "boot/installers/EmoteInstaller.h"
#include "destruction/EmoteConfig.h"
#include "destruction/Knight.h"
#include "destruction/RagdollKnightsConfig.h"
#include "destruction/emotes/EmoteRenderer.h"
#include "destruction/emotes/EmoteTriggers.h"
#include "destruction/emotes/GameEventBus.h"
#include "engine/render/Camera.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Label.h"

namespace destruction_test {
namespace {

class EmoteTest : public DestructionTest {
protected:
    EmoteTest() {
        config->ragdollKnights = std::make_shared<RagdollKnightsConfig>();
        // The shipped table and timings, without the random delays so a test can follow the frames.
        emotes = std::make_shared<EmoteConfig>(*Engine::Resources::LoadOrThrow<EmoteConfig>("configs/EmoteConfig"));
        emotes->emoteDelay = 0.0f;
        config->emoteConfig = emotes;
        installer = Engine::Resources::LoadOrThrow<EmoteInstaller>("configs/installers/EmoteInstaller");
        installer->InstallBindings(container);
        Engine::GameObject& cam = world.CreateGameObject("Camera");
        cam.SetTag("MainCamera");
        cam.AddComponent<Engine::Camera>();
        cam.GetTransform().SetPosition({0, 6, -20});
        cam.GetTransform().SetRotation(glm::quat(glm::radians(glm::vec3(15, 10, 0))));
        camera = &cam.GetTransform();
    }

    EmoteRenderer* Spawn(glm::vec3 feet) {
        Start();
        Engine::InstantiateParams params;
        params.position = feet;
        std::string error;
        Engine::GameObject* object = container.Instantiate(world, "templates/knights/Knight", params, &error);
        EXPECT_NE(object, nullptr) << error;
        return object ? object->GetComponentInChildren<EmoteRenderer>(true) : nullptr;
    }
    GameEventBus& Bus() { return *container.Resolve<GameEventBus>(); }
    void SetLevel(int level) { container.Resolve<AttitudeController>()->OnLevelLoaded(level); }
    /// The emoji the table offers a knight of the current attitude for `evt`.
    std::vector<std::string> EmojiFor(const std::shared_ptr<GameEventType>& evt) {
        const auto attitude = container.Resolve<AttitudeController>()->CurrentAttitude();
        for (const EmoteConfigEntry& e : emotes->entries)
            if (e.gameEvent == evt && e.soldierAttitude == attitude) return e.emotes;
        return {};
    }
    /// True when `renderer` shows one of the emoji of `evt`.
    bool Shows(EmoteRenderer* renderer, const std::shared_ptr<GameEventType>& evt) {
        const std::vector<std::string> offered = EmojiFor(evt);
        return renderer->IsShown() && renderer->CurrentEvent() == evt &&
               std::find(offered.begin(), offered.end(), renderer->emojiImage->text) != offered.end();
    }

    std::shared_ptr<EmoteConfig> emotes;
    std::shared_ptr<EmoteInstaller> installer;
    Engine::Transform* camera = nullptr;
};

struct Replacement {
    const char* shown;
    const char* raised;
    bool replaces;
};

TEST_F(EmoteTest, OnlyAStrictlyMoreImportantEventReplacesABubble) {
    Ground();
    EmoteRenderer* bubble = Spawn({0, 0, 0});
    ASSERT_NE(bubble, nullptr);
    SetLevel(3);
    Frames(5);
    EXPECT_FALSE(bubble->IsShown());  // hidden until something happens
    auto event = [&](const std::string& name) {
        return Engine::Resources::LoadOrThrow<GameEventType>("configs/emotes/" + name);
    };
    const Replacement table[] = {
        {"TauntEvent", "MissedEvent", true},
        {"MissedEvent", "TauntEvent", false},
        {"MissedEvent", "MissedEvent", false},  // equal priority: the first bubble stays
        {"TNTExplosionEvent", "BigDamageEvent", true},
        {"LevelCompletedEvent", "LevelFailedEvent", false},
        {"PerfectEvent", "KnightDiedEvent", false},  // another knight's death reaches the others only as "any"
    };
    for (const Replacement& c : table) {
        SCOPED_TRACE(std::string(c.shown) + " then " + c.raised);
        event(c.shown)->Raise();
        Frames(2);
        ASSERT_TRUE(Shows(bubble, event(c.shown)));
        Frames(25);  // half a second into the bubble
        event(c.raised)->Raise(GameEventPayload(static_cast<Knight*>(nullptr)));
        Frames(2);
        EXPECT_TRUE(Shows(bubble, event(c.replaces ? c.raised : c.shown)));
        // An ignored event does not restart the bubble: it fades on the first one's time.
        Frames(static_cast<int>((emotes->emoteDuration + EmoteRenderer::kFadeSeconds) / 0.02f) - 20);
        EXPECT_EQ(bubble->IsShown(), c.replaces);
        Frames(60);
        EXPECT_FALSE(bubble->IsShown());
        EXPECT_EQ(bubble->CurrentEvent(), nullptr);
    }
}

TEST_F(EmoteTest, ADyingKnightShowsItsDeathAndThenNothingElseWhileTheOthersMourn) {
    Ground();
    EmoteRenderer* dying = Spawn({0, 0, 0});
    EmoteRenderer* other = Spawn({3, 0, 0});
    ASSERT_TRUE(dying && other);
    SetLevel(7);
    Frames(10);
    installer->tntExplosionEvent->Raise();
    Frames(2);
    ASSERT_TRUE(Shows(dying, installer->tntExplosionEvent));

    Knight* knight = dying->OwnKnight();
    ASSERT_NE(knight, nullptr);
    knight->DealDamage(2.0f, {}, {0, 1, 0}, 300.0f, true);  // the KnightDied triggers raise both death events
    Frames(2);
    EXPECT_TRUE(Shows(dying, installer->knightDiedEvent));
    EXPECT_TRUE(Shows(other, installer->anyKnightDiedEvent));

    Frames(120);  // both bubbles gone
    ASSERT_FALSE(dying->IsShown());
    installer->levelCompletedEvent->Raise();
    Frames(2);
    EXPECT_FALSE(dying->IsShown());  // the dead react to nothing else
    EXPECT_TRUE(Shows(other, installer->levelCompletedEvent));

    // Without an entry for the level's attitude nothing shows.
    const auto attitude = container.Resolve<AttitudeController>()->CurrentAttitude();
    std::erase_if(emotes->entries, [&](const EmoteConfigEntry& e) {
        return e.gameEvent == installer->tauntEvent && e.soldierAttitude == attitude;
    });
    Frames(120);
    installer->tauntEvent->Raise();
    Frames(2);
    EXPECT_FALSE(other->IsShown());
}

TEST_F(EmoteTest, BubbleFollowsItsFallingKnightFacingTheCameraAndGoesWithIt) {
    Ground(200.0f);
    EmoteRenderer* bubble = Spawn({0, 0, 0});
    ASSERT_NE(bubble, nullptr);
    SetLevel(1);
    Frames(200);  // the knight comes to rest: nothing of it runs per frame any more
    ASSERT_TRUE(bubble->OwnKnight()->IsResting());
    const glm::vec3 standing = bubble->GetTransform().GetPosition();
    Engine::Transform& hips = bubble->hipBone->GetTransform();
    const glm::vec3 offset = standing - hips.GetPosition();

    Common::UpdateManager& updates = *container.Resolve<Common::UpdateManager>();
    const size_t idle = updates.ListenerCount();
    Knight* knight = bubble->OwnKnight();
    knight->DealDamage(2.0f, {}, glm::normalize(glm::vec3(1, 0.6f, 0)), 300.0f, true);  // thrown
    Frames(40);
    ASSERT_TRUE(bubble->IsShown());
    EXPECT_GT(updates.ListenerCount(), idle);  // followed every frame while shown
    const glm::vec3 expected = hips.GetPosition() + offset;
    EXPECT_GT(glm::length(expected - standing), 0.5f);                 // the knight flew
    EXPECT_LT(glm::length(bubble->GetTransform().GetPosition() - expected), 0.6f);  // the bubble with it
    const glm::quat facing = bubble->GetTransform().GetRotation();
    EXPECT_GT(std::abs(glm::dot(facing, camera->GetRotation())), 0.999f);  // parallel to the screen

    // The knight goes while its bubble shows: nothing of the bubble stays behind.
    auto& tweens = Engine::TweenManager::Of(world);
    const int tweensBefore = tweens.Count();
    const size_t busListeners = Bus().ListenerCount();
    world.Destroy(knight->GetGameObject());
    Frames(2);
    EXPECT_EQ(Bus().ListenerCount(), busListeners - 1);
    EXPECT_LT(tweens.Count(), tweensBefore);
    EXPECT_EQ(updates.ListenerCount(), idle);
    installer->levelCompletedEvent->Raise();  // reaches no dead bubble
    Knight::KnightDied.Raise(nullptr);
    Frames(60);
}

TEST_F(EmoteTest, ABubbleDelayedPastItsOwnFadeStillFades) {
    // Delays up to 0.5 s around bubbles that fade at once: many pop after their fade was due.
    emotes->emoteDuration = 0.0f;
    emotes->emoteDelay = 0.5f;
    Ground();
    std::vector<EmoteRenderer*> bubbles;
    for (int i = 0; i < 8; ++i) bubbles.push_back(Spawn({2.0f * static_cast<float>(i), 0, 0}));
    SetLevel(2);
    Frames(5);
    for (int round = 0; round < 4; ++round) {
        installer->tauntEvent->Raise();
        int shown = 0;
        for (int f = 0; f < 75; ++f) {
            Frames(1);
            for (EmoteRenderer* b : bubbles) shown += b->IsShown();
        }
        EXPECT_GT(shown, 0);
        for (EmoteRenderer* b : bubbles) EXPECT_FALSE(b->IsShown());  // 1.5 s later every bubble is gone
    }
}

class EmoteTriggerTest : public DestructionTest {};

TEST_F(EmoteTriggerTest, BigDamageOncePerLevelAndMissesCountedUntilAHit) {
    auto bigDamage = std::make_shared<GameEventType>();
    auto misses = std::make_shared<GameEventType>();
    int big = 0, multiple = 0;
    bigDamage->AddListener(&big, [&](const GameEventPayload&) { ++big; });
    misses->AddListener(&multiple, [&](const GameEventPayload&) { ++multiple; });

    config->emoteConfig = std::make_shared<EmoteConfig>();
    config->emoteConfig->bigDamageTreshold = 0.5f;
    config->emoteConfig->multipleMissTreshold = 2;
    container.Bind<BigDamageTrigger>().AsSingle().WithArguments(bigDamage);
    container.Bind<MultipleMissTrigger>().AsSingle().WithArguments(misses);
    Start();

    BigDamageTrigger& damage = *container.Resolve<BigDamageTrigger>();
    for (float health : {0.8f, 0.51f, 0.5f, 0.3f, 0.1f}) damage.OnHealthChanged(health);
    EXPECT_EQ(big, 1);  // first at 0.5, never again in the level
    damage.OnLevelLoaded();
    damage.OnHealthChanged(0.45f);
    EXPECT_EQ(big, 2);

    MultipleMissTrigger& miss = *container.Resolve<MultipleMissTrigger>();
    const struct {
        bool missed;
        int total;
    } shots[] = {{true, 0}, {true, 1}, {true, 2}, {false, 2}, {true, 2}, {true, 3}};
    for (const auto& s : shots) {
        miss.OnShot(s.missed);
        EXPECT_EQ(multiple, s.total);
    }
    miss.OnLevelLoaded();
    miss.OnShot(true);
    EXPECT_EQ(multiple, 3);  // a level load starts the count again

    // The soldiers' attitude: one per level, the same every time, all of them used over a few levels.
    auto brave = std::make_shared<SoldierAttitude>(), coward = std::make_shared<SoldierAttitude>();
    AttitudeController attitudes({brave, coward});
    int braveLevels = 0;
    for (int level = 1; level <= 20; ++level) {
        EXPECT_EQ(attitudes.AttitudeOf(level), attitudes.AttitudeOf(level));
        braveLevels += attitudes.AttitudeOf(level) == brave;
    }
    EXPECT_GT(braveLevels, 0);
    EXPECT_LT(braveLevels, 20);
    bigDamage->RemoveListener(&big);
    misses->RemoveListener(&multiple);

    // The bus takes its listeners off the shared event assets when it goes.
    {
        GameEventBus bus({bigDamage, misses});
        int relayed = 0;
        Engine::Subscription any = bus.AddAnyEventListener([&](const auto&, const GameEventPayload&) { ++relayed; });
        misses->Raise();
        EXPECT_EQ(relayed, 1);
        EXPECT_EQ(misses->ListenerCount(), 1u);
    }
    EXPECT_EQ(bigDamage->ListenerCount(), 0u);
    EXPECT_EQ(misses->ListenerCount(), 0u);
}

}  // namespace
}  // namespace destruction_test
