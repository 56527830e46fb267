// Frame dispatch: reverse order, deferred removals and the re-subscription rules of the two dispatchers.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/update/LateUpdateManager.h"
#include "common/update/UpdateManager.h"
#include "engine/core/World.h"

using Corvane::Common::IUpdateable;
using Corvane::Common::LateUpdateManager;
using Corvane::Common::UpdateManager;

namespace {

// Drives both dispatchers with listeners that write their names into one shared log, so the log of
// a frame is its exact call order. A listener can also run a callback in the middle of a pass,
// which is how the tests change subscriptions while dispatch is under way. The two dispatchers
// differ there: UpdateManager puts removals off until the pass is over, LateUpdateManager applies
// them at once.
struct Listener : IUpdateable {
    std::string name;
    std::vector<std::string>* log;
    std::function<void()> onCall;
    Listener(std::string n, std::vector<std::string>* l) : name(std::move(n)), log(l) {}
    void UpdateCallback() override {
        // Logged before the callback runs, so the entry stands whatever the callback does to the
        // subscriptions.
        log->push_back(name);
        if (onCall) onCall();
    }
};

class UpdateDispatchTest : public ::testing::Test {
protected:
    Engine::World world;
    UpdateManager& updates = world.CreateGameObject("Updates").AddComponent<UpdateManager>();
    LateUpdateManager& lates = world.CreateGameObject("LateUpdates").AddComponent<LateUpdateManager>();
    std::vector<std::string> log;
    Listener a{"a", &log}, b{"b", &log}, c{"c", &log};

    // Clears the log first, so the result holds the calls of this one tick and not those of
    // earlier frames.
    std::vector<std::string> Frame() {
        log.clear();
        world.Tick(1.0f / 60.0f);
        return log;
    }
};

using Calls = std::vector<std::string>;

TEST_F(UpdateDispatchTest, CallsNewestFirst) {
    updates.Subscribe(&a);
    updates.Subscribe(&b);
    updates.Subscribe(&c);
    EXPECT_EQ(Frame(), (Calls{"c", "b", "a"}));
    EXPECT_EQ(Frame(), (Calls{"c", "b", "a"}));
}

TEST_F(UpdateDispatchTest, UnsubscribingDuringThePassStillCallsThisFrameOnly) {
    updates.Subscribe(&a);
    updates.Subscribe(&b);
    // b runs first and drops a, which has not been reached yet: a still runs now, and never again.
    b.onCall = [&] { updates.UnSubscribe(&a); };
    EXPECT_EQ(Frame(), (Calls{"b", "a"}));
    b.onCall = nullptr;
    EXPECT_EQ(Frame(), (Calls{"b"}));
    // Shows that the entry has really left the list and is not merely skipped.
    EXPECT_EQ(updates.ListenerCount(), 1u);
}

// In the second frame b comes first, as the newer subscription.
TEST_F(UpdateDispatchTest, ListenerAddedDuringThePassStartsNextFrame) {
    updates.Subscribe(&a);
    a.onCall = [&] {
        updates.Subscribe(&b);
        a.onCall = nullptr;
    };
    EXPECT_EQ(Frame(), (Calls{"a"}));
    EXPECT_EQ(Frame(), (Calls{"b", "a"}));
}

// The pending removal wins over the later Subscribe: a is gone in the next frame and does not
// return in the one after.
TEST_F(UpdateDispatchTest, UnsubscribeThenSubscribeInOneFrameEndsUnsubscribed) {
    updates.Subscribe(&a);
    updates.Subscribe(&b);
    // Lets both subscriptions take effect, so that the removal below concerns a listener already
    // being called.
    Frame();
    updates.UnSubscribe(&a);
    updates.Subscribe(&a);
    EXPECT_EQ(Frame(), (Calls{"b"}));
    EXPECT_EQ(Frame(), (Calls{"b"}));
}

// Subscribed as a, b, a and called from the newest back, which gives a, b, a again; the single
// removal then leaves only b.
TEST_F(UpdateDispatchTest, DuplicateSubscriptionsCallTwiceAndOneUnsubscribeRemovesBoth) {
    updates.Subscribe(&a);
    updates.Subscribe(&b);
    updates.Subscribe(&a);
    EXPECT_EQ(Frame(), (Calls{"a", "b", "a"}));
    updates.UnSubscribe(&a);
    EXPECT_EQ(Frame(), (Calls{"b"}));
}

// Unlike a removal requested for a subscribed listener, this one does not linger to cancel the
// Subscribe that follows.
TEST_F(UpdateDispatchTest, UnsubscribeBeforeAnySubscriptionIsIgnored) {
    updates.UnSubscribe(&a);
    updates.Subscribe(&a);
    EXPECT_EQ(Frame(), (Calls{"a"}));
}

TEST_F(UpdateDispatchTest, LateDispatchRunsAfterUpdateNewestFirstAndRemovesAtOnce) {
    updates.Subscribe(&a);
    lates.Subscribe(&b);
    lates.Subscribe(&c);
    EXPECT_EQ(Frame(), (Calls{"a", "c", "b"}));
    lates.UnSubscribe(&c);
    lates.UnSubscribe(&c);  // not present any more: nothing happens
    EXPECT_EQ(Frame(), (Calls{"a", "b"}));
    // Removal is immediate: c drops b before b is reached, so b is not called in this pass.
    lates.Subscribe(&c);
    c.onCall = [&] { lates.UnSubscribe(&b); };
    EXPECT_EQ(Frame(), (Calls{"a", "c"}));
}

}  // namespace
