/*
 * Tests the recording of input to a text file and its playback. The first test writes a file with
 * InputRecorder and compares what the loader returns, the second feeds the parser damaged texts,
 * and the last records a live session and replays it into a new InputSystem. Values are compared
 * by their bits, because a replay must bring back exactly the same state.
 */
#include "platform/input/InputReplay.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <bit>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "platform/input/InputTestSupport.h"

namespace platform::testing {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

// The process id keeps test processes that run side by side from writing to the same file.
fs::path TempFile(const std::string& name) {
    return fs::path(::testing::TempDir()) / ("qitian-replay-" + std::to_string(::getpid()) + "-" + name);
}

// Comparing floats directly would take -0.0 and 0.0 for equal; their bits differ.
std::string Bits(float v) {
    return std::to_string(std::bit_cast<std::uint32_t>(v));
}

TEST(InputReplayTest, WhatIsRecordedReadsBackBitForBit) {
    const fs::path file = TempFile("roundtrip.txt");
    // Values a decimal would not bring back exactly: a tenth, a negative zero, a subnormal.
    const float odd[] = {0.1f, -0.0f, std::numeric_limits<float>::denorm_min(), -0.7071068f};
    {
        // The block ends the recorder's life before the file is read back.
        InputRecorder recorder;
        std::string error;
        ASSERT_TRUE(recorder.Open(file.string(), {{"seed", "7"}, {"battle", "guangzhi"}}, error)) << error;
        recorder.AddDevice(0, 1, DeviceLayout::Keyboard, false, "Keyboard");
        // The format has one entry to a line, so a newline in a name would split it. The name
        // comes back with a question mark in its place.
        recorder.AddDevice(1, 4, DeviceLayout::Gamepad, true, "Pad with\na newline");
        // Frame times are given as 1, 2, 3 without a gap; the reader refuses a time that skips a
        // frame.
        recorder.FrameTime(1, 0.1);
        recorder.Write(1, 1, DeviceLayout::Keyboard, GetLayout(DeviceLayout::Keyboard).Find("d"),
                       InputValue::Scalar(1.0f));
        recorder.FrameTime(2, 1.0 / 144.0);
        recorder.Write(2, 4, DeviceLayout::Gamepad, GetLayout(DeviceLayout::Gamepad).Find("leftStick"),
                       InputValue{odd[0], odd[1], 0.0f, 0.0f});
        recorder.Write(2, 4, DeviceLayout::Gamepad, GetLayout(DeviceLayout::Gamepad).Find("leftTrigger"),
                       InputValue::Scalar(odd[2]));
        recorder.FrameTime(3, 0.016);
        recorder.Write(3, 4, DeviceLayout::Gamepad, GetLayout(DeviceLayout::Gamepad).Find("leftStick/x"),
                       InputValue::Scalar(odd[3]));
        recorder.RemoveDevice(3, 4);
        recorder.Pointer({3, 'd', -1, odd[0], 719.5f, 1});
        recorder.Pointer({3, 'u', 2, odd[3], odd[2], 0});
        ASSERT_TRUE(recorder.Finish(3));
    }
    const auto read = LoadInputReplay(file.string());
    ASSERT_TRUE(read.ok()) << read.Message(file.string());
    const InputReplay& r = *read.replay;
    EXPECT_EQ(r.Fact("seed"), "7");
    EXPECT_EQ(r.Fact("battle"), "guangzhi");
    // A fact that was not recorded is an empty optional, not an empty string.
    EXPECT_FALSE(r.Fact("difficulty").has_value());
    EXPECT_EQ(r.endFrame, 3);
    ASSERT_EQ(r.frameTimes.size(), 3u);
    EXPECT_EQ(std::bit_cast<std::uint64_t>(r.frameTimes[1]), std::bit_cast<std::uint64_t>(1.0 / 144.0));
    // Two devices added, four writes and one removal. Frame times and pointers are kept in lists
    // of their own.
    ASSERT_EQ(r.events.size(), 7u);
    EXPECT_EQ(r.events[1].kind, ReplayEvent::Kind::AddDevice);
    EXPECT_EQ(r.events[1].layout, DeviceLayout::Gamepad);
    EXPECT_TRUE(r.events[1].isVirtual);
    EXPECT_EQ(r.events[1].name, "Pad with?a newline");
    // Events keep the order of recording: 0 and 1 are the devices, 2 the key, 3 the stick, 4 the
    // trigger and 5 the stick's x.
    const ReplayEvent& stick = r.events[3];
    EXPECT_EQ(stick.frame, 2);
    EXPECT_EQ(Bits(stick.value.x), Bits(odd[0]));
    EXPECT_EQ(Bits(stick.value.y), Bits(odd[1]));
    EXPECT_EQ(Bits(r.events[4].value.x), Bits(odd[2]));
    EXPECT_EQ(Bits(r.events[5].value.x), Bits(odd[3]));
    EXPECT_EQ(r.events[6].kind, ReplayEvent::Kind::RemoveDevice);
    // The UI's pointers beside the devices: the mouse (-1) and a finger.
    ASSERT_EQ(r.pointers.size(), 2u);
    EXPECT_EQ(r.pointers[0].frame, 3);
    EXPECT_EQ(r.pointers[0].change, 'd');
    EXPECT_EQ(r.pointers[0].pointer, -1);
    EXPECT_EQ(Bits(r.pointers[0].x), Bits(odd[0]));
    EXPECT_EQ(r.pointers[0].y, 719.5f);
    EXPECT_EQ(r.pointers[0].button, 1);
    EXPECT_EQ(r.pointers[1].change, 'u');
    EXPECT_EQ(r.pointers[1].pointer, 2);
    EXPECT_EQ(Bits(r.pointers[1].x), Bits(odd[3]));
    EXPECT_EQ(Bits(r.pointers[1].y), Bits(odd[2]));
}

TEST(InputReplayTest, ADamagedReplayIsRefusedNamingTheLineAndTheFault) {
    const std::string head = "qitian-replay 1\nseed 7\n+ 0 1 Keyboard device Keyboard\n";
    struct Case {
        std::string name, text;
        int line;
        std::string says;
    };
    const Case cases[] = {
        {"empty", "", 0, "empty"},
        {"not a replay", "0.5 <Keyboard>/d down\n", 1, "not a replay"},
        {"another format", "qitian-replay 2\nend 0\n", 1, "format 2"},
        {"cut short", head + "w 5 1 d 1065353216\n", 0, "no 'end' line"},
        {"back in time", head + "w 5 1 d 1065353216\nw 4 1 d 0\nend 5\n", 5, "goes back"},
        {"unknown device", head + "w 5 2 d 0\nend 5\n", 4, "never added"},
        {"unknown control", head + "w 5 1 bigRedButton 0\nend 5\n", 4, "no control"},
        {"value not bits", head + "w 5 1 d 1.0\nend 5\n", 4, "bits of a float"},
        {"too many values", head + "w 5 1 d 0 0\nend 5\n", 4, "takes 1 value"},
        {"frame not a number", head + "w five 1 d 0\nend 5\n", 4, "not a frame"},
        {"zero frame time", head + "t 1 0\nend 1\n", 4, "frame time"},
        {"frame time missing", head + "t 2 4572414629676717179\nend 2\n", 4, "comes after"},
        {"fewer times than frames", head + "t 1 4572414629676717179\nend 2\n", 5, "times of 1 frames"},
        {"header among events", head + "seed 8\nend 0\n", 4, "not a replay line"},
        {"after the end", head + "end 0\nw 1 1 d 0\n", 5, "after its 'end'"},
        {"removed twice", head + "- 1 1\n- 2 1\nend 2\n", 5, "never added"},
        {"pointer change unknown", head + "p 1 x 0 0 0 0\nend 1\n", 4, "'p FRAME d|m|u"},
        {"pointer button unknown", head + "p 1 d 0 0 0 3\nend 1\n", 4, "'p FRAME d|m|u"},
        {"pointer not finite", head + "p 1 m 0 2143289344 0 0\nend 1\n", 4, "'p FRAME d|m|u"},
        {"pointer of another mouse", head + "p 1 m -2 0 0 0\nend 1\n", 4, "'p FRAME d|m|u"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto result = ParseInputReplay(c.text);
        ASSERT_FALSE(result.ok());
        EXPECT_EQ(result.errorLine, c.line) << result.error;
        EXPECT_THAT(result.error, HasSubstr(c.says));
    }
    // A file that cannot be opened is reported through the same result, with the name given to
    // Message() in front.
    EXPECT_THAT(LoadInputReplay(TempFile("absent.txt").string()).Message("absent.txt"),
                HasSubstr("absent.txt: cannot open the replay: no such file"));
}

// Every device's every control, as bits: two systems agree only if they hold exactly the same.
std::string Snapshot(const InputSystem& system) {
    std::string out;
    for (const auto& d : system.devices()) {
        // The id and layout are part of the text, so a device that came back under another id
        // shows up even when its values agree.
        out += fmt::format("{}:{}:", d->id(), LayoutName(d->layout()));
        for (int c = 0; c < d->controls().size(); ++c) {
            const InputValue v = d->Value(c);
            out += fmt::format("{},{},{},{};", Bits(v.x), Bits(v.y), Bits(v.z), Bits(v.w));
        }
        out += '\n';
    }
    return out;
}

class InputReplaySystemTest : public SdlInputTest {};

TEST_F(InputReplaySystemTest, AReplayGivesTheDevicesEveryRecordedChangeInItsFrameAndNothingLive) {
    const fs::path file = TempFile("session.txt");
    std::vector<std::string> recorded;
    InputRecorder recorder;
    std::string error;
    ASSERT_TRUE(recorder.Open(file.string(), {{"seed", "1"}}, error)) << error;
    // The system reports to this recorder until Record(nullptr), so the recorder has to stay alive
    // until then.
    system->Record(&recorder);
    // Takes one snapshot after each input update; the replay below is compared with these one by
    // one.
    auto frame = [&] {
        Frame();
        recorded.push_back(Snapshot(*system));
    };
    PushKey(SDL_SCANCODE_D, true);
    frame();
    PushMouseButton(SDL_BUTTON_LEFT, true, 300, 200);
    PushFinger(SDL_FINGERDOWN, 5, 0.25f, 0.5f);
    frame();
    system->Press("<Keyboard>/j");  // virtual input, as the bot gives it
    system->SetValue("<Gamepad>/leftStick/x", -0.3f);
    frame();
    SDL_Joystick* pad = AttachPad();
    // AttachPad runs an update of its own, as DetachPad does further down, so the snapshot is
    // taken without frame(). With frame() here, the recording would hold fewer snapshots than
    // updates and the sizes compared below would differ.
    recorded.push_back(Snapshot(*system));
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, 12345);
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
    frame();
    PushKey(SDL_SCANCODE_D, false);
    PushFinger(SDL_FINGERUP, 5, 0.3f, 0.5f);
    frame();
    DetachPad(pad);
    recorded.push_back(Snapshot(*system));
    frame();
    // Detached before Finish, which closes the recording at the last update.
    system->Record(nullptr);
    ASSERT_TRUE(recorder.Finish(system->updateCount()));
    const std::int64_t frames = system->updateCount();

    auto read = LoadInputReplay(file.string());
    ASSERT_TRUE(read.ok()) << read.Message(file.string());
    EXPECT_EQ(read.replay->endFrame, frames);
    // A new system has none of the session's devices or values, so whatever the snapshots show
    // must come from the replay.
    system = std::make_unique<InputSystem>();
    system->PlayReplay(std::move(*read.replay));
    ASSERT_TRUE(system->replaying());
    // What a person does while the replay plays is not part of it.
    PushKey(SDL_SCANCODE_A, true);
    system->Press("<Keyboard>/space");
    std::vector<std::string> replayed;
    while (system->updateCount() < frames) {
        Frame();
        replayed.push_back(Snapshot(*system));
    }
    EXPECT_TRUE(system->replayError().empty()) << system->replayError();
    // An ASSERT, because the loop after it indexes both lists with the same i.
    ASSERT_EQ(replayed.size(), recorded.size());
    for (std::size_t i = 0; i < recorded.size(); ++i)
        EXPECT_EQ(replayed[i], recorded[i]) << "frame " << i + 1;
    // Named separately from the snapshots, so that a leak of live input is reported as such.
    EXPECT_FALSE(system->IsKeyPressed(Key::A));
    EXPECT_FALSE(system->IsKeyPressed(Key::Space));
}

}  // namespace
}  // namespace platform::testing
