// Every input that once found a fault in a reader (tests/fixtures/robustness/<reader>/), replayed through the
// same reader function the fuzz targets of fuzz/ call: none may throw or crash (the sanitizer build runs it).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "engine/core/Log.h"
#include "engine/data/Files.h"
#include "fuzz/FuzzReaders.h"
#include "game/common/TempDataDir.h"

namespace {

namespace fs = std::filesystem;

fs::path FindingsFolder() { return fs::path(BB_SOURCE_ASSETS).parent_path() / "tests" / "fixtures" / "robustness"; }

TEST(FuzzFindingsTest, EveryKeptInputGoesThroughItsReaderWithoutAnEscapingError) {
    std::vector<fs::path> folders;
    for (const fs::directory_entry& entry : fs::directory_iterator(FindingsFolder())) folders.push_back(entry.path());
    std::sort(folders.begin(), folders.end());
    ASSERT_GE(folders.size(), 8u);
    int replayed = 0;
    for (const fs::path& folder : folders) {
        const std::string target = folder.filename().string();
        SCOPED_TRACE(target);
        const auto read = Fuzz::ReaderFor(target);
        ASSERT_NE(read, nullptr) << "no reader for the fixture folder " << target;
        for (const fs::directory_entry& file : fs::directory_iterator(folder)) {
            SCOPED_TRACE(file.path().filename().string());
            Corvane::Common::Testing::TempDataDir data;
            Engine::LogCapture quiet(false);
            EXPECT_NO_THROW(read(Engine::ReadFile(file.path()).value()));
            ++replayed;
        }
    }
    EXPECT_GE(replayed, 20);
}

}  // namespace
