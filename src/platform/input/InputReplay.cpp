/*
 * Turns a recorded run of input into text lines and back. Parsing goes through the text once,
 * splits each line into fields, checks them against the devices added so far and the last frame
 * seen, and sorts them into facts, events, pointers and frame times; the first bad line ends it
 * with a message. Recording writes the same line forms through one file handle, which is null
 * until Open succeeds and again after Finish, and the line writers do nothing while it is null.
 * Both directions share the magic word, the version and the component count of a control, so a
 * change to a line's form has to be made on both sides.
 */
#include "platform/input/InputReplay.h"

#include <fmt/format.h>

#include <bit>
#include <cmath>
#include <limits>
#include <map>

#include "platform/core/Excerpt.h"
#include "platform/core/PlainNumber.h"
#include "platform/core/TextFile.h"

namespace platform {
namespace {

constexpr std::string_view kMagic = "qitian-replay";

// Reader and recorder both take the number of value fields of a "w" line from here, so changing a
// count changes the file format.
int ComponentCount(ControlKind kind) {
    switch (kind) {
        case ControlKind::Button:
        case ControlKind::Axis:
            return 1;
        case ControlKind::Vector2:
            return 2;
        case ControlKind::Vector3:
            return 3;
        case ControlKind::Quaternion:
            return 4;
    }
    return 1;
}

// Splits on runs of spaces. Once `most` - 1 fields are taken, the last one gets the rest of the
// line with its spaces: with a limit of 6, "+ 0 4 Gamepad virtual Virtual Gamepad" ends in the
// name "Virtual Gamepad". The fields are views into `line`, so the text behind it must outlive
// them.
std::vector<std::string_view> Fields(std::string_view line, std::size_t most) {
    std::vector<std::string_view> fields;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && line[i] == ' ')
            ++i;
        if (i >= line.size()) break;
        if (fields.size() + 1 == most) {  // the last field takes the rest of the line
            fields.push_back(line.substr(i));
            break;
        }
        const std::size_t start = i;
        while (i < line.size() && line[i] != ' ')
            ++i;
        fields.push_back(line.substr(start, i - start));
    }
    return fields;
}

// Frames are signed but parsed as unsigned; a number past the signed maximum would turn negative
// in the cast, so it is refused.
std::optional<std::int64_t> Frame(std::string_view text) {
    const auto n = ParseWholeNumber(text);
    if (!n || *n > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return std::nullopt;
    return static_cast<std::int64_t>(*n);
}

// The text holds the bit pattern of the float, not its value: 1065353216 is 0x3F800000, which is
// 1.0f. A number wider than 32 bits is refused instead of being cut. Every 32-bit pattern is
// accepted, NaN and infinities included, so a caller that needs a finite number has to test for
// it.
std::optional<float> FloatBits(std::string_view text) {
    const auto n = ParseWholeNumber(text);
    if (!n || *n > std::numeric_limits<std::uint32_t>::max()) return std::nullopt;
    return std::bit_cast<float>(static_cast<std::uint32_t>(*n));
}

// A device name goes on one line; anything that would break the line is written as '?'.
std::string OneLine(std::string_view name) {
    // An empty name would leave a "+" line with five fields where the reader wants six, so a word
    // is put in its place. The values of facts pass through here too.
    std::string out(name.empty() ? std::string_view("device") : name);
    for (char& c : out) {
        // Without the cast, the bytes of UTF-8 letters would be negative where char is signed,
        // count as below 0x20 and turn into '?'.
        if (static_cast<unsigned char>(c) < 0x20) c = '?';
    }
    return out;
}

}  // namespace

// When a key is repeated the first line wins. The view points into this replay's own strings and
// is good only as long as they are.
std::optional<std::string_view> InputReplay::Fact(std::string_view key) const {
    for (const auto& [k, v] : facts) {
        if (k == key) return std::string_view(v);
    }
    return std::nullopt;
}

// The replay is built in a local and moved into the result at the very end, so a failure at any
// line leaves the result without one and ok() answers false.
InputReplayResult ParseInputReplay(std::string_view text) {
    InputReplayResult result;
    InputReplay replay;
    int lineNumber = 0;
    // Reads `lineNumber` when it is called, so the number has to be that of the line at fault, or
    // 0 for a fault of the whole file.
    auto fail = [&](std::string what) {
        result.errorLine = lineNumber;
        result.error = std::move(what);
        return result;
    };
    // The layout of every device the replay knows, by its number.
    std::map<int, DeviceLayout> devices;
    // One counter for all kinds of record: a pointer line may not go back before a device line
    // either. It starts at 0 so that the device lines of frame 0 pass.
    std::int64_t lastFrame = 0;
    bool inEvents = false;
    bool ended = false;
    while (!text.empty()) {
        ++lineNumber;
        const auto newline = text.find('\n');
        // With no newline left, find gives npos and substr takes all the rest, so a last line
        // without a line end is read as well.
        std::string_view line = text.substr(0, newline);
        text = newline == std::string_view::npos ? std::string_view{} : text.substr(newline + 1);
        // Files with CR LF line ends read the same; the '\r' would otherwise stick to the last
        // field.
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (lineNumber == 1) {
            // Room for a third field, so that extra text after the version shows in the count and
            // is refused.
            const auto f = Fields(line, 3);
            if (f.size() != 2 || f[0] != kMagic)
                return fail("not a replay (it does not start with 'qitian-replay')");
            const auto version = ParseWholeNumber(f[1]);
            if (!version || *version != static_cast<std::uint64_t>(kReplayFormatVersion))
                return fail(fmt::format("replay format {}; this game reads format {}", Excerpt(f[1]),
                                        kReplayFormatVersion));
            continue;
        }
        if (line.empty()) continue;
        // Blank lines are skipped above, so they may follow the "end" line; nothing else may.
        if (ended) return fail("the replay goes on after its 'end' line");
        // A "+" line has six fields, the name last. The others get eight, one more than the seven
        // of a "p" line, so that a field too many is counted and refused. Eight is also the full
        // length of a quaternion's "w" line.
        const auto f = Fields(line, line.starts_with("+ ") ? 6 : 8);
        const std::string_view kind = f[0];
        const bool isEvent = kind == "w" || kind == "+" || kind == "-" || kind == "f" || kind == "t" ||
                             kind == "p" || kind == "end";
        // A line that starts with none of the record words is a fact, and facts may stand only
        // before the first record. A fact therefore cannot use "w", "t", "end" or another record
        // word as its key.
        if (!isEvent) {
            if (inEvents) return fail(fmt::format("'{}' is not a replay line", Excerpt(line)));
            if (f.size() != 2) return fail(fmt::format("expected 'key value', found '{}'", Excerpt(line)));
            replay.facts.emplace_back(std::string(f[0]), std::string(f[1]));
            continue;
        }
        inEvents = true;
        if (f.size() < 2) return fail(fmt::format("'{}' has no frame", Excerpt(line)));
        const auto frame = Frame(f[1]);
        if (!frame) return fail(fmt::format("'{}' is not a frame number", Excerpt(f[1])));
        // An equal frame is fine, since many records can share one.
        if (*frame < lastFrame)
            return fail(fmt::format("frame {} goes back before frame {}", *frame, lastFrame));
        lastFrame = *frame;
        if (kind == "end") {
            if (f.size() != 2) return fail("expected 'end FRAME'");
            // A replay with frame times needs one for each frame up to the end: "end 5210" goes
            // with 5210 times. With none at all, the end frame is taken as it stands.
            if (!replay.frameTimes.empty() && static_cast<std::int64_t>(replay.frameTimes.size()) != *frame)
                return fail(fmt::format("the replay ends at frame {} but has the times of {} frames", *frame,
                                        replay.frameTimes.size()));
            replay.endFrame = *frame;
            ended = true;
            continue;
        }
        if (kind == "t") {
            const auto bits = f.size() == 3 ? ParseWholeNumber(f[2]) : std::nullopt;
            const double seconds = bits ? std::bit_cast<double>(*bits) : 0.0;
            // Written as !(seconds > 0.0) so that NaN, for which each such comparison is false, is
            // refused too. Infinity fails the upper limit.
            if (!bits || !(seconds > 0.0) || seconds > kLongestReplayFrameSeconds)
                return fail("expected 't FRAME SECONDS-BITS' with a frame time above 0 and up to 10 s");
            // Times are stored by position, frame 1 at index 0, so they must come without gaps:
            // after 812 times only frame 813 can follow.
            if (*frame != static_cast<std::int64_t>(replay.frameTimes.size()) + 1)
                return fail(fmt::format("the time of frame {} comes after that of frame {}", *frame,
                                        replay.frameTimes.size()));
            replay.frameTimes.push_back(seconds);
            continue;
        }
        if (kind == "p") {
            // The mouse is pointer -1, fingers 0 and up.
            const bool mouse = f.size() == 7 && f[3] == "-1";
            // The number parser gives unsigned values, so "-1" is matched as text above. The 0
            // here only gets the mouse past the range test; the pointer is stored as -1.
            const auto id = mouse           ? std::optional<std::uint64_t>(0)
                            : f.size() == 7 ? ParseWholeNumber(f[3])
                                            : std::nullopt;
            const auto x = f.size() == 7 ? FloatBits(f[4]) : std::nullopt;
            const auto y = f.size() == 7 ? FloatBits(f[5]) : std::nullopt;
            const auto button = f.size() == 7 ? ParseWholeNumber(f[6]) : std::nullopt;
            // With a field count other than seven `id` is empty, and the test ends there before
            // f[2] is read.
            if (!id || *id > 64 || !x || !y || !std::isfinite(*x) || !std::isfinite(*y) || !button ||
                *button > 2 || (f[2] != "d" && f[2] != "m" && f[2] != "u"))
                return fail("expected 'p FRAME d|m|u POINTER X-BITS Y-BITS BUTTON'");
            replay.pointers.push_back(
                {*frame, f[2][0], mouse ? -1 : static_cast<int>(*id), *x, *y, static_cast<int>(*button)});
            continue;
        }
        ReplayEvent event;
        event.frame = *frame;
        if (kind == "f") {
            if (f.size() != 3 || (f[2] != "0" && f[2] != "1")) return fail("expected 'f FRAME 0|1'");
            event.kind = ReplayEvent::Kind::Focus;
            event.focused = f[2] == "1";
            replay.events.push_back(std::move(event));
            continue;
        }
        const auto device = f.size() >= 3 ? ParseWholeNumber(f[2]) : std::nullopt;
        // The limit also keeps the number within an int for the cast below.
        if (!device || *device > 1'000'000) return fail("expected a device number after the frame");
        event.device = static_cast<int>(*device);
        if (kind == "+") {
            if (f.size() != 6) return fail("expected '+ FRAME DEVICE LAYOUT virtual|device NAME'");
            const auto layout = LayoutFromName(f[3]);
            if (!layout) return fail(fmt::format("'{}' is not a kind of device", Excerpt(f[3])));
            if (f[4] != "virtual" && f[4] != "device")
                return fail(fmt::format("'{}' is neither 'virtual' nor 'device'", Excerpt(f[4])));
            // Only a device still present counts as a repeat; a "-" line erases the number, after
            // which it may be added again.
            if (devices.contains(event.device))
                return fail(fmt::format("device {} is added a second time", event.device));
            event.kind = ReplayEvent::Kind::AddDevice;
            event.layout = *layout;
            event.isVirtual = f[4] == "virtual";
            event.name = std::string(f[5]);
            devices[event.device] = *layout;
        } else if (kind == "-") {
            if (f.size() != 3) return fail("expected '- FRAME DEVICE'");
            if (devices.erase(event.device) == 0)
                return fail(fmt::format("device {} is removed but was never added", event.device));
            event.kind = ReplayEvent::Kind::RemoveDevice;
        } else {
            const auto known = devices.find(event.device);
            if (known == devices.end())
                return fail(fmt::format("device {} is written to but was never added", event.device));
            if (f.size() < 5) return fail("expected 'w FRAME DEVICE CONTROL VALUE-BITS...'");
            const ControlLayout& layout = GetLayout(known->second);
            // The file names the control, and what the name means depends on the device's layout.
            // That is why the "+" line has to come before the first write.
            event.control = layout.Find(f[3]);
            if (event.control < 0)
                return fail(
                    fmt::format("a {} has no control '{}'", LayoutName(known->second), Excerpt(f[3])));
            const ControlDef& def = layout.controls[static_cast<std::size_t>(event.control)];
            const int count = ComponentCount(def.kind);
            // "w 812 1 d 1065353216" has 4 + 1 fields; a Vector2 control needs 4 + 2.
            if (static_cast<int>(f.size()) != 4 + count)
                return fail(fmt::format("'{}' takes {} value{}", f[3], count, count == 1 ? "" : "s"));
            // The order x, y, z, w must match the one InputRecorder::Write uses. Components the
            // control does not have keep their initial value.
            float* parts[] = {&event.value.x, &event.value.y, &event.value.z, &event.value.w};
            for (int i = 0; i < count; ++i) {
                const auto v = FloatBits(f[static_cast<std::size_t>(4 + i)]);
                if (!v) return fail(fmt::format("'{}' is not the bits of a float", Excerpt(f[4 + i])));
                *parts[i] = *v;
            }
            // Kept with the write so that playback can check that the device it finds has the
            // layout the control index was made for.
            event.layout = known->second;
        }
        replay.events.push_back(std::move(event));
    }
    if (lineNumber == 0) return fail("the file is empty");
    if (!ended) {
        // A missing end belongs to the whole file, so the message must not point at the last line.
        lineNumber = 0;
        return fail("the replay has no 'end' line: the run that recorded it did not finish");
    }
    result.replay = std::move(replay);
    return result;
}

InputReplayResult LoadInputReplay(const std::string& fileName) {
    TextFileRead file = ReadTextFile(fileName, kLargestReplay);
    if (!file.ok) {
        InputReplayResult result;
        result.error = "cannot open the replay: " + file.error;
        return result;
    }
    return ParseInputReplay(file.text);
}

std::string InputReplayResult::Message(std::string_view fileName) const {
    if (ok()) return {};
    if (errorLine == 0) return fmt::format("{}: {}", fileName, error);
    return fmt::format("{}:{}: {}", fileName, errorLine, error);
}

// ---- Recording ----------------------------------------------------------------------------------------

InputRecorder::~InputRecorder() {
    // Closing here writes no "end" line, so the parser refuses a recording that was never
    // finished.
    if (file_ != nullptr) std::fclose(file_);
}

bool InputRecorder::Open(const std::string& fileName,
                         const std::vector<std::pair<std::string, std::string>>& facts, std::string& error) {
    // Text mode may write CR LF on Windows, which the parser accepts.
    file_ = std::fopen(fileName.c_str(), "w");
    if (file_ == nullptr) {
        error = fmt::format("{}: cannot write the replay", fileName);
        return false;
    }
    fileName_ = fileName;
    fmt::print(file_, "{} {}\n", kMagic, kReplayFormatVersion);
    for (const auto& [key, value] : facts)
        fmt::print(file_, "{} {}\n", key, OneLine(value));
    return true;
}

// `control` must be a valid index into the layout's controls. The control's name goes to the file,
// so the order of controls in a layout can change without changing what a replay means.
void InputRecorder::Write(std::int64_t frame, int device, DeviceLayout layout, int control,
                          InputValue value) {
    if (file_ == nullptr) return;
    const ControlDef& def = GetLayout(layout).controls[static_cast<std::size_t>(control)];
    const float parts[] = {value.x, value.y, value.z, value.w};
    fmt::print(file_, "w {} {} {}", frame, device, def.name);
    for (int i = 0; i < ComponentCount(def.kind); ++i)
        fmt::print(file_, " {}", std::bit_cast<std::uint32_t>(parts[i]));
    std::fputc('\n', file_);
}

void InputRecorder::AddDevice(std::int64_t frame, int device, DeviceLayout layout, bool isVirtual,
                              std::string_view name) {
    if (file_ == nullptr) return;
    fmt::print(file_, "+ {} {} {} {} {}\n", frame, device, LayoutName(layout),
               isVirtual ? "virtual" : "device", OneLine(name));
}

void InputRecorder::RemoveDevice(std::int64_t frame, int device) {
    if (file_ != nullptr) fmt::print(file_, "- {} {}\n", frame, device);
}

void InputRecorder::Focus(std::int64_t frame, bool focused) {
    if (file_ != nullptr) fmt::print(file_, "f {} {}\n", frame, focused ? 1 : 0);
}

// The parser wants these for every frame from 1 on without a gap, or not at all.
void InputRecorder::FrameTime(std::int64_t frame, double seconds) {
    if (file_ != nullptr) fmt::print(file_, "t {} {}\n", frame, std::bit_cast<std::uint64_t>(seconds));
}

void InputRecorder::Pointer(const ReplayPointer& p) {
    if (file_ != nullptr)
        fmt::print(file_, "p {} {} {} {} {} {}\n", p.frame, p.change, p.pointer,
                   std::bit_cast<std::uint32_t>(p.x), std::bit_cast<std::uint32_t>(p.y), p.button);
}

// The stream's error flag stays set, so a write that failed earlier is reported here even when
// this flush succeeds.
long InputRecorder::Flush() {
    if (file_ == nullptr || std::fflush(file_) != 0 || std::ferror(file_) != 0) return -1;
    return std::ftell(file_);
}

// If frame times were written, `lastFrame` must equal their number, or the parser refuses the
// replay.
bool InputRecorder::Finish(std::int64_t lastFrame) {
    if (file_ == nullptr) return false;
    fmt::print(file_, "end {}\n", lastFrame);
    // The flag has to be read while the stream is still open. fclose writes out what is left in
    // the buffer and can fail itself, so both answers count.
    const bool written = std::ferror(file_) == 0;
    const bool closed = std::fclose(file_) == 0;
    // Keeps the destructor from closing the stream a second time.
    file_ = nullptr;
    return written && closed;
}

}  // namespace platform
