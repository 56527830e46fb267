/*
 * Turns the program's arguments into a CommandLine, or into one error message. Parse walks the
 * list once, and two local helpers fetch and check the value that follows an option. Rules that
 * involve several options wait until the walk is over, so the order in which options are typed
 * does not affect them. The first mistake ends the parse, and the partly filled result is dropped.
 */
#include "boot/CommandLine.h"

#include <charconv>
#include <limits>

#include "common/localization/LocalizationManager.h"
#include "progression/SaveManager.h"

namespace Corvane {
namespace {
// Accepts the text only if the number uses up all of it: "12" passes, while "12x", "", " 12" and
// "+12" fail. A number too large for T fails as well, through the error code.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}
}  // namespace

// The adjacent literals form one string with static storage, so the caller has nothing to free.
// Each option listed here has its own test in Parse, so a change to one belongs in the other too.
const char* CommandLine::Usage() {
    return "Usage:\n"
           "  bastion-blast                       play in a window\n"
           "  bastion-blast --headless --autoplay --levels N [--seed S] [--data-dir DIR]\n"
           "                                      a bot plays N levels; one JSON line per level\n"
           "  bastion-blast --screenshot out.png [--level N] [--frames N] [--shots K] [--stats]\n"
           "                                      render offscreen and write a PNG (with --shots, after the\n"
           "                                      bot has fired K shots, or on the level's end screen if it\n"
           "                                      ends first, and N more frames, default 45)\n"
           "  bastion-blast --headless [--scene PATH] [--frames N]\n"
           "                                      run without window (a single scene when given)\n"
           "  bastion-blast --help                this text\n"
           "\n"
           "Options:\n"
           "  --data-dir DIR   player data folder (default $XDG_DATA_HOME/bastion-blast)\n"
           "  --seed S         random seed, for repeatable runs\n"
           "  --frames N       stop after N frames\n"
           "  --config NAME    play the A/B configuration NAME this run (e.g. frenzy, incremental)\n"
           "  --language CODE  show this run in a language (JA, KO, ZHS, ZHT, RU, PL, DE, FR, ES, PTBR, IT,\n"
           "                   en_US, or a tag such as pt-BR); the stored choice is kept\n"
           "  --ads POLICY     ads answer at once: fill (always), nofill (never) or seeded (by --seed)\n"
           "  --bot SKILL      with --autoplay: perfect, good or casual (a person's timing and tap errors);\n"
           "                   without it the bot is the repeatable machine player\n"
           "  --level N        with --autoplay: start at level N (one level with one seed: --levels 1 --level N\n"
           "                   --seed S --data-dir EMPTY_DIR)\n"
           "  --console LINE   run a developer-console line once the menu shows (repeatable, in order)\n"
           "  --record FILE    write a replay of the run: build, configuration, seed, level, every input\n"
           "  --record-failures DIR  write the replay of a run that fails (a bot that does not finish) to DIR\n"
           "  --replay FILE    play a replay back (in a window, or with --headless); a bot's replay ends with\n"
           "                   the same result lines\n"
           "  --fixed-clock    analytics time stamps count from 1970-01-01 on the run's own clock\n"
           "  --stats          print draw calls, triangles and visible renderers per frame\n"
           "  --size WxH       window or screenshot size in points (e.g. 1080x2520 phone, 1536x2048 tablet)\n";
}

// On failure the result is empty and `error` holds the message; on success `error` is left as the
// caller passed it.
std::optional<CommandLine> CommandLine::Parse(const std::vector<std::string>& args, std::string& error) {
    CommandLine cl;
    bool levelsGiven = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Returns the argument after the current option, or null with `error` set. It captures `i`
        // by reference because taking a value also moves the loop forward.
        auto value = [&](const char* what) -> const std::string* {
            // A following word that starts with two dashes counts as the next option, so "--seed
            // --stats" reports that --seed needs a number. A single dash gets through: in "--level
            // -3" the -3 is taken as the value and then refused by the range check.
            if (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0) {
                error = a + " needs " + what;
                return nullptr;
            }
            // Stepping `i` here keeps the loop from reading the value as an option. The pointer
            // refers into `args`, so it needs no copy while parsing.
            return &args[++i];
        };
        auto integer = [&](int& out, int min, int max = std::numeric_limits<int>::max()) {
            const std::string* v = value("a number");
            if (!v) return false;
            // `out` may already hold an out-of-range number when this fails. That does no harm
            // because each caller then returns without a result.
            if (!ParseNumber(*v, out) || out < min || out > max) {
                error = a + ": '" + *v + "' is not a whole number from " + std::to_string(min) + " to " +
                        std::to_string(max);
                return false;
            }
            return true;
        };
        if (a == "--help" || a == "-h") {
            // Only sets a flag, so the arguments after it are still checked and a later mistake
            // still fails the parse.
            cl.help = true;
        } else if (a == "--headless") {
            cl.headless = true;
        } else if (a == "--autoplay") {
            cl.autoplay = true;
        } else if (a == "--stats") {
            cl.stats = true;
        } else if (a == "--levels") {
            if (!integer(cl.levels, 1)) return std::nullopt;
            // Records that the option was typed, whatever its number, for the --autoplay check
            // after the loop.
            levelsGiven = true;
        } else if (a == "--level") {
            int l = 0;
            if (!integer(l, 1, SaveManager::kMaxLevel)) return std::nullopt;
            cl.level = l;
        } else if (a == "--frames") {
            if (!integer(cl.frames, 0)) return std::nullopt;
        } else if (a == "--shots") {
            if (!integer(cl.shots, 0)) return std::nullopt;
        } else if (a == "--seed") {
            const std::string* v = value("a number");
            // Unsigned, so "-1" is refused by the number parser instead of wrapping to a huge
            // seed.
            unsigned long long s = 0;
            if (!v) return std::nullopt;
            if (!ParseNumber(*v, s)) {
                error = "--seed: '" + *v + "' is not a whole number";
                return std::nullopt;
            }
            cl.seed = s;
        } else if (a == "--data-dir") {
            const std::string* v = value("a folder");
            if (!v) return std::nullopt;
            // An empty argument, such as a quoted shell variable with no content, is present in
            // the list and passes the helper, so it needs its own test.
            if (v->empty()) {
                error = "--data-dir needs a folder, not an empty name";
                return std::nullopt;
            }
            cl.dataDir = *v;
        } else if (a == "--scene") {
            const std::string* v = value("a scene path");
            if (!v) return std::nullopt;
            if (v->empty()) {
                error = "--scene needs a scene path, not an empty name";
                return std::nullopt;
            }
            cl.scene = *v;
        } else if (a == "--config") {
            const std::string* v = value("a configuration name");
            if (!v) return std::nullopt;
            // The name is stored as given; no check against the known configurations happens here.
            cl.config = *v;
        } else if (a == "--ads") {
            const std::string* v = value("fill, nofill or seeded");
            if (!v) return std::nullopt;
            if (*v != "fill" && *v != "nofill" && *v != "seeded") {
                error = "--ads: '" + *v + "' is not fill, nofill or seeded";
                return std::nullopt;
            }
            cl.ads = *v;
        } else if (a == "--size") {
            // A screen shape to lay the interface out for: "1080x2520" (a tall phone), "1536x2048" (a tablet).
            const std::string* v = value("a size such as 1080x1920");
            if (!v) return std::nullopt;
            // Splits at the first 'x': "1080x2520" gives 1080 and 2520. In "1080x25x20" the second
            // part is "25x20", which is not a whole number and is refused.
            const size_t x = v->find('x');
            if (x == std::string::npos || !ParseNumber(v->substr(0, x), cl.width) ||
                !ParseNumber(v->substr(x + 1), cl.height) || cl.width < 64 || cl.height < 64 || cl.width > 8192 ||
                cl.height > 8192) {
                error = "--size: '" + *v + "' is not WIDTHxHEIGHT with both from 64 to 8192";
                return std::nullopt;
            }
        } else if (a == "--language") {
            const std::string* v = value("a language code");
            if (!v) return std::nullopt;
            // Called only as a test; the code is kept as typed, not in its parsed form.
            if (!Common::LocalizationManager::ParseLanguage(*v)) {
                error = "--language: '" + *v + "' is not a language of the game";
                return std::nullopt;
            }
            cl.language = *v;
        } else if (a == "--bot") {
            const std::string* v = value("perfect, good or casual");
            if (!v) return std::nullopt;
            if (*v != "perfect" && *v != "good" && *v != "casual") {
                error = "--bot: '" + *v + "' is not perfect, good or casual";
                return std::nullopt;
            }
            cl.bot = *v;
        } else if (a == "--console") {
            const std::string* v = value("a console line");
            if (!v) return std::nullopt;
            // Appends, so repeated lines are kept in typing order. The other options that take a
            // value overwrite it when repeated, and the last one wins.
            cl.console.push_back(*v);
        } else if (a == "--record" || a == "--replay" || a == "--record-failures") {
            // Three options share this branch, and the assignment below picks the field by name
            // with --record-failures as the fallback. A fourth option added here would land in
            // that field unless it gets its own case.
            const std::string* v = value(a == "--record-failures" ? "a folder" : "a file name");
            if (!v) return std::nullopt;
            if (v->empty()) {
                error = a + " needs a name, not an empty one";
                return std::nullopt;
            }
            (a == "--record" ? cl.record : a == "--replay" ? cl.replay : cl.recordFailures) = *v;
        } else if (a == "--fixed-clock") {
            cl.fixedClock = true;
        } else if (a == "--screenshot") {
            const std::string* v = value("a PNG file name");
            if (!v) return std::nullopt;
            cl.screenshot = *v;
        } else {
            error = "unknown option '" + a + "'";
            return std::nullopt;
        }
    }
    // From here on the checks look at combinations. The first that fails supplies the message, so
    // their order decides which problem is reported when there are several.
    if (levelsGiven && !cl.autoplay) {
        error = "--levels is the number of levels the bot plays; it needs --autoplay";
        return std::nullopt;
    }
    // Zero frames is refused only together with a screenshot; on its own, --frames 0 passes.
    if (!cl.screenshot.empty() && cl.frames == 0) {
        error = "--screenshot needs at least one frame to draw; --frames 0 draws none";
        return std::nullopt;
    }
    // An empty field stands for "not given", because the option accepts just three words and none
    // is empty.
    if (!cl.bot.empty() && !cl.autoplay) {
        error = "--bot chooses how the bot plays; it needs --autoplay";
        return std::nullopt;
    }
    // --headless is not in this list, so a replay can run with or without a window.
    if (!cl.replay.empty() && (!cl.record.empty() || !cl.recordFailures.empty() || !cl.console.empty() || cl.autoplay)) {
        error = "--replay plays a recorded run as it was; it takes no --record, --record-failures, --console or --autoplay";
        return std::nullopt;
    }
    // Together with the --screenshot check below, this rules out --autoplay with --screenshot:
    // without --headless the pair fails here, and with it there.
    if (cl.autoplay && !cl.headless) {
        error = "--autoplay needs --headless";
        return std::nullopt;
    }
    // The option accepts 0 and above, so a negative count means it was not given, while an
    // explicit --shots 0 still requires a screenshot.
    if (cl.shots >= 0 && cl.screenshot.empty()) {
        error = "--shots is the number of shots the bot fires before a screenshot; it needs --screenshot";
        return std::nullopt;
    }
    if (!cl.screenshot.empty() && cl.headless) {
        error = "--screenshot renders offscreen; it cannot be combined with --headless";
        return std::nullopt;
    }
    return cl;
}

}  // namespace Corvane
