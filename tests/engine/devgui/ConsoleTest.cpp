// Console commands: typed arguments, clear errors, completion from registered lists, history.
#include <gtest/gtest.h>

#include "engine/devgui/Console.h"

namespace Engine {
namespace {

// Gives each test a fresh console whose handlers append a normalised text of their call to one
// list. Comparing that list shows which command ran and what its arguments became after parsing.
class ConsoleTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The handler's parameter type decides how the word is parsed, and the name in braces is
        // what error and usage texts show, here as <level:int>.
        console.Add("LoadLevel", [this](int level) { calls.push_back("LoadLevel " + std::to_string(level)); }, {"level"});
        // std::to_string prints a float with six decimals, so 0.5 is recorded as "SetSpeed
        // 0.500000".
        console.Add("SetSpeed", [this](float s) { calls.push_back("SetSpeed " + std::to_string(s)); }, {"speed"});
        console.Add("Mute", [this](bool on) { calls.push_back(std::string("Mute ") + (on ? "on" : "off")); }, {"on"});
        console.Add("LoadCastle", [this](const std::string& castle, const std::string& terrain) {
            calls.push_back("LoadCastle " + castle + "/" + terrain);
        }, {"castle", "terrain"});
        // Completions are registered per argument index, counted from 0: a fixed list for the
        // castle, and for the terrain a function that supplies the list.
        console.SetCompletions("LoadCastle", 0, {"Castle_01", "Castle_02", "Fortress"});
        console.SetCompletionSource("LoadCastle", 1, [] { return std::vector<std::string>{"Island", "Hill"}; });
        console.Add("ResetGame", [this] { calls.push_back("ResetGame"); });
    }
    Console console;
    std::vector<std::string> calls;
};

TEST_F(ConsoleTest, ArgumentsAreParsedByType) {
    struct Case {
        const char* line;
        const char* call;
    };
    // Each line must produce exactly the call beside it. Numbers take a sign or an exponent,
    // booleans take words in either case or 1, and quotes keep spaces inside one argument, with \"
    // standing for a literal quote.
    const Case cases[] = {
        {"LoadLevel 12", "LoadLevel 12"},
        {"LoadLevel +3", "LoadLevel 3"},
        {"LoadLevel -1", "LoadLevel -1"},
        {"SetSpeed 0.5", "SetSpeed 0.500000"},
        {"SetSpeed 2", "SetSpeed 2.000000"},
        {"SetSpeed -1e-1", "SetSpeed -0.100000"},
        {"Mute true", "Mute on"},
        {"Mute OFF", "Mute off"},
        {"Mute 1", "Mute on"},
        {"LoadCastle Fortress Hill", "LoadCastle Fortress/Hill"},
        {"LoadCastle \"Old Keep\" \"Sea \\\"Rock\\\"\"", "LoadCastle Old Keep/Sea \"Rock\""},
        {"  ResetGame  ", "ResetGame"},
        {"loadlevel 4", "LoadLevel 4"},  // one command with these letters: taken as meant
    };
    for (const Case& c : cases) {
        // Without this, calls from earlier cases would stay in the list and the comparison with a
        // single entry would fail.
        calls.clear();
        const ConsoleResult r = console.Execute(c.line);
        EXPECT_TRUE(r.ok) << c.line << ": " << r.message;
        EXPECT_EQ(calls, std::vector<std::string>{c.call}) << c.line;
    }
}

TEST_F(ConsoleTest, BadInputGivesAClearMessageAndRunsNothing) {
    struct Case {
        const char* line;
        const char* expected;  // part of the message
    };
    // Some rows guard against partial parsing: 2.5 must not become 2, and 1,5 must not become 1.
    // 99999999999 is made of digits only but does not fit a 32-bit int, so it gets the whole
    // number message too.
    const Case cases[] = {
        {"LoadLevl 3", "Unknown command 'LoadLevl'. Did you mean 'LoadLevel'?"},
        {"Teleport", "Unknown command 'Teleport'."},
        {"LoadLevel abc", "LoadLevel: argument 1 (level) must be a whole number, got 'abc'. Usage: LoadLevel <level:int>"},
        {"LoadLevel 2.5", "must be a whole number, got '2.5'"},
        {"LoadLevel 99999999999", "must be a whole number"},
        {"SetSpeed fast", "SetSpeed: argument 1 (speed) must be a number, got 'fast'"},
        {"SetSpeed 1,5", "must be a number"},
        {"Mute maybe", "must be true or false, got 'maybe'"},
        {"LoadLevel", "LoadLevel takes 1 argument, got 0. Usage: LoadLevel <level:int>"},
        {"LoadLevel 1 2", "takes 1 argument, got 2"},
        {"LoadCastle Fortress", "LoadCastle takes 2 arguments, got 1. Usage: LoadCastle <castle:text> <terrain:text>"},
        {"LoadCastle \"Fortress Hill", "Unclosed quote"},
    };
    for (const Case& c : cases) {
        calls.clear();
        // The output grows from case to case, so the check is relative: one echoed line plus one
        // error line make before + 2.
        const size_t before = console.Output().size();
        const ConsoleResult r = console.Execute(c.line);
        EXPECT_FALSE(r.ok) << c.line;
        EXPECT_NE(r.message.find(c.expected), std::string::npos) << c.line << " -> " << r.message;
        EXPECT_TRUE(calls.empty()) << c.line;
        // The error is shown in the console too, after the echoed line.
        ASSERT_EQ(console.Output().size(), before + 2) << c.line;
        EXPECT_EQ(console.Output().back().kind, ConsoleLineKind::Error);
    }
    // A line of blanks is not an unknown command: it yields no message at all.
    EXPECT_TRUE(console.Execute("   ").message.empty());
}

TEST_F(ConsoleTest, CompletesCommandsAndRegisteredArgumentLists) {
    // Command names come back sorted, since LoadLevel was registered before LoadCastle.
    EXPECT_EQ(console.Candidates("Load"), (std::vector<std::string>{"LoadCastle", "LoadLevel"}));
    // Completion extends only as far as the candidates agree. LoadCastle and LoadLevel part right
    // after "Load", so nothing is added, while "LoadL" leaves one match and gains a trailing space
    // for the next argument.
    EXPECT_EQ(console.Complete("Load"), "Load");
    EXPECT_EQ(console.Complete("LoadL"), "LoadLevel ");
    EXPECT_EQ(console.Complete("res"), "ResetGame ");
    EXPECT_EQ(console.Candidates("LoadCastle "), (std::vector<std::string>{"Castle_01", "Castle_02", "Fortress"}));
    // Castle_01 and Castle_02 share "Castle_0", and no space follows because the choice is still
    // open.
    EXPECT_EQ(console.Complete("LoadCastle Ca"), "LoadCastle Castle_0");
    EXPECT_EQ(console.Complete("LoadCastle f"), "LoadCastle Fortress ");
    // Argument lists keep the order of their source; sorting would put Hill first.
    EXPECT_EQ(console.Candidates("LoadCastle Fortress "), (std::vector<std::string>{"Island", "Hill"}));
    EXPECT_EQ(console.Complete("LoadCastle Fortress H"), "LoadCastle Fortress Hill ");
    // Boolean arguments offer their two words without any registration, while an int without a
    // list offers nothing.
    EXPECT_EQ(console.Candidates("Mute "), (std::vector<std::string>{"true", "false"}));
    EXPECT_TRUE(console.Candidates("LoadLevel ").empty());
    EXPECT_TRUE(console.Candidates("Nope ").empty());
    EXPECT_EQ(console.Complete("Zzz"), "Zzz");
}

// Only neighbouring repeats collapse, and a line that failed, such as "Bogus", is kept so it can
// be recalled and corrected.
TEST_F(ConsoleTest, HistoryKeepsEveryLineOnceInARow) {
    console.Execute("LoadLevel 1");
    console.Execute("LoadLevel 1");
    console.Execute("Bogus");
    console.Execute("Mute on");
    EXPECT_EQ(console.History(), (std::vector<std::string>{"LoadLevel 1", "Bogus", "Mute on"}));
}

TEST_F(ConsoleTest, ARefusedArgumentIsTheCommandsErrorAndALockedConsoleRunsOnlyUnlockedLines) {
    console.Add("Stars", [this](int n) {
        // The console turns this exception into a failed result and puts the command name and a
        // colon before its text.
        if (n > 3) throw CommandError("stars must be 0 to 3, got " + std::to_string(n));
        calls.push_back("Stars " + std::to_string(n));
    }, {"stars"});
    std::vector<std::string> observed;
    // The observer writes to a local vector while the console belongs to the fixture, so no line
    // may run after this test body ends.
    console.SetObserver([&](const std::string& line) { observed.push_back(line); });
    const ConsoleResult refused = console.Execute("Stars 9");
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(refused.message, "Stars: stars must be 0 to 3, got 9");
    EXPECT_EQ(console.Output().back().kind, ConsoleLineKind::Error);
    EXPECT_TRUE(console.Execute("Stars 2").ok);

    console.SetLock("the console is playing a recording");
    // While locked, Execute returns the lock text as its error and the handler is not reached;
    // ExecuteUnlocked gets past the lock.
    const ConsoleResult locked = console.Execute("Stars 1");
    EXPECT_FALSE(locked.ok);
    EXPECT_EQ(locked.message, "the console is playing a recording");
    EXPECT_TRUE(console.ExecuteUnlocked("Stars 3").ok);
    console.SetLock({});
    EXPECT_EQ(calls, (std::vector<std::string>{"Stars 2", "Stars 3"}));
    // "Stars 9" was refused by its handler and "Stars 1" by the lock, so neither appears here.
    EXPECT_EQ(observed, (std::vector<std::string>{"Stars 2", "Stars 3"})) << "only lines that ran are observed";
}

TEST(ConsoleMainTest, HelpListsCommandsWithUsage) {
    // Main() is shared by the whole process, so the command added here has to be unregistered at
    // the end or later tests would see it.
    Console& c = Console::Main();
    c.Add("PickCannon", [](int) {}, {"cannonId"}, "switches the cannon");
    // Leaves only the output of help to search, so an older line cannot satisfy the check.
    c.ClearOutput();
    ASSERT_TRUE(c.Execute("help").ok);
    bool found = false;
    for (const ConsoleLine& l : c.Output()) found |= l.text == "PickCannon <cannonId:int>  - switches the cannon";
    EXPECT_TRUE(found);
    c.Unregister("PickCannon");
    EXPECT_FALSE(c.Has("PickCannon"));
}

}  // namespace
}  // namespace Engine
