/*
 * Checks how a list of records mirrors itself into a key-value store, with one numbered key per
 * element and an index object that names those keys. Each test binds a list to a store, calls Init
 * with the base key, changes the elements in memory, and then drives the store. The list follows
 * the store's saves, loads and clears through events, so most tests never tell it to save or load
 * directly.
 */
#include <gtest/gtest.h>

#include "TestRecords.h"
#include "common/storage/PersistentList.h"

namespace Corvane::Common {
namespace {

using namespace Testing;

// Collects the names in list order, so a comparison with the result also checks the ordering.
// Every element must be non-null, because each one is dereferenced.
std::vector<std::string> Names(PersistentList<ChestRecord>& list) {
    std::vector<std::string> names;
    for (const auto& e : list.List()) names.push_back(e->name);
    return names;
}

class PersistentListTest : public ::testing::Test {
protected:
    TempDataDir data;
};

TEST_F(PersistentListTest, ElementsSurviveSaveAndReloadInOrder) {
    {
        // Declared before the list so that it outlives it: locals are destroyed in reverse order,
        // and the list is bound to this store.
        PersistentStorage store;
        PersistentList<ChestRecord> list(store);
        list.Init("chests");
        EXPECT_TRUE(list.List().empty());
        for (const char* name : {"c", "a", "b"})
            list.List().push_back(std::make_shared<ChestRecord>(ChestRecord{name, 1}));
        store.Save();
        EXPECT_EQ(store.GetObject<ChestRecord>("chests1")->name, "a");
        EXPECT_EQ(store.GetObject<PersistentListData>("chests")->keys,
                  (std::vector<std::string>{"chests0", "chests1", "chests2"}));

        // Shrinking the list removes the surplus numbered keys at the next save.
        list.List().erase(list.List().begin());
        store.Save();
        EXPECT_FALSE(store.HasKey("chests2"));
        EXPECT_EQ(store.GetObject<ChestRecord>("chests0")->name, "a");
    }
    PersistentStorage store;
    PersistentList<ChestRecord> list(store);
    list.Init("chests");
    EXPECT_EQ(Names(list), (std::vector<std::string>{"a", "b"}));
}

TEST_F(PersistentListTest, VanishedElementsAreDroppedFromTheIndex) {
    PersistentStorage store;
    PersistentList<ChestRecord> list(store);
    list.Init("chests");
    for (const char* name : {"a", "b", "c"})
        list.List().push_back(std::make_shared<ChestRecord>(ChestRecord{name, 0}));
    store.Save();
    // Two kinds of loss: chests1 is gone altogether, while chests2 is present but holds text that
    // is no record. Load keeps chests0 alone and also rewrites the stored index, with no save in
    // between.
    store.DeleteKey("chests1");
    store.SetString("chests2", "not a record");
    list.Load();
    EXPECT_EQ(Names(list), (std::vector<std::string>{"a"}));
    EXPECT_EQ(store.GetObject<PersistentListData>("chests")->keys, (std::vector<std::string>{"chests0"}));
}

TEST_F(PersistentListTest, FollowsStoreLoadsClearsAndRaisesItsEvents) {
    PersistentStorage store;
    PersistentList<ChestRecord> list(store);
    std::vector<std::string> events;
    auto a = list.Loading.Subscribe([&] { events.push_back("loading"); });
    auto b = list.Loaded.Subscribe([&] { events.push_back("loaded"); });
    auto c = list.Saving.Subscribe([&] { events.push_back("saving"); });
    list.Init("chests");
    list.List().push_back(std::make_shared<ChestRecord>(ChestRecord{"x", 0}));
    store.Save();
    store.Load();  // the list reloads from the store
    // Init gives the first loading and loaded pair even with nothing saved, Save gives saving, and
    // Load gives the second pair.
    EXPECT_EQ(events, (std::vector<std::string>{"loading", "loaded", "saving", "loading", "loaded"}));
    EXPECT_EQ(Names(list), (std::vector<std::string>{"x"}));

    store.Clear();
    EXPECT_TRUE(list.List().empty());
    EXPECT_NE(store.GetObject<PersistentListData>("chests"), nullptr);  // a fresh empty index is stored
}

TEST_F(PersistentListTest, DestroyedListNoLongerFollowsTheStore) {
    PersistentStorage store;
    {
        PersistentList<ChestRecord> list(store);
        list.Init("chests");
        list.List().push_back(std::make_shared<ChestRecord>());
    }
    store.Save();  // would write through a dead list if it were still subscribed
    store.Load();
    EXPECT_FALSE(store.HasKey("chests0"));
}

}  // namespace
}  // namespace Corvane::Common
