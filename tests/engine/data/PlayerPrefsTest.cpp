// Player settings from damaged files: every one falls back to defaults (with a warning naming the file when
// the file is unreadable), and a value the game stores is written whatever its bytes.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/data/PlayerPrefs.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

class PlayerPrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "bb-prefs-XXXXXX").string();
        _folder = ::mkdtemp(pattern.data());
        Paths::SetDataDir(_folder);
        PlayerPrefs::Reload();
    }
    void TearDown() override {
        PlayerPrefs::Reload();
        fs::remove_all(_folder);
    }
    void UseFixture(const std::string& name) const {
        fs::copy_file(fs::path(BB_SOURCE_ASSETS).parent_path() / "tests/fixtures/robustness/settings" / name,
                      _folder / "playerprefs.json", fs::copy_options::overwrite_existing);
        PlayerPrefs::Reload();
    }
    fs::path _folder;
};

TEST_F(PlayerPrefsTest, DamagedFilesGiveDefaults) {
    struct Case {
        const char* fixture;
        bool unreadable;  // the whole file is refused, with a warning naming it
    };
    for (const Case& c : {Case{"number-out-of-range.json", true}, Case{"nested-20000-deep.json", true},
                          Case{"wrong-types.json", false}}) {
        SCOPED_TRACE(c.fixture);
        LogCapture capture;
        UseFixture(c.fixture);
        EXPECT_EQ(PlayerPrefs::GetString("ArmsName", "none"), "none");
        EXPECT_EQ(PlayerPrefs::GetFloat("volume", 0.25f), 0.25f);
        EXPECT_EQ(PlayerPrefs::GetInt("level", 7), 7);                      // an integer too large for an int
        EXPECT_EQ(PlayerPrefs::GetFloat("Ombrix_MenuRVChest", 2.0f), 2.0f);  // a number too large for a float
        EXPECT_EQ(capture.Contains("playerprefs.json"), c.unreadable);
        EXPECT_EQ(capture.Count(LogLevel::Warning), c.unreadable ? 1 : 0);
    }
}

TEST_F(PlayerPrefsTest, ATextThatIsNotUtf8IsStillSaved) {
    PlayerPrefs::SetString("ArmsName", "Sir \xff\xfe");
    EXPECT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetString("ArmsName"), "Sir \xef\xbf\xbd\xef\xbf\xbd");  // each bad byte as U+FFFD
}

}  // namespace
}  // namespace Engine
