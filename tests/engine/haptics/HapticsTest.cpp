/*
 * Checks that a haptics service passes requests to its backend, reports whether each one played
 * and keeps a bounded record of them. One table of calls drives both the supported and the
 * unsupported case, so record i is compared with table row i. Most tests use a recording backend
 * in place of hardware; the SDL test attaches a virtual controller and captures the motor values
 * sent to it. The last test covers how a world hands out its service.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/World.h"
#include "engine/haptics/Haptics.h"
#include "engine/haptics/RecordingHapticsBackend.h"
#include "engine/haptics/SdlHapticsBackend.h"

using namespace Engine;

namespace {
using Kind = HapticRequest::Kind;

// Every way of asking, with what it should record.
struct Call {
    // A lambda without captures converts to this plain function pointer; the bool it returns is
    // the service's own answer to the request.
    bool (*make)(Haptics&);
    Kind kind;
    HapticType type;
};
// Order matters: the first test reads the device's patterns by row, 0 to 2 for the light, medium
// and heavy impacts and 4 for the plain vibration. Add new rows at the end.
const Call kCalls[] = {
    {[](Haptics& h) { return h.LightImpact(); }, Kind::Haptic, HapticType::LightImpact},
    {[](Haptics& h) { return h.MediumImpact(); }, Kind::Haptic, HapticType::MediumImpact},
    {[](Haptics& h) { return h.HeavyImpact(); }, Kind::Haptic, HapticType::HeavyImpact},
    {[](Haptics& h) { return h.Play(HapticType::Success); }, Kind::Haptic, HapticType::Success},
    {[](Haptics& h) { return h.Vibrate(); }, Kind::Vibration, HapticType::None},
};
}  // namespace

TEST(Haptics, ASupportedDevicePlaysAndRecordsEveryRequest) {
    auto backend = std::make_unique<RecordingHapticsBackend>(true);
    // Taken before the move below, which hands ownership to the service; the reference is good
    // only while the service keeps the backend alive.
    RecordingHapticsBackend& device = *backend;
    Haptics haptics(std::move(backend));
    ASSERT_TRUE(haptics.IsSupported());
    for (const Call& c : kCalls) EXPECT_TRUE(c.make(haptics));
    EXPECT_FALSE(haptics.Play(HapticType::None)) << "None plays nothing";

    // The five table calls and the None request make 6 records, while the device played only 5: a
    // refused request is recorded too.
    ASSERT_EQ(haptics.Requests().size(), std::size(kCalls) + 1);
    for (size_t i = 0; i < std::size(kCalls); ++i) {
        const HapticRequest& r = haptics.Requests()[i];
        EXPECT_EQ(r.kind, kCalls[i].kind) << i;
        EXPECT_EQ(r.type, kCalls[i].type) << i;
        EXPECT_TRUE(r.played) << i;
    }
    EXPECT_FALSE(haptics.Requests().back().played);
    ASSERT_EQ(device.Played().size(), std::size(kCalls));
    // Heavier impacts drive the heavy motor harder and longer.
    const RumblePattern& light = device.Played()[0];
    const RumblePattern& medium = device.Played()[1];
    const RumblePattern& heavy = device.Played()[2];
    EXPECT_LT(light.lowFrequency, medium.lowFrequency);
    EXPECT_LT(medium.lowFrequency, heavy.lowFrequency);
    EXPECT_LT(light.milliseconds, heavy.milliseconds);
    EXPECT_EQ(device.Played()[4].milliseconds, VibrationPattern().milliseconds);
}

TEST(Haptics, UnsupportedDevicesReportFalseButKeepTheRecord) {
    std::vector<std::unique_ptr<Haptics>> devices;
    devices.push_back(std::make_unique<Haptics>());  // no backend
    devices.push_back(Haptics::ForPlatform(true));   // a headless run
    devices.push_back(
        std::make_unique<Haptics>(std::make_unique<RecordingHapticsBackend>(false)));  // no haptics
    for (auto& h : devices) {
        EXPECT_FALSE(h->IsSupported());
        for (const Call& c : kCalls) EXPECT_FALSE(c.make(*h));
        // An ASSERT, since the loop below indexes the record and must not run past its end.
        ASSERT_EQ(h->Requests().size(), std::size(kCalls));
        for (size_t i = 0; i < std::size(kCalls); ++i) {
            EXPECT_EQ(h->Requests()[i].type, kCalls[i].type);
            EXPECT_FALSE(h->Requests()[i].played);
        }
    }
}

TEST(Haptics, TheRecordKeepsTheMostRecentRequests) {
    Haptics haptics(std::make_unique<RecordingHapticsBackend>(true));
    // Goes 44 past the limit, so requests 0 to 43 must drop out and 44 becomes the oldest one
    // kept. The last index is the limit + 43, which is odd only while the limit is even.
    const int total = static_cast<int>(Haptics::kRecordLimit) + 44;
    for (int i = 0; i < total; ++i) haptics.Play(i % 2 ? HapticType::LightImpact : HapticType::HeavyImpact);
    // The count includes the dropped requests, so here it is 44 more than the record holds.
    EXPECT_EQ(haptics.RequestCount(), static_cast<uint64_t>(total));
    ASSERT_EQ(haptics.Requests().size(), Haptics::kRecordLimit);
    EXPECT_EQ(haptics.Requests().front().type, HapticType::HeavyImpact);  // request 44 (even)
    EXPECT_EQ(haptics.Requests().back().type, HapticType::LightImpact);   // the last (odd)
    haptics.ClearRequests();
    EXPECT_TRUE(haptics.Requests().empty());
    EXPECT_EQ(haptics.RequestCount(), 0u);
}

TEST(Haptics, SdlRumblesAGameControllerAndIsUnsupportedWithoutOne) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
    if (SDL_NumJoysticks() == 0 && SDL_NumHaptics() <= 0) {  // a machine without pads (CI)
        Haptics haptics(std::make_unique<SdlHapticsBackend>());
        EXPECT_FALSE(haptics.IsSupported());
        EXPECT_FALSE(haptics.HeavyImpact());
    }

    // Static because SDL takes a C function pointer: the callback cannot capture, but it can name
    // a static local. Clearing it lets the test run again in the same process.
    static std::vector<std::pair<int, int>> rumbles;
    rumbles.clear();
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.name = "Test Pad";
    // Returning 0 tells SDL that the rumble succeeded.
    desc.Rumble = [](void*, Uint16 low, Uint16 high) {
        rumbles.emplace_back(low, high);
        return 0;
    };
    const int index = SDL_JoystickAttachVirtualEx(&desc);
    ASSERT_GE(index, 0) << SDL_GetError();
    {
        // This scope destroys the service and its backend before the pad is detached and the
        // subsystem is shut down.
        Haptics haptics(std::make_unique<SdlHapticsBackend>());
        ASSERT_TRUE(haptics.IsSupported()) << haptics.Backend()->Name();
        EXPECT_NE(haptics.Backend()->Name().find("Test Pad"), std::string::npos);
        EXPECT_TRUE(haptics.HeavyImpact());
        EXPECT_TRUE(haptics.LightImpact());
        ASSERT_EQ(rumbles.size(), 2u);
        const RumblePattern heavy = PatternFor(HapticType::HeavyImpact);
        // Strengths from 0 to 1 map to 16 bits, and adding 0.5 rounds to nearest: a strength of
        // 0.5 gives 32767.5 + 0.5 = 32768.
        EXPECT_EQ(rumbles[0].first, static_cast<int>(heavy.lowFrequency * 65535 + 0.5f));
        EXPECT_EQ(rumbles[0].second, static_cast<int>(heavy.highFrequency * 65535 + 0.5f));
        EXPECT_LT(rumbles[1].first, rumbles[0].first);
    }
    SDL_JoystickDetachVirtual(index);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

namespace {

TEST(Haptics, EachWorldHasOneServiceAndAWorldWithoutOneGetsAnUnsupportedOne) {
    World plain;
    // A world without a service gets one on the first request; the second request must return that
    // same object.
    Haptics& made = Haptics::Of(plain);
    EXPECT_FALSE(made.IsSupported());
    EXPECT_EQ(&Haptics::Of(plain), &made);

    World withDevice;
    auto device = std::make_unique<Haptics>(std::make_unique<RecordingHapticsBackend>(true));
    // Keeps the address for the comparison below, since the pointer itself is moved into the world
    // on the next line.
    Haptics* added = device.get();
    withDevice.AddSystem(std::move(device), typeid(Haptics));
    EXPECT_EQ(&Haptics::Of(withDevice), added);
    EXPECT_TRUE(Haptics::Of(withDevice).MediumImpact());
}

}  // namespace
