// Writes a save with one value of every kind into the folder given on the command line, for the independent
// reader (read_save.py) to check.
#include <cstdio>
#include <nlohmann/json.hpp>

#include "common/storage/PersistentStorage.h"
#include "engine/core/Paths.h"

namespace {
struct ChestProgress {
    // Spelled out by hand, so it doesn't follow the struct, which really sits in an unnamed
    // namespace; renaming or moving the type leaves this text unchanged.
    static constexpr std::string_view RecordTypeName = "Corvane::Tests::ChestProgress";
    std::string name;
    int stars = 0;
};
// Has to stay in the struct's own namespace, where argument-dependent lookup finds the generated
// functions. The member names become the JSON keys.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ChestProgress, name, stars)
}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s DATA_DIR\n", argv[0]);
        return 2;
    }
    using namespace Corvane::Common;
    Engine::Paths::SetDataDir(argv[1]);
    PersistentStorage store;
    store.SetInt("currentLevel", 7);
    store.SetInt("currency", -5);
    store.SetBool("soundsEnabled", true);
    store.SetBool("levelMapOpened", false);
    // Mixes two-, three- and four-byte UTF-8 sequences with quotes, a backslash and control
    // characters, which JSON text must escape.
    store.SetString("equippedSkin", "caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80 \"q\" \\ \n\t\x01\x7f");
    store.SetStringList("ownedSkins",
                        std::make_shared<StringList>(StringList{"default", "gold", "\xc3\xa9"}));
    // This is 2^53 + 1, which a double cannot hold: a reader going through one would get
    // 9007199254740992.
    store.SetLong("crv.leaderboard.best", 9007199254740993LL);
    store.SetDate("crv.common.lastIdleCoinsTime", MinDate + Ticks(638400000000000000LL));
    // 0.1f is inexact, widening to about 0.100000001490116, while 3.0f is exact and has no
    // fractional part.
    store.SetFloat("tenth", 0.1f);
    store.SetFloat("whole", 3.0f);
    store.SetObject("chest", std::make_shared<ChestProgress>(ChestProgress{"silver \xc3\xa9", 2}));
    store.Save();
    return 0;
}
