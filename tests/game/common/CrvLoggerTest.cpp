/*
 * These tests drive the static logger under a settable clock and compare what it sends to the
 * engine log with what it later writes to disk. A logged entry takes two paths: straight to the
 * engine log, which LogCapture observes, and into a process-wide history that FlushLogs appends to
 * a file and then empties. Because clock and history outlive a test, the fixture drains the
 * history and installs its clock before a test and replaces the clock afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "TempDataDir.h"
#include "common/logging/CrvLogger.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace Corvane::Common {
namespace {

using Testing::ReadBytes;
using Testing::TempDataDir;

struct Point {
    int x, y;
    friend std::ostream& operator<<(std::ostream& out, const Point& p) {
        return out << '(' << p.x << ',' << p.y << ')';
    }
};

class Target : public Engine::Object {};

class CrvLoggerTest : public ::testing::Test {
protected:
    // The fixture's members already exist when this runs, so the discarding flush lands in the
    // temporary folder and the clock lambda can read `now`.
    void SetUp() override {
        CrvLogger::FlushLogs("discarded.log");  // history left by earlier tests in this process
        CrvLogger::SetClock([this] { return now; });
    }
    // The clock reads this fixture: later tests of the process must not call into a destroyed one.
    void TearDown() override {
        CrvLogger::SetClock([] { return 0.0f; });
    }
    // Flushing appends, so a second call in one test returns the earlier text followed by the new
    // entries.
    std::string Flushed() {
        CrvLogger::FlushLogs("out.log");
        return ReadBytes(data.Path() / "out.log");
    }

    TempDataDir data;
    float now = 5.5f;
};

TEST_F(CrvLoggerTest, TimeStampAndTagForms) {
    struct Case {
        float time;
        const char* tag;
        const char* expected;
    };
    // The whole part is padded to three digits but may grow beyond them: 0.25 gives 000.25, while
    // 1000 gives 1000.00. Rounding happens before padding, so 99.999 becomes 100.00.
    const Case cases[] = {
        {5.5f, "Save", "005.50: [Save]done"}, {12.345f, "", "012.35: done"},  // rounded to two decimals
        {12.3f, nullptr, "012.30: done"},     {0.25f, "T", "000.25: [T]done"},
        {0.0f, "T", "000.00: [T]done"},       {99.999f, "T", "100.00: [T]done"},
        {1000.0f, "T", "1000.00: [T]done"},   {123456.5f, "T", "123456.50: [T]done"},
    };
    for (const Case& c : cases) {
        Engine::LogCapture capture;
        now = c.time;
        // A null tag selects the overload taking a message and a context. The typed null pointer
        // matters: it names that overload, and a lone message would log nothing at all.
        if (c.tag)
            CrvLogger::Log(c.tag, "done");
        else
            CrvLogger::Log("done", static_cast<const Engine::Object*>(nullptr));
        ASSERT_EQ(capture.Lines().size(), 1u);
        EXPECT_EQ(capture.Lines()[0], c.expected) << c.time;
    }
}

TEST_F(CrvLoggerTest, EachOverloadReachesItsLevelAndLabel) {
    Target target;
    Engine::LogCapture capture;
    CrvLogger::Log("Tag", "info");
    CrvLogger::Log("Tag", Point{1, 2});
    CrvLogger::Log("ctx", &target);
    CrvLogger::Log("Tag", "info ctx", &target);
    CrvLogger::Log(Point{3, 4}, &target);
    CrvLogger::Log("Tag", 42, &target);
    CrvLogger::LogWarning("warn");
    CrvLogger::LogWarning("Tag", "warn");
    CrvLogger::LogWarning("warn ctx", &target);
    CrvLogger::LogWarning("Tag", "warn ctx", &target);
    CrvLogger::LogError("err");
    CrvLogger::LogError("Tag", "err");
    CrvLogger::LogError("err ctx", &target);

    EXPECT_EQ(capture.Count(Engine::LogLevel::Info), 6);
    EXPECT_EQ(capture.Count(Engine::LogLevel::Warning), 4);
    EXPECT_EQ(capture.Count(Engine::LogLevel::Error), 3);
    // Labels are padded to five characters so the colons line up. The context object leaves no
    // trace in the text; it just selects the overload.
    EXPECT_EQ(Flushed(),
              "Log  :005.50: [Tag]info\n"
              "Log  :005.50: [Tag](1,2)\n"
              "Log  :005.50: ctx\n"
              "Log  :005.50: [Tag]info ctx\n"
              "Log  :005.50: (3,4)\n"
              "Log  :005.50: [Tag]42\n"
              "Warn :005.50: warn\n"
              "Warn :005.50: [Tag]warn\n"
              "Warn :005.50: warn ctx\n"
              "Warn :005.50: [Tag]warn ctx\n"
              "Error:005.50: err\n"
              "Error:005.50: [Tag]err\n"
              "Error:005.50: err ctx\n");
}

TEST_F(CrvLoggerTest, UntaggedContextFreeLogIsSilent) {
    Engine::LogCapture capture;
    CrvLogger::Log("nothing");
    CrvLogger::Log(Point{1, 2});
    CrvLogger::Log(7);
    // These calls must stay out of the engine log as well as the history, hence the separate check
    // of the file below.
    EXPECT_TRUE(capture.Lines().empty());
    CrvLogger::FlushLogs("out.log");
    EXPECT_FALSE(std::filesystem::exists(data.Path() / "out.log"));  // empty history: no file at all
}

TEST_F(CrvLoggerTest, FlushAppendsOnceAndEmptiesHistory) {
    Testing::WriteBytes(data.Path() / "out.log", "earlier\n");
    CrvLogger::Log("A", "one");
    // The time is taken when an entry is logged, not when it is flushed: the first entry keeps
    // 005.50 although the flush happens at 6.0.
    now = 6.0f;
    CrvLogger::LogError("B", "two");
    CrvLogger::FlushLogs("out.log");
    CrvLogger::FlushLogs("out.log");  // nothing left: unchanged
    EXPECT_EQ(ReadBytes(data.Path() / "out.log"), "earlier\nLog  :005.50: [A]one\nError:006.00: [B]two\n");
    CrvLogger::LogWarning("third");
    EXPECT_EQ(Flushed(), "earlier\nLog  :005.50: [A]one\nError:006.00: [B]two\nWarn :006.00: third\n");
}

TEST_F(CrvLoggerTest, FailedFlushKeepsHistory) {
    std::filesystem::create_directory(data.Path() / "blocked.log");  // a folder cannot be appended to
    CrvLogger::Log("A", "kept");
    EXPECT_THROW(CrvLogger::FlushLogs("blocked.log"), std::system_error);
    // The history may be emptied only after a successful write; otherwise this second flush, to a
    // usable file, would find nothing.
    EXPECT_EQ(Flushed(), "Log  :005.50: [A]kept\n");
}

TEST_F(CrvLoggerTest, HistoryKeepsTheNewestEntriesOnly) {
    Engine::LogCapture capture;
    // Ten entries beyond the limit push out numbers 0 to 9, so number 10 must open the file.
    const size_t total = CrvLogger::kMaxHistory + 10;
    for (size_t i = 0; i < total; ++i) CrvLogger::Log("N", std::to_string(i));
    EXPECT_EQ(capture.Lines().size(), total);  // the engine log still gets every line
    EXPECT_EQ(CrvLogger::HistorySize(), CrvLogger::kMaxHistory);
    const std::string text = Flushed();
    // Searching backwards from position 0 can match just at the start, which makes this a prefix
    // test.
    EXPECT_EQ(text.rfind("Log  :005.50: [N]10\n", 0), 0u);  // the ten oldest went
    EXPECT_NE(text.find("[N]" + std::to_string(total - 1) + "\n"), std::string::npos);
    EXPECT_EQ(CrvLogger::HistorySize(), 0u);
}

}  // namespace
}  // namespace Corvane::Common
