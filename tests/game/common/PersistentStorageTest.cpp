/*
 * Exercises a key-value store that keeps typed values in memory and writes them as one scrambled
 * JSON document. Most tests set values, save, and construct a second store, whose constructor
 * loads the file, to see what survived; others write a crafted document first. The document holds
 * the values in one section and, in three more, the keys that are string lists, objects and ints,
 * which loading uses to restore types. Further tests make loading or saving fail and check that no
 * earlier data is lost. The Saving and Loaded events are static, so handlers hear every store.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <filesystem>
#include <system_error>

#include "TestRecords.h"
#include "common/storage/PersistentStorage.h"
#include "engine/core/Log.h"

namespace Corvane::Common {
namespace {

using namespace Testing;
namespace fs = std::filesystem;

class PersistentStorageTest : public ::testing::Test {
protected:
    // Stores are constructed without a path, so the tests depend on the store using this same
    // directory and file name.
    fs::path File() const { return data.Path() / "localData.dat"; }

    TempDataDir data;
};

TEST_F(PersistentStorageTest, EveryValueTypeSurvivesSaveAndLoad) {
    // Cut down to Ticks first, so that the exact comparison after the reload cannot fail on a
    // finer part of the clock's reading.
    const Date date = std::chrono::time_point_cast<Ticks>(std::chrono::system_clock::now());
    {
        PersistentStorage store;
        store.SetBool("b", true);
        // Written as a subtraction because 2147483648 does not fit in an int, so the smallest
        // value has no plain int literal.
        store.SetInt("i", -2147483647 - 1);
        store.SetLong("l", 9007199254740993LL);  // not representable as a double
        store.SetFloat("f", 0.1f);
        store.SetFloat("whole", 3.0f);
        store.SetString("s", "quote\" back\\ tab\t \xc3\xa9 \xf0\x9f\x98\x80");
        store.SetStringList("list", std::make_shared<StringList>(StringList{"c", "a", "b"}));
        store.SetDate("d", date);
        store.SetObject("rec", std::make_shared<ChestRecord>(ChestRecord{"gold \xe2\x82\xac", 3}));
        store.Save();
    }
    PersistentStorage store;
    EXPECT_TRUE(store.GetBool("b"));
    EXPECT_EQ(store.GetInt("i"), -2147483647 - 1);
    // The value is 2^53 + 1, so a detour through a double would come back as 9007199254740992.
    EXPECT_EQ(store.GetLong("l"), 9007199254740993LL);
    // 0.1f has no exact decimal short form, so exact equality shows that enough digits are written
    // to restore the same float.
    EXPECT_EQ(store.GetFloat("f"), 0.1f);
    EXPECT_EQ(store.GetFloat("whole"), 3.0f);
    EXPECT_EQ(store.GetString("s"), "quote\" back\\ tab\t \xc3\xa9 \xf0\x9f\x98\x80");
    // An ASSERT, because the next line dereferences the pointer and a failed EXPECT would carry on
    // into it.
    ASSERT_NE(store.GetStringList("list"), nullptr);
    EXPECT_EQ(*store.GetStringList("list"), (StringList{"c", "a", "b"}));
    EXPECT_EQ(store.GetDate("d"), date);
    const auto rec = store.GetObject<ChestRecord>("rec");
    ASSERT_NE(rec, nullptr);
    EXPECT_EQ(rec->name, "gold \xe2\x82\xac");
    EXPECT_EQ(rec->opened, 3);
}

TEST_F(PersistentStorageTest, DefaultsAndTypeMismatches) {
    PersistentStorage store;
    EXPECT_FALSE(store.HasKey("x"));
    EXPECT_FALSE(store.GetBool("x"));
    EXPECT_TRUE(store.GetBool("x", true));
    EXPECT_EQ(store.GetInt("x", 100), 100);
    EXPECT_EQ(store.GetLong("x"), 0);
    EXPECT_EQ(store.GetFloat("x", 1.5f), 1.5f);
    EXPECT_EQ(store.GetString("x"), "");
    EXPECT_EQ(store.GetString("x", "default"), "default");
    EXPECT_EQ(store.GetStringList("x"), nullptr);
    EXPECT_EQ(store.GetDate("x"), MinDate);
    EXPECT_EQ(store.GetObject<ChestRecord>("x"), nullptr);

    // A value of the wrong kind behaves like a missing key: the caller's default comes back, or
    // null for lists and records.
    store.SetString("text", "abc");
    EXPECT_FALSE(store.GetBool("text", false));
    EXPECT_EQ(store.GetInt("text", 9), 9);
    EXPECT_EQ(store.GetStringList("text"), nullptr);
    EXPECT_EQ(store.GetObject<ChestRecord>("text"), nullptr);
    // Numbers do convert among themselves, so the int 5 reads as the long 5 and the float 5.0, but
    // a number is not turned into text.
    store.SetInt("n", 5);
    EXPECT_EQ(store.GetString("n", "d"), "d");
    EXPECT_EQ(store.GetLong("n"), 5);
    EXPECT_EQ(store.GetFloat("n"), 5.0f);
}

TEST_F(PersistentStorageTest, ListsAndRecordsAreSharedNotCopied) {
    PersistentStorage store;
    auto list = std::make_shared<StringList>(StringList{"a"});
    store.SetStringList("skins", list);
    // Added after the list was handed over and without setting it again. The store holds the same
    // pointer, so the next save writes both elements.
    list->push_back("b");
    EXPECT_EQ(store.GetStringList("skins"), list);
    std::shared_ptr<ChestRecord> chest;
    // The pointer is passed in null. With no saved record under this key, registering must create
    // a default one and assign it, or the next line would dereference null.
    store.RegisterObject("chest", chest);
    chest->opened = 4;
    store.Save();
    PersistentStorage reloaded;
    EXPECT_EQ(*reloaded.GetStringList("skins"), (StringList{"a", "b"}));
    EXPECT_EQ(reloaded.GetObject<ChestRecord>("chest")->opened, 4);
}

TEST_F(PersistentStorageTest, FileIsTheScrambledDocumentInMemberOrder) {
    PersistentStorage store;
    store.SetInt("b", 1);
    store.SetStringList("a", std::make_shared<StringList>(StringList{"x\n"}));
    store.SetFloat("f", 0.5f);
    store.SetLong("l", -7);
    store.SetObject("r", std::make_shared<ChestRecord>(ChestRecord{"g", 2}));
    store.Save();
    const std::string bytes = ReadBytes(File());
    const std::string doc = ReadDocument(File());
    // Entries come out sorted by key, not in the order they were set. A record is stored as text
    // that itself contains JSON text, so its inner quotes are escaped twice. The float and the
    // long appear in none of the key sections, and only "b" is listed as an int.
    EXPECT_EQ(
        doc,
        R"({"__storage":{"a":["x\n"],"b":1,"f":0.5,"l":-7,)"
        R"("r":"{\"type\":\"Tests::ChestRecord\",\"json\":\"{\\\"name\\\":\\\"g\\\",\\\"opened\\\":2}\"}"},)"
        R"("__meta_string_lists":["a"],"__objects":["r"],"__ints":["b"]})");
    ASSERT_EQ(bytes.size(), doc.size());
    // The document is plain ASCII, and XOR with a key byte below 128 leaves the top bit clear. The
    // loop variable must be unsigned: where char is signed, a high byte would turn negative and
    // pass the comparison.
    for (unsigned char c : bytes) EXPECT_LT(c, 128);
}

TEST_F(PersistentStorageTest, SectionsAreNeverEntriesSoASaveKeepsItsBytesRunAfterRun) {
    // Written by an earlier build, which copied the sections into the store on every load: "__storage" holds
    // stale copies of them, one inside the other.
    WriteDocument(File(), R"({"__storage":{"x":2,"l":["a",1,"b",null,"c"],"__ints":["x"],"__objects":[],)"
                          R"("__meta_string_lists":["l"],"__storage":{"x":1,"__storage":{"x":0}}},)"
                          R"("__meta_string_lists":["l"],"__objects":[],"__ints":["x"]})");
    {
        PersistentStorage store;
        // The value directly under the storage section counts; the nested stale copies holding 1
        // and 0 are dropped.
        EXPECT_EQ(store.GetInt("x"), 2);
        EXPECT_EQ(*store.GetStringList("l"), (StringList{"a", "b", "c"}));  // non-text elements dropped
        // The section names are reserved. If they were taken as entries, each save would write
        // them inside the storage section again, one level deeper per run.
        for (std::string_view key : {PersistentStorage::StorageKey, PersistentStorage::StringListsKey,
                                     PersistentStorage::ObjectsKey, PersistentStorage::IntsKey})
            EXPECT_FALSE(store.HasKey(key)) << key;
        store.Save();
    }
    EXPECT_EQ(ReadDocument(File()),
              R"({"__storage":{"l":["a","b","c"],"x":2},"__meta_string_lists":["l"],"__objects":[],"__ints":["x"]})");
    const std::string saved = ReadBytes(File());
    // The temporary store loads in its constructor and saves at once, so each pass is a full load
    // and save without any change.
    for (int run = 0; run < 3; ++run) PersistentStorage().Save();
    EXPECT_EQ(ReadBytes(File()), saved);  // reloaded and saved again: the same bytes
}

TEST_F(PersistentStorageTest, FlatDocumentLoadsAsPlainEntries) {
    // There is no storage section here, so the top-level members themselves are taken as the
    // entries.
    WriteDocument(File(), R"({"currentLevel":7,"name":"x","skins":["a"]})");
    PersistentStorage store;
    EXPECT_EQ(store.GetInt("currentLevel"), 7);
    EXPECT_EQ(store.GetLong("currentLevel"), 7);
    EXPECT_EQ(store.GetString("name"), "x");
    EXPECT_EQ(store.GetStringList("skins"), nullptr);  // not a known list key
    store.Save();
    const std::string doc = ReadDocument(File());
    // Reading currentLevel with GetInt does not make it an int key. The loaded document named no
    // keys and nothing was set, so all three key sections are written empty.
    EXPECT_NE(doc.find(R"("__meta_string_lists":[],"__objects":[],"__ints":[]})"), std::string::npos) << doc;
}

TEST_F(PersistentStorageTest, IntConversionOnLoad) {
    struct Case {
        const char* json;
        int32_t expected;
    };
    const Case cases[] = {
        {"2.5", 2},
        {"3.5", 4},
        {"-2.5", -2},
        {"7.49", 7},  // doubles round half to even
        {"\"12\"", 12},
        {"\" -3 \"", -3},
        {"\"+8\"", 8},  // numeric text is parsed
        {"true", 1},
        {"10000000000", 2147483647},
        {"-10000000000", -2147483647 - 1},  // out of range saturates
        {"1e300", 2147483647},
        {"\"1.5\"", -1},
        {"\"abc\"", -1},
        {"null", -1},
        {"[1]", -1},  // not numbers: the default
    };
    for (const Case& c : cases) {
        // The case is spliced in without added quotes, so it can be a number, text, null or an
        // array. Naming "n" among the ints is what makes the loader convert it.
        WriteDocument(File(), std::string(R"({"__storage":{"n":)") + c.json + R"(},"__ints":["n"]})");
        PersistentStorage store;
        // The default of -1 marks a failed conversion, and no case that converts gives -1.
        EXPECT_EQ(store.GetInt("n", -1), c.expected) << c.json;
    }
}

TEST_F(PersistentStorageTest, WholeFloatComesBackAsIntegerAndLongAsLong) {
    {
        PersistentStorage store;
        store.SetFloat("f", 4.0f);
        // The suffix makes the shift 64 bits wide. The result is 1099511627776, far above the int
        // range.
        store.SetLong("big", 1LL << 40);
        store.SetInt("i", 12);
        store.Save();
    }
    PersistentStorage store;
    EXPECT_EQ(store.GetFloat("f"), 4.0f);
    // The saved 4.0 carries no mark that it was a float, so it reads as the int 4 just as well.
    EXPECT_EQ(store.GetInt("f"), 4);
    EXPECT_EQ(store.GetLong("big"), 1LL << 40);
    EXPECT_EQ(store.GetInt("big"), 2147483647);  // not an int key: the conversion saturates
    EXPECT_EQ(store.GetInt("i"), 12);
}

TEST_F(PersistentStorageTest, DeletedKeysStayInTheirSetsHarmlessly) {
    {
        PersistentStorage store;
        store.SetInt("i", 1);
        store.SetStringList("l", std::make_shared<StringList>());
        store.SetObject("o", std::make_shared<ChestRecord>());
        store.DeleteKey("i");
        store.DeleteKey("l");
        store.DeleteKey("o");
        EXPECT_FALSE(store.HasKey("i"));
        store.Save();
        // The list and int sections still name the deleted keys, but the objects section does not
        // name "o". A name without a value creates no entry when the file is loaded again.
        EXPECT_EQ(ReadDocument(File()),
                  R"({"__storage":{},"__meta_string_lists":["l"],"__objects":[],"__ints":["i"]})");
    }
    PersistentStorage store;
    EXPECT_FALSE(store.HasKey("i"));
    EXPECT_EQ(store.GetInt("i", 5), 5);
    EXPECT_EQ(store.GetStringList("l"), nullptr);
}

TEST_F(PersistentStorageTest, PauseSavesOnlyWhenGoingToBackgroundQuitAlways) {
    PersistentStorage store;
    store.SetInt("n", 1);
    // False means the game is coming back to the foreground, which must not write a file.
    store.OnApplicationPause(false);
    EXPECT_FALSE(fs::exists(File()));
    store.OnApplicationPause(true);
    // A temporary store reads the file afresh, so this checks what is on disk and not what the
    // first store has in memory.
    EXPECT_EQ(PersistentStorage().GetInt("n"), 1);
    store.SetInt("n", 2);
    store.OnApplicationQuit();
    EXPECT_EQ(PersistentStorage().GetInt("n"), 2);
}

TEST_F(PersistentStorageTest, SavingAndLoadedEventsBracketSavesAndLoads) {
    int saving = 0, loaded = 0;
    // The events belong to the class, not to one store, so the handlers can be attached before any
    // store exists and they count the loads of every store.
    auto s1 = PersistentStorage::Saving.Subscribe([&] { ++saving; });
    auto s2 = PersistentStorage::Loaded.Subscribe([&] { ++loaded; });
    PersistentStorage store;
    EXPECT_EQ(loaded, 1);
    // A Saving listener's last-moment changes are part of the save.
    auto s3 = PersistentStorage::Saving.Subscribe([&] { store.SetInt("late", saving); });
    // The counting handler was subscribed first and runs first, so the handler that sets "late"
    // already sees a count of 1.
    store.Save();
    EXPECT_EQ(saving, 1);
    // Constructing this temporary store raises Loaded as well, which is why the next line expects
    // 2 and not 1.
    EXPECT_EQ(PersistentStorage().GetInt("late"), 1);
    EXPECT_EQ(loaded, 2);
    store.Load();
    EXPECT_EQ(loaded, 3);
}

TEST_F(PersistentStorageTest, ClearDeletesFileAndRecreatesRegisteredRecords) {
    PersistentStorage store;
    std::shared_ptr<ChestRecord> chest;
    std::vector<std::shared_ptr<ChestRecord>> reloads;
    // Registering does not call the handler itself: the first call recorded below comes from
    // Clear.
    store.RegisterObject<ChestRecord>("chest", chest,
                                      [&](std::shared_ptr<ChestRecord> r) { reloads.push_back(r); });
    chest->opened = 9;
    store.SetInt("n", 1);
    store.Save();
    // Makes sure there is a file to delete, as otherwise its absence after Clear would prove
    // nothing.
    ASSERT_TRUE(fs::exists(File()));

    store.Clear();
    EXPECT_FALSE(fs::exists(File()));
    EXPECT_FALSE(store.HasKey("n"));
    ASSERT_EQ(reloads.size(), 1u);
    // The old record had 9, so 0 shows that Clear hands over a new record and not the old one
    // again.
    EXPECT_EQ(reloads[0]->opened, 0);
    EXPECT_EQ(store.GetObject<ChestRecord>("chest"), reloads[0]);  // the fresh default record is stored

    store.Load();  // no file: the stored default is handed over again
    ASSERT_EQ(reloads.size(), 2u);
    EXPECT_EQ(reloads[1], reloads[0]);
}

TEST_F(PersistentStorageTest, RegisteredHandlersLeaveWithTheirStore) {
    int calls = 0;
    {
        PersistentStorage store;
        std::shared_ptr<ChestRecord> chest;
        store.RegisterObject<ChestRecord>("chest", chest, [&](std::shared_ptr<ChestRecord>) { ++calls; });
    }
    PersistentStorage other;  // raises Loaded; the dead store's handler must not run
    EXPECT_EQ(calls, 0);
}

TEST_F(PersistentStorageTest, UnreadableRecordsStayTextAndFailedOnesBecomeNull) {
    // Both texts go inside a JSON string, so their quotes are already escaped once. That also lets
    // the same text be searched for in the saved document. The first names an unknown type, the
    // second a known type with a broken body.
    const std::string unknown = R"({\"type\":\"Tests::NoSuchType\",\"json\":\"{}\"})";
    const std::string badJson = R"({\"type\":\"Tests::ChestRecord\",\"json\":\"{oops\"})";
    WriteDocument(
        File(), R"({"__storage":{"u":")" + unknown + R"(","b":")" + badJson + R"("},"__objects":["u","b"]})");
    {
        PersistentStorage store;
        EXPECT_EQ(store.GetObject<ChestRecord>("u"), nullptr);
        EXPECT_EQ(store.GetObject<ChestRecord>("b"), nullptr);
        // A record that fails to serialize costs only its own value: the save still completes and
        // writes null for it.
        store.SetObject("broken", std::make_shared<BrokenRecord>());
        store.Save();
    }
    const std::string doc = ReadDocument(File());
    EXPECT_NE(doc.find(R"("u":")" + unknown + "\""), std::string::npos) << doc;  // written back unchanged
    EXPECT_NE(doc.find(R"("b":")" + badJson + "\""), std::string::npos) << doc;
    EXPECT_NE(doc.find(R"("broken":null)"), std::string::npos) << doc;
}

struct LateRecord {
    // This must equal the "type" text in the saved record, because it ties the stored text to this
    // C++ type.
    static constexpr std::string_view RecordTypeName = "Tests::LateRecord";
    int value = 0;
};
// The macro must stand in the namespace of the type, where the JSON library looks up the
// conversion functions. With defaults, a member absent from the JSON keeps its initial value
// instead of throwing.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(LateRecord, value)

TEST_F(PersistentStorageTest, RecordOfATypeNotYetUsedIsRebuiltOnFirstRequest) {
    // No code has touched LateRecord before this load, so the loader cannot resolve its name yet.
    WriteDocument(
        File(), R"({"__storage":{"late":"{\"type\":\"Tests::LateRecord\",\"json\":\"{\\\"value\\\":6}\"}"},)"
                R"("__objects":["late"]})");
    PersistentStorage store;
    const auto late = store.GetObject<LateRecord>("late");
    ASSERT_NE(late, nullptr);
    EXPECT_EQ(late->value, 6);
    // The rebuilt record takes the place of the stored text, so a second request gives the same
    // pointer and changes made through it are shared.
    EXPECT_EQ(store.GetObject<LateRecord>("late"), late);
    // Asking for another type gives null; the record is not reinterpreted.
    EXPECT_EQ(store.GetObject<ChestRecord>("late"), nullptr);
}

TEST_F(PersistentStorageTest, UnreadableFileIsKeptAsideWithOneWarning) {
    std::string valid;
    {
        PersistentStorage store;
        store.SetInt("currentLevel", 5);
        store.SetString("name", "a fairly long value so truncation lands mid-document");
        store.Save();
        valid = ReadBytes(File());
    }
    struct Case {
        const char* name;
        std::string bytes;
    };
    std::string random(300, '\0');
    // A fixed formula gives the same bytes on every run, so a failure can be repeated.
    for (size_t i = 0; i < random.size(); ++i) random[i] = static_cast<char>((i * 2654435761u) >> 13);
    // In "other key", the first XOR with the storage key undoes the scrambling and the second
    // applies a different key, which gives a well-formed file that this store cannot read. The
    // "not an object" case unscrambles to valid JSON with the wrong top level.
    const Case cases[] = {
        {"empty", ""},
        {"truncated", valid.substr(0, valid.size() / 2)},
        {"random bytes", random},
        {"other key",
         Util::XOREncryptOrDecrypt(Util::XOREncryptOrDecrypt(valid, Util::EffectiveKey(BB_STORAGE_KEY)),
                                   Util::EffectiveKey("zzzzzzzz"))},
        {"not an object", Util::XOREncryptOrDecrypt("[1,2]", Util::EffectiveKey(BB_STORAGE_KEY))},
        {"high bytes", valid + "\xc3\xa9"},
        // Far deeper than any save: the reader must refuse it rather than recurse off the stack.
        {"nested 20000 deep", Util::XOREncryptOrDecrypt(R"({"__storage":{"currentLevel":)" + std::string(20000, '[') +
                                                            std::string(20000, ']') + "}}",
                                                        Util::EffectiveKey(BB_STORAGE_KEY))},
        {"number out of range",
         Util::XOREncryptOrDecrypt(R"({"__storage":{"currentLevel":1e400}})", Util::EffectiveKey(BB_STORAGE_KEY))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes(File(), c.bytes);
        // The capture has to exist before the store, because the load and its warning happen in
        // the constructor.
        Engine::LogCapture capture;
        PersistentStorage store;
        EXPECT_FALSE(store.HasKey("currentLevel"));
        EXPECT_EQ(capture.Count(Engine::LogLevel::Warning), 1);
        EXPECT_EQ(capture.Count(Engine::LogLevel::Error), 0);
        EXPECT_TRUE(capture.Contains("[PersistentStorage]"));
        EXPECT_FALSE(fs::exists(File()));
        EXPECT_EQ(ReadBytes(data.Path() / "localData.dat.bad"), c.bytes);
        store.SetInt("currentLevel", 2);  // the game goes on and saves normally
        store.Save();
        EXPECT_EQ(PersistentStorage().GetInt("currentLevel"), 2);
        fs::remove(File());
        // Frees the name for the next case, whose file would otherwise be kept under a numbered
        // name and fail the check above.
        fs::remove(data.Path() / "localData.dat.bad");
    }
}

TEST_F(PersistentStorageTest, FailedSaveKeepsOldFileAndMemory) {
    PersistentStorage store;
    store.SetInt("n", 1);
    store.Save();
    const std::string before = ReadBytes(File());
    // A directory under this name blocks the file even for root, whom permission bits would not
    // stop.
    fs::create_directory(data.Path() / "localData.dat.tmp");  // the temporary file cannot be created
    store.SetInt("n", 2);
    EXPECT_THROW(store.Save(), std::system_error);
    // The failure comes while the temporary file is being created, before the real file is
    // replaced, so the old save is still complete.
    EXPECT_EQ(ReadBytes(File()), before);
    EXPECT_EQ(store.GetInt("n"), 2);
    EXPECT_NE(store.SaveError().find("localData.dat.tmp"), std::string::npos) << store.SaveError();
    {
        Engine::LogCapture capture;
        store.OnApplicationQuit();  // reported, not thrown out of the quit event
        EXPECT_EQ(capture.Count(Engine::LogLevel::Error), 1);
    }
    // The directory is empty, so a plain remove is enough, and the next save can create its
    // temporary file again.
    fs::remove(data.Path() / "localData.dat.tmp");
    store.Save();
    EXPECT_EQ(store.SaveError(), "");  // the progress is on disk again
    EXPECT_EQ(PersistentStorage().GetInt("n"), 2);
    EXPECT_FALSE(fs::exists(data.Path() / "localData.dat.tmp"));
}

}  // namespace
}  // namespace Corvane::Common

namespace Corvane::Common {
namespace {

TEST_F(PersistentStorageTest, EveryUnreadableSaveIsKeptUnderItsOwnName) {
    for (const char* bytes : {"first garbage", "second garbage", "third garbage"}) {
        WriteBytes(File(), bytes);
        PersistentStorage store;
        store.Save();  // a normal save over the empty store, which used to overwrite the last kept copy
        fs::remove(File());
    }
    // The first kept copy has no number and later ones count up from 1, so a copy already there is
    // not replaced.
    EXPECT_EQ(ReadBytes(data.Path() / "localData.dat.bad"), "first garbage");
    EXPECT_EQ(ReadBytes(data.Path() / "localData.dat.bad.1"), "second garbage");
    EXPECT_EQ(ReadBytes(data.Path() / "localData.dat.bad.2"), "third garbage");
}

TEST_F(PersistentStorageTest, AnUnreadableSaveThatCannotBeMovedAsideIsNeverOverwritten) {
    // Every name for a kept copy is taken, so the file has to stay where it is.
    WriteBytes(data.Path() / "localData.dat.bad", "kept");
    // Together with the unnumbered name this takes kMaxBadCopies names. With a limit of 3 they
    // would be .bad, .bad.1 and .bad.2.
    for (int n = 1; n < PersistentStorage::kMaxBadCopies; ++n)
        WriteBytes(data.Path() / ("localData.dat.bad." + std::to_string(n)), "kept");
    WriteBytes(File(), "garbage");
    Engine::LogCapture capture;
    PersistentStorage store;
    EXPECT_TRUE(capture.Contains("saving is disabled"));
    EXPECT_NE(store.SavingDisabled(), "");
    store.SetInt("currentLevel", 4);
    // Every save is refused from here on, since it would replace the only copy of the unreadable
    // file.
    EXPECT_THROW(store.Save(), std::system_error);
    EXPECT_NE(store.SaveError().find("saving is disabled"), std::string::npos);
    // The quit event also tries to save; it must neither throw nor touch the file.
    store.OnApplicationQuit();
    EXPECT_EQ(ReadBytes(File()), "garbage");
}

TEST_F(PersistentStorageTest, OnlyARegularFileIsReadAsTheSave) {
    ASSERT_EQ(::mkfifo(File().c_str(), 0644), 0);  // opening a FIFO for reading would wait for a writer
    // A try block is used instead of EXPECT_THROW so that the message can be checked too. Here the
    // constructor throws, whereas an unreadable regular file is moved aside.
    try {
        PersistentStorage store;
        ADD_FAILURE() << "a FIFO was read as the save";
    } catch (const std::system_error& e) {
        EXPECT_NE(std::string(e.what()).find("not a regular file"), std::string::npos) << e.what();
    }
}

TEST_F(PersistentStorageTest, IntsInRangeAreClampedStoredBackAndReportedByKey) {
    struct Case {
        const char* stored;
        int32_t expected;
        bool warned;
    };
    const Case cases[] = {
        {"0", 1, true}, {"-5", 1, true}, {"-2147483648", 1, true}, {"2147483647", 100, true},
        {"1e400", 1, false},  // unreadable as a number: the whole save is refused, the default holds
        {"7", 7, false},      {"100", 100, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        WriteDocument(File(), std::string(R"({"__storage":{"level":)") + c.stored + R"(},"__ints":["level"]})");
        Engine::LogCapture capture;
        PersistentStorage store;
        // The allowed range is 1 to 100: a stored -5 becomes 1, 2147483647 becomes 100, and 7
        // passes unchanged without a warning.
        EXPECT_EQ(store.GetIntInRange("level", 1, 1, 100), c.expected);
        EXPECT_EQ(capture.Contains("level: stored value"), c.warned);
        EXPECT_EQ(store.GetInt("level", 1), c.expected);  // stored back clamped: one warning, not one per read
        fs::remove_all(File());
        // Also removes the copy kept aside by the unreadable case, so each case starts with an
        // empty directory.
        for (const auto& entry : fs::directory_iterator(data.Path())) fs::remove_all(entry.path());
    }
}

}  // namespace
}  // namespace Corvane::Common
