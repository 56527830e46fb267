/*
 * Turns a recorded run into a JSON text and back. ToText wraps the body built by ReplayBody with a
 * format name, a layout version and a checksum; FromText checks those three in turn before it
 * reads any field, then rebuilds the same structure. Player data travels as hexadecimal and floats
 * as their bit patterns, so both come back exactly as they were. Save and Load add the file
 * access, and ConfigDigest gives the fingerprint by which a replay recognises its configuration.
 */
#include "devtools/ReplayFile.h"

#include <xxhash.h>

#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <exception>

#include "BuildVersion.h"
#include "engine/data/Files.h"
#include "engine/data/JsonReader.h"
#include "engine/data/Reflection.h"
#include "game/config/GameConfig.h"

namespace Corvane {

namespace {

// Pads with zeros to 16 digits, so equal values give equal text; the 17th character of the buffer
// is the terminator.
std::string ReplayHex64(uint64_t value) {
    char buffer[17];
    std::snprintf(buffer, sizeof buffer, "%016llx", static_cast<unsigned long long>(value));
    return buffer;
}

// The hash seed stays 0 because the result is stored in files: another seed would make existing
// checksums and configuration digests mismatch.
std::string ReplayDigestOf(const std::string& text) { return ReplayHex64(XXH64(text.data(), text.size(), 0)); }

// Writes two digits per byte, high half first, since data files may hold bytes that are not valid
// text in JSON. Byte 175 becomes "af".
std::string ReplayToHex(const std::string& bytes) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    // Reading as unsigned char keeps bytes from 128 up positive; a negative value would index
    // outside the digits.
    for (unsigned char c : bytes) {
        out.push_back(digits[c >> 4]);
        out.push_back(digits[c & 15]);
    }
    return out;
}

// Reverses ReplayToHex and accepts only its lowercase digits. An odd length or a foreign character
// returns false, and `out` may then hold the bytes decoded so far. "af" gives 10 * 16 + 15 = 175.
bool ReplayFromHex(const std::string& hex, std::string& out) {
    if (hex.size() % 2) return false;
    auto nibble = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        return -1;
    };
    out.clear();
    for (size_t i = 0; i < hex.size(); i += 2) {
        const int hi = nibble(hex[i]), lo = nibble(hex[i + 1]);
        if (hi < 0 || lo < 0) return false;
        out.push_back(static_cast<char>(hi * 16 + lo));
    }
    return true;
}

/// A float's exact bits, so frame lengths read back identical.
std::string ReplayFloatBits(float value) {
    uint32_t bits = 0;
    static_assert(sizeof bits == sizeof value);
    std::memcpy(&bits, &value, sizeof bits);
    char buffer[9];
    std::snprintf(buffer, sizeof buffer, "%08x", bits);
    return buffer;
}

// Reverses ReplayFloatBits, so "3f800000" gives 1.0. Malformed text throws, which FromText reports
// as damage.
float ReplayFloatFromBits(const std::string& text) {
    // Checked before the conversion because stoul would also take leading spaces, a sign or a 0x
    // prefix.
    if (text.size() != 8 || text.find_first_not_of("0123456789abcdef") != std::string::npos)
        throw std::runtime_error("'" + text + "' is not 8 hexadecimal digits");
    const uint32_t bits = static_cast<uint32_t>(std::stoul(text, nullptr, 16));
    float value = 0.0f;
    std::memcpy(&value, &bits, sizeof bits);
    return value;
}

// Builds the part of the file that the checksum covers. FromText reads the same keys and array
// positions, so a change here needs the same change there and a new layout version.
Engine::Json ReplayBody(const ReplayFile& f) {
    Engine::Json run = Engine::Json::object();
    run["autoplay"] = f.run.autoplay;
    run["levels"] = f.run.levels;
    // An unset seed or level is written as null, which keeps it apart from a real 0.
    run["seed"] = f.run.seed ? Engine::Json(*f.run.seed) : Engine::Json();
    run["level"] = f.run.level ? Engine::Json(*f.run.level) : Engine::Json();
    run["config"] = f.run.config;
    run["ads"] = f.run.ads;
    run["language"] = f.run.language;
    run["bot"] = f.run.bot;
    run["fixedClock"] = f.run.fixedClock;
    run["frames"] = f.run.frames;
    Engine::Json data = Engine::Json::object();
    for (const auto& [name, bytes] : f.dataFiles) data[name] = ReplayToHex(bytes);
    Engine::Json lengths = Engine::Json::array();
    for (const Engine::RecordedFrameLength& l : f.input.frameLengths)
        lengths.push_back(Engine::Json::array({l.firstFrame, ReplayFloatBits(l.seconds)}));
    Engine::Json events = Engine::Json::array();
    for (const Engine::RecordedInput& r : f.input.events) {
        // The order is frame, kind, id, x, y. Text follows as a sixth element only when there is
        // some, and the reader tells by the array's size.
        Engine::Json e = Engine::Json::array({r.frame, Engine::InputRecording::KindName(r.event.kind), r.event.id,
                                              ReplayFloatBits(r.event.position.x), ReplayFloatBits(r.event.position.y)});
        if (!r.event.text.empty()) e.push_back(r.event.text);
        events.push_back(std::move(e));
    }
    Engine::Json console = Engine::Json::array();
    for (const auto& [frame, line] : f.console) console.push_back(Engine::Json::array({frame, line}));
    Engine::Json body = Engine::Json::object();
    body["build"] = f.build;
    body["configuration"] = Engine::Json{{"name", f.configName}, {"digest", f.configDigest}};
    body["run"] = std::move(run);
    body["data"] = std::move(data);
    body["frames"] = f.input.frames;
    body["frameLengths"] = std::move(lengths);
    body["inputs"] = std::move(events);
    body["console"] = std::move(console);
    return body;
}

}  // namespace

std::string ReplayFile::BuildVersion() { return BB_BUILD_VERSION; }

std::string ReplayFile::ConfigDigest(const GameConfig& config) {
    const Engine::TypeInfo* info = Engine::Reflection::Of<GameConfig>();
    // Only fields known to reflection enter the digest, so a field that is not registered can
    // change without the digest noticing. Without type information the digest is empty.
    return info ? ReplayDigestOf(info->WriteFields(&config).dump()) : std::string();
}

// The player-data files a recording carries; DevToolsSession reads them by these names when
// recording and writes them back under the same names for a replay.
const std::vector<std::string>& ReplayFile::DataFileNames() {
    static const std::vector<std::string> names = {"localData.dat", "playerprefs.json", "unbiasedTime.json",
                                                   "remote_config.json"};
    return names;
}

std::string ReplayFile::ToText() const {
    const Engine::Json body = ReplayBody(*this);
    Engine::Json file = Engine::Json::object();
    file["format"] = kFormat;
    file["formatVersion"] = kFormatVersion;
    // FromText parses the body and dumps it again to compare, so the body must give the same text
    // after a round trip. Keeping floats as strings helps here.
    file["checksum"] = ReplayDigestOf(body.dump());
    file["body"] = body;
    return file.dump() + "\n";
}

std::optional<ReplayFile> ReplayFile::FromText(const std::string& text, std::string& error) {
    Engine::Json file;
    try {
        file = Engine::ParseJson(text, "replay");
    } catch (const std::exception& e) {
        error = std::string("the file is damaged: ") + e.what();
        return std::nullopt;
    }
    // The object test comes first, so the lookup by key runs only on an object. A missing key
    // yields null, which does not match the format name.
    if (!file.is_object() || file.value("format", Engine::Json()) != kFormat) {
        error = "not a replay file (no \"format\": \"" + std::string(kFormat) + "\")";
        return std::nullopt;
    }
    // Tested before the checksum, so a file of another layout is reported as such and not as
    // damaged.
    if (file.value("formatVersion", Engine::Json()) != kFormatVersion) {
        error = "replay layout " + file.value("formatVersion", Engine::Json()).dump() + " is not the layout this build reads (" +
                std::to_string(kFormatVersion) + ")";
        return std::nullopt;
    }
    const auto body = file.find("body");
    const auto checksum = file.find("checksum");
    if (body == file.end() || checksum == file.end() || !checksum->is_string() ||
        checksum->get<std::string>() != ReplayDigestOf(body->dump())) {
        error = "the file is damaged: its checksum does not match its content";
        return std::nullopt;
    }
    ReplayFile f;
    // Follows the section being read, so the handler below can name the place where a missing key,
    // a wrong type or a bad value was met.
    std::string where = "body";
    try {
        const Engine::Json& b = *body;
        where = "build";
        f.build = b.at("build").get<std::string>();
        where = "configuration";
        f.configName = b.at("configuration").at("name").get<std::string>();
        f.configDigest = b.at("configuration").at("digest").get<std::string>();
        where = "run";
        const Engine::Json& run = b.at("run");
        f.run.autoplay = run.at("autoplay").get<bool>();
        f.run.levels = run.at("levels").get<int>();
        if (!run.at("seed").is_null()) f.run.seed = run.at("seed").get<uint64_t>();
        if (!run.at("level").is_null()) f.run.level = run.at("level").get<int>();
        f.run.config = run.at("config").get<std::string>();
        f.run.ads = run.at("ads").get<std::string>();
        f.run.language = run.at("language").get<std::string>();
        f.run.bot = run.at("bot").get<std::string>();
        f.run.fixedClock = run.at("fixedClock").get<bool>();
        f.run.frames = run.at("frames").get<int>();
        where = "data";
        for (const auto& [name, hex] : b.at("data").items()) {
            std::string bytes;
            if (!ReplayFromHex(hex.get<std::string>(), bytes)) throw std::runtime_error("'" + name + "' is not hexadecimal");
            f.dataFiles[name] = std::move(bytes);
        }
        where = "frames";
        // Must be read before the inputs, whose frames are checked against this count.
        f.input.frames = b.at("frames").get<int>();
        where = "frameLengths";
        for (const Engine::Json& l : b.at("frameLengths"))
            f.input.frameLengths.push_back({l.at(0).get<int>(), ReplayFloatFromBits(l.at(1).get<std::string>())});
        where = "inputs";
        for (const Engine::Json& e : b.at("inputs")) {
            Engine::RecordedInput r;
            r.frame = e.at(0).get<int>();
            if (!Engine::InputRecording::KindFromName(e.at(1).get<std::string>(), r.event.kind))
                throw std::runtime_error("unknown input kind " + e.at(1).dump());
            r.event.id = e.at(2).get<int>();
            r.event.position = {ReplayFloatFromBits(e.at(3).get<std::string>()), ReplayFloatFromBits(e.at(4).get<std::string>())};
            if (e.size() > 5) r.event.text = e.at(5).get<std::string>();
            // Frames must lie within the recording and never go back; several inputs may share a
            // frame. With 100 frames, 99 is accepted and 100 is refused; after an input at 40,
            // another at 40 passes and one at 39 does not.
            if (r.frame < 0 || r.frame >= f.input.frames || (!f.input.events.empty() && r.frame < f.input.events.back().frame))
                throw std::runtime_error("input frame " + std::to_string(r.frame) + " is out of order");
            f.input.events.push_back(std::move(r));
        }
        where = "console";
        for (const Engine::Json& c : b.at("console")) f.console.emplace_back(c.at(0).get<int>(), c.at(1).get<std::string>());
    } catch (const std::exception& e) {
        error = "the file is damaged at \"" + where + "\": " + e.what();
        // The partly filled result is dropped, so a caller gets a complete replay or none.
        return std::nullopt;
    }
    return f;
}

bool ReplayFile::Save(const std::filesystem::path& path, std::string& error) const {
    return Engine::WriteFileAtomic(path, ToText(), &error);
}

std::optional<ReplayFile> ReplayFile::Load(const std::filesystem::path& path, std::string& error) {
    const std::optional<std::string> text = Engine::ReadFile(path);
    if (!text) {
        error = "cannot read replay " + path.string();
        return std::nullopt;
    }
    std::optional<ReplayFile> f = FromText(*text, error);
    // Puts the path in front of the reason, since FromText sees only the text and cannot name the
    // file.
    if (!f) error = "replay " + path.string() + ": " + error;
    return f;
}

}  // namespace Corvane
