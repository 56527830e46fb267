#include <gtest/gtest.h>

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <random>
#include <thread>

#include "TestRecords.h"
#include "common/storage/PersistentStorage.h"

namespace Corvane::Common {
namespace {

using namespace Testing;

constexpr int PayloadSize = 400;

// Saves numbered generations forever; before starting save n it reports n on `out`.
[[noreturn]] void SaveForever(int out) {
    PersistentStorage store;
    int generation = store.GetInt("generation");
    auto payload = std::make_shared<StringList>();
    store.SetStringList("payload", payload);
    for (;;) {
        ++generation;
        payload->assign(PayloadSize, "generation " + std::to_string(generation));
        store.SetInt("generation", generation);
        if (::write(out, &generation, sizeof generation) != sizeof generation) ::_exit(2);
        store.Save();
    }
}

// The generation the save file holds; fails the test unless the file is one complete save.
int CompleteGeneration(const std::filesystem::path& file) {
    const std::optional<StoredValue> doc = Util::DeserializeAndDecrypt(ReadBytes(file), BB_STORAGE_KEY);
    EXPECT_TRUE(doc.has_value()) << "save file is broken";
    if (!doc) return -1;
    PersistentStorage store;
    const int generation = store.GetInt("generation", -1);
    const auto payload = store.GetStringList("payload");
    EXPECT_NE(payload, nullptr);
    if (payload) {
        EXPECT_EQ(payload->size(), size_t{PayloadSize});
        for (const std::string& line : *payload) EXPECT_EQ(line, "generation " + std::to_string(generation));
    }
    return generation;
}

TEST(SaveCrashTest, KilledMidSaveLeavesThePreviousOrTheNextSave) {
    TempDataDir data;
    const std::filesystem::path file = data.Path() / "localData.dat";
    const std::filesystem::path temp = data.Path() / "localData.dat.tmp";
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> delayUs(0, 8000);

    int fileGeneration = 0;
    int kills = 0;
    int interrupted = 0;  // kills that left a half-written temporary file behind
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(8);
    for (; kills < 150 && std::chrono::steady_clock::now() < deadline; ++kills) {
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);  // never outlive a failed test
            ::close(fds[0]);
            SaveForever(fds[1]);
        }
        ::close(fds[1]);
        // Kill at a random moment after the first save began, so every kill lands inside the save loop.
        int started = fileGeneration;  // the last generation whose save had begun
        ASSERT_EQ(::read(fds[0], &started, sizeof started), ssize_t{sizeof started});
        std::this_thread::sleep_for(std::chrono::microseconds(delayUs(rng)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saver stopped on its own";
        for (int n; ::read(fds[0], &n, sizeof n) == sizeof n;) started = n;
        ::close(fds[0]);
        interrupted += std::filesystem::exists(temp);
        std::filesystem::remove(temp);  // so the next round counts only its own leftovers

        if (!std::filesystem::exists(file)) {
            ASSERT_EQ(fileGeneration, 0) << "a save file disappeared";
            ASSERT_LE(started, 1);
            continue;
        }
        const int generation = CompleteGeneration(file);
        ASSERT_TRUE(generation == started || generation == started - 1)
            << "file holds generation " << generation << ", last save started was " << started;
        ASSERT_GE(generation, fileGeneration);
        fileGeneration = generation;
    }
    EXPECT_FALSE(std::filesystem::exists(data.Path() / "localData.dat.bad"));
    EXPECT_GT(interrupted, 0) << "no kill landed inside a save";
    std::printf("%d kills, %d of them mid-save, %d complete saves\n", kills, interrupted, fileGeneration);
}

}  // namespace
}  // namespace Corvane::Common
