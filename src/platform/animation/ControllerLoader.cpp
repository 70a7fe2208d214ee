/*
 * Turns the JSON text of a controller file into an AnimatorController, or into one error that says
 * where the file is wrong. The read functions walk the document from the top and pass each value
 * through a Reader, whose checks throw a LoadFailure at the first fault; ParseAnimatorController
 * catches it and returns it as a result. Names become indices while reading, so the order matters:
 * parameters and figure come before clips, and clips before layers. CheckAnimationAssets runs the
 * same loading over a directory and collects the errors.
 */
#include "platform/animation/ControllerLoader.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <nlohmann/json.hpp>

#include "platform/animation/StateScriptRegistry.h"
#include "platform/core/TextFile.h"

namespace platform {
namespace {

using json = nlohmann::json;

// Carries an error from the depth of the reading up to ParseAnimatorController. It does not derive
// from std::exception, so the general handler there cannot take it and lose the field it names.
struct LoadFailure {
    AnimationLoadError error;
};

// Joins the path of a value within its section: "bones[0]" and "name" give "bones[0].name". At the
// top of a section the prefix is empty and the key stands alone, without a leading dot.
std::string Sub(const std::string& prefix, std::string_view key) {
    return prefix.empty() ? std::string(key) : fmt::format("{}.{}", prefix, key);
}
// An empty prefix is fine here too: a list that is itself the section reports its third entry as
// "[2]".
std::string At(const std::string& prefix, std::size_t index) {
    return fmt::format("{}[{}]", prefix, index);
}
std::string Quoted(std::string_view kind, std::string_view name) {
    return fmt::format("{} \"{}\"", kind, name);
}

// A track path is "." or names separated by single slashes.
bool IsValidPath(std::string_view path) {
    if (path == ".") return true;
    if (path.empty() || path.front() == '/' || path.back() == '/') return false;
    std::size_t start = 0;
    // After the last segment, start is one past the size, which ends the loop. "a/b" yields "a" at
    // 0 and "b" at 2, then start is 4; "a//b" yields an empty segment at 2 and is refused.
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        std::string_view segment = path.substr(start, end - start);
        // "." stands for a whole path and is accepted at the top; as a segment it is refused, and
        // so is "..", which means no path can lead up to a parent.
        if (segment.empty() || segment == "." || segment == "..") return false;
        start = end + 1;
    }
    return true;
}

// Checks and converts JSON values for the read functions. A check either returns a value of the
// right kind and range or leaves by exception, so callers use the result without testing it. The
// file name stays fixed, while `location` is moved along by the callers as they enter a section;
// the `field` they pass is relative to that location.
class Reader {
  public:
    explicit Reader(std::string file) : file_(std::move(file)) {}

    std::string location = "file";

    // Being [[noreturn]] is what lets the checks go on after a failed test as if it had passed,
    // for instance when Required dereferences the iterator it has just compared with end().
    [[noreturn]] void Fail(std::string field, std::string message) const {
        throw LoadFailure{{file_, location, std::move(field), std::move(message)}};
    }

    void Object(const json& j, const std::string& field) const {
        if (!j.is_object()) Fail(field, "expected an object");
    }
    void Array(const json& j, const std::string& field) const {
        if (!j.is_array()) Fail(field, "expected an array");
    }
    // Refuses misspelt keys, which would otherwise be ignored and leave a default in place. It
    // checks for an object first, so after this call a caller may look keys up in `obj`.
    void Keys(const json& obj, std::initializer_list<std::string_view> allowed,
              const std::string& field) const {
        Object(obj, field);
        for (auto it = obj.begin(); it != obj.end(); ++it) {
            if (std::find(allowed.begin(), allowed.end(), it.key()) == allowed.end()) {
                Fail(Sub(field, it.key()), "unknown key");
            }
        }
    }
    // The reference points into the parsed document, which ParseAnimatorController keeps alive
    // until the controller has been built.
    const json& Required(const json& obj, std::string_view key, const std::string& field) const {
        auto it = obj.find(key);
        if (it == obj.end()) Fail(Sub(field, key), "missing");
        return *it;
    }
    // Read as a double and checked before it becomes a float, so 1e308 is refused rather than
    // turned into infinity.
    float Number(const json& j, const std::string& field) const {
        if (!j.is_number()) Fail(field, "expected a number");
        double v = j.get<double>();
        if (!std::isfinite(v)) Fail(field, "expected a finite number");
        if (std::fabs(v) > kLargestAnimationNumber)
            Fail(field, fmt::format("{} is too large: a number here is at most {} in size", v,
                                    kLargestAnimationNumber));
        return static_cast<float>(v);
    }
    // A JSON integer within the same bounds (2^63 would wrap when made an int).
    int Integer(const json& j, const std::string& field) const {
        if (!j.is_number_integer()) Fail(field, "expected a whole number");
        constexpr auto kLargest = static_cast<std::int64_t>(kLargestAnimationNumber);
        // The JSON library stores whole numbers without a minus sign as unsigned and the others as
        // signed. Each kind is compared in its own type, before the conversion to int could change
        // the value. A number written as 2.0 is a float to the library and has been refused above.
        const bool inRange = j.is_number_unsigned()
                                 ? j.get<std::uint64_t>() <= static_cast<std::uint64_t>(kLargest)
                                 : j.get<std::int64_t>() >= -kLargest && j.get<std::int64_t>() <= kLargest;
        if (!inRange)
            Fail(field, fmt::format("{} is too large: a whole number here is at most {} in size", j.dump(),
                                    kLargestAnimationNumber));
        return static_cast<int>(j.get<std::int64_t>());
    }
    // The fallback serves a missing key alone. A key that is present with the wrong type, null
    // included, is still an error.
    float NumberOr(const json& obj, std::string_view key, float fallback, const std::string& field) const {
        auto it = obj.find(key);
        return it == obj.end() ? fallback : Number(*it, Sub(field, key));
    }
    bool Bool(const json& j, const std::string& field) const {
        if (!j.is_boolean()) Fail(field, "expected true or false");
        return j.get<bool>();
    }
    bool BoolOr(const json& obj, std::string_view key, bool fallback, const std::string& field) const {
        auto it = obj.find(key);
        return it == obj.end() ? fallback : Bool(*it, Sub(field, key));
    }
    std::string String(const json& j, const std::string& field) const {
        if (!j.is_string()) Fail(field, "expected a text");
        std::string s = j.get<std::string>();
        // Names are looked up and compared throughout the loader, so an empty one is refused here
        // for the callers together.
        if (s.empty()) Fail(field, "must not be empty");
        return s;
    }
    Vec2 Point(const json& j, const std::string& field) const {
        if (!j.is_array() || j.size() != 2) Fail(field, "expected [x, y]");
        return {Number(j[0], At(field, 0)), Number(j[1], At(field, 1))};
    }
    Color ParseColor(const json& j, const std::string& field) const {
        if (!j.is_string()) Fail(field, "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
        const std::string s = j.get<std::string>();
        // Leaves nothing but hex digits after the '#', eight at most, so std::stoul below can
        // neither fail to parse nor exceed 32 bits.
        if ((s.size() != 7 && s.size() != 9) || s[0] != '#' ||
            s.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos) {
            Fail(field, fmt::format("\"{}\" is not a colour \"#RRGGBB\" or \"#RRGGBBAA\"", s));
        }
        unsigned value = static_cast<unsigned>(std::stoul(s.substr(1), nullptr, 16));
        if (s.size() == 7) return Color::Hex(value);
        // With eight digits the lowest byte is the alpha: "#FF000080" gives the colour 0xFF0000
        // and the alpha 128 / 255, about 0.5.
        return Color::Hex(value >> 8, static_cast<float>(value & 0xFF) / 255.0f);
    }
    // A key time within the clip, not before the previous key.
    float KeyTime(const json& j, float previous, float length, const std::string& field) const {
        float t = Number(j, field);
        if (t < 0.0f || t > length)
            Fail(field, fmt::format("time {} is outside the clip (0 to {})", t, length));
        // Equal times pass, so two keys may share a moment to make a jump. The ascending order
        // that this keeps is what the binary search in KeyBefore relies on.
        if (t < previous) Fail(field, fmt::format("time {} comes before the previous key ({})", t, previous));
        return t;
    }

  private:
    std::string file_;
};

// ---- Figure -------------------------------------------------------------------------------

void CheckConvex(const Reader& r, const std::vector<Vec2>& points, const std::string& field) {
    if (points.size() < 3) r.Fail(field, "a polygon needs at least 3 points");
    // The direction of the first real turn. Later turns are compared with it, so a polygon may be
    // listed clockwise or counter-clockwise.
    float sign = 0.0f;
    const std::size_t n = points.size();
    for (std::size_t i = 0; i < n; ++i) {
        Vec2 a = points[i], b = points[(i + 1) % n], c = points[(i + 2) % n];
        // The cross product of two successive edges, positive for a left turn. In the square
        // (0,0), (1,0), (1,1), (0,1) each corner gives 1; a dent in the outline gives the opposite
        // sign.
        float cross = (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x);
        // Points on a straight line, or repeated ones, make no turn and say nothing about the
        // shape. If no corner turns, sign is still 0 after the loop and the polygon is refused as
        // flat.
        if (std::fabs(cross) < 1e-9f) continue;
        if (sign == 0.0f) {
            sign = cross;
        } else if ((cross > 0.0f) != (sign > 0.0f)) {
            r.Fail(field, "the polygon is not convex");
        }
    }
    if (sign == 0.0f) r.Fail(field, "the polygon has no area");
}

// Sixteen points on the ellipse, 22.5 degrees apart, starting at +x. The loop stops before a full
// turn so that the first point is not repeated: with radii (2, 1) about the origin, i = 0 gives
// (2, 0) and i = 4 gives (0, 1).
std::vector<Vec2> EllipsePoints(Vec2 center, Vec2 radii) {
    constexpr int kSegments = 16;
    std::vector<Vec2> points;
    for (int i = 0; i < kSegments; ++i) {
        float a = 2.0f * kPi * static_cast<float>(i) / kSegments;
        points.push_back({center.x + radii.x * std::cos(a), center.y + radii.y * std::sin(a)});
    }
    return points;
}

// Outlines the capsule as two half circles; the straight sides arise where the end of one meets
// the start of the other. From (0,0) to (2,0) with radius 1, the first half runs from (2,-1) round
// to (2,1) and the second from (0,1) round to (0,-1).
std::vector<Vec2> CapsulePoints(Vec2 from, Vec2 to, float radius) {
    constexpr int kCapSegments = 8;
    Vec2 d = to - from;
    // Ends that coincide have no direction. Taking 0 turns the two halves into a circle around the
    // shared point.
    float dir = d.LengthSquared() > 1e-12f ? std::atan2(d.y, d.x) : 0.0f;
    std::vector<Vec2> points;
    for (int i = 0; i <= kCapSegments; ++i) {  // around `to`, from -90° to +90° of the direction
        float a = dir - kPi / 2 + kPi * static_cast<float>(i) / kCapSegments;
        points.push_back({to.x + radius * std::cos(a), to.y + radius * std::sin(a)});
    }
    for (int i = 0; i <= kCapSegments; ++i) {  // around `from`, the other half
        float a = dir + kPi / 2 + kPi * static_cast<float>(i) / kCapSegments;
        points.push_back({from.x + radius * std::cos(a), from.y + radius * std::sin(a)});
    }
    return points;
}

std::vector<Vec2> ReadPartShape(const Reader& r, const json& part, const std::string& field) {
    // Counting the shapes, rather than taking the first found, refuses a part that gives two of
    // them as well as one that gives none.
    int shapes = static_cast<int>(part.contains("polygon")) + static_cast<int>(part.contains("ellipse")) +
                 static_cast<int>(part.contains("capsule"));
    if (shapes != 1) r.Fail(field, "a part has exactly one of \"polygon\", \"ellipse\", \"capsule\"");
    if (part.contains("polygon")) {
        const std::string f = Sub(field, "polygon");
        const json& list = part["polygon"];
        r.Array(list, f);
        std::vector<Vec2> points;
        for (std::size_t i = 0; i < list.size(); ++i)
            points.push_back(r.Point(list[i], At(f, i)));
        CheckConvex(r, points, f);
        return points;
    }
    if (part.contains("ellipse")) {
        const std::string f = Sub(field, "ellipse");
        const json& e = part["ellipse"];
        r.Keys(e, {"center", "radii"}, f);
        Vec2 center = e.contains("center") ? r.Point(e["center"], Sub(f, "center")) : Vec2{};
        Vec2 radii = r.Point(r.Required(e, "radii", f), Sub(f, "radii"));
        // The generated outlines do not go through CheckConvex, so a radius that would make the
        // shape flat has to be caught here. The capsule's radius is tested for the same reason.
        if (radii.x <= 0.0f || radii.y <= 0.0f) r.Fail(Sub(f, "radii"), "radii must be positive");
        return EllipsePoints(center, radii);
    }
    // Exactly one shape was counted above and the other two have returned, so the capsule is known
    // to be present.
    const std::string f = Sub(field, "capsule");
    const json& c = part["capsule"];
    r.Keys(c, {"from", "to", "radius"}, f);
    Vec2 from = r.Point(r.Required(c, "from", f), Sub(f, "from"));
    Vec2 to = r.Point(r.Required(c, "to", f), Sub(f, "to"));
    float radius = r.Number(r.Required(c, "radius", f), Sub(f, "radius"));
    if (radius <= 0.0f) r.Fail(Sub(f, "radius"), "the radius must be positive");
    return CapsulePoints(from, to, radius);
}

// Bones come first, because parts and the angles of poses name them and are stored with the bone's
// index. An index is the place in the file's list, so it stays right while more bones are
// appended.
std::shared_ptr<FigureDef> ReadFigure(Reader& r, const json& j) {
    r.location = "figure";
    auto figure = std::make_shared<FigureDef>();
    r.Keys(j, {"bones", "parts", "poses"}, "");

    const json& bones = r.Required(j, "bones", "");
    r.Array(bones, "bones");
    if (bones.empty()) r.Fail("bones", "a figure needs at least one bone");
    for (std::size_t i = 0; i < bones.size(); ++i) {
        const std::string f = At("bones", i);
        const json& b = bones[i];
        r.Keys(b, {"name", "parent", "length", "angle", "offset"}, f);
        FigureBone bone;
        bone.name = r.String(r.Required(b, "name", f), Sub(f, "name"));
        // Tested before the bone is added, so it can only match an earlier one.
        if (figure->FindBone(bone.name) >= 0) r.Fail(Sub(f, "name"), Quoted("duplicate bone", bone.name));
        bone.length = r.NumberOr(b, "length", 0.0f, f);
        if (bone.length < 0.0f) r.Fail(Sub(f, "length"), "the length must not be negative");
        bone.restAngle = r.NumberOr(b, "angle", 0.0f, f);
        if (b.contains("parent")) {
            std::string parent = r.String(b["parent"], Sub(f, "parent"));
            // Looks among the bones read so far, so a parent's index is lower than its child's.
            // This also rules out cycles and a bone that names itself.
            bone.parent = figure->FindBone(parent);
            if (bone.parent < 0) {
                r.Fail(Sub(f, "parent"),
                       fmt::format("unknown bone \"{}\" (a parent comes before its children)", parent));
            }
            // A child starts at the tip of its parent unless told otherwise: a parent 0.5 long
            // puts it at (0.5, 0). An explicit "offset" is read afterwards and replaces this.
            bone.restOffset = {figure->bones[static_cast<std::size_t>(bone.parent)].length, 0.0f};
        }
        if (b.contains("offset")) bone.restOffset = r.Point(b["offset"], Sub(f, "offset"));
        figure->bones.push_back(std::move(bone));
    }

    if (j.contains("parts")) {
        const json& parts = j["parts"];
        r.Array(parts, "parts");
        for (std::size_t i = 0; i < parts.size(); ++i) {
            const std::string f = At("parts", i);
            const json& p = parts[i];
            r.Keys(p, {"bone", "polygon", "ellipse", "capsule", "color", "alpha", "order"}, f);
            FigurePart part;
            std::string bone = r.String(r.Required(p, "bone", f), Sub(f, "bone"));
            part.bone = figure->FindBone(bone);
            if (part.bone < 0) r.Fail(Sub(f, "bone"), Quoted("unknown bone", bone));
            part.points = ReadPartShape(r, p, f);
            part.color = p.contains("color") ? r.ParseColor(p["color"], Sub(f, "color")) : Color::White();
            float alpha = r.NumberOr(p, "alpha", 1.0f, f);
            if (alpha < 0.0f || alpha > 1.0f) r.Fail(Sub(f, "alpha"), "alpha is between 0 and 1");
            // The two sources of transparency multiply: the colour "#FFFFFF80" with an alpha of
            // 0.5 ends at about 0.25.
            part.color.a *= alpha;
            if (p.contains("order")) part.sortingOffset = r.Integer(p["order"], Sub(f, "order"));
            figure->parts.push_back(std::move(part));
        }
        // Leaves the parts in drawing order, from back to front. The sort is stable so that parts
        // of equal order stay as the file lists them; MakeBoneSprite paints them in this sequence
        // and depends on it.
        std::stable_sort(
            figure->parts.begin(), figure->parts.end(),
            [](const FigurePart& a, const FigurePart& b) { return a.sortingOffset < b.sortingOffset; });
    }

    if (j.contains("poses")) {
        const json& poses = j["poses"];
        r.Object(poses, "poses");
        for (auto it = poses.begin(); it != poses.end(); ++it) {
            // From here on a fault is reported under the pose, so the field names below start
            // afresh with an empty prefix. ReadController sets the location back when the figure
            // is done.
            r.location = Quoted("figure pose", it.key());
            const json& p = it.value();
            r.Keys(p, {"angles", "root"}, "");
            // Made once the bones are complete. The pose then changes just the angles and the root
            // that the file gives, and the rest stays as MakePose left it.
            FigurePose pose = figure->MakePose();
            if (p.contains("angles")) {
                const json& angles = p["angles"];
                r.Object(angles, "angles");
                for (auto a = angles.begin(); a != angles.end(); ++a) {
                    int bone = figure->FindBone(a.key());
                    if (bone < 0) r.Fail(Sub("angles", a.key()), "unknown bone");
                    pose.SetAngle(static_cast<std::size_t>(bone),
                                  r.Number(a.value(), Sub("angles", a.key())));
                }
            }
            if (p.contains("root")) pose.SetRoot(r.Point(p["root"], "root"));
            // The two lists grow together, so a name and its pose share an index. Keys of a JSON
            // object are unique, which is why no test for duplicate poses is needed.
            figure->poseNames.push_back(it.key());
            figure->poses.push_back(std::move(pose));
        }
    }
    return figure;
}

// ---- Clips --------------------------------------------------------------------------------

int InternTarget(AnimatorController& c, const std::string& path) {
    auto it = std::find(c.targets.begin(), c.targets.end(), path);
    if (it != c.targets.end()) return static_cast<int>(it - c.targets.begin());
    c.targets.push_back(path);
    // Keeps `activated` as long as `targets`. ReadClip indexes it by target to mark the objects
    // that have an activation track, so adding to one list without the other would put that index
    // out of range.
    c.activated.push_back(0);
    return static_cast<int>(c.targets.size() - 1);
}

// Gives equal names the same index, across the clips of the controller. The list is only appended
// to, so an index handed out earlier stays valid.
int InternEvent(AnimatorController& c, const std::string& name) {
    auto it = std::find(c.eventNames.begin(), c.eventNames.end(), name);
    if (it != c.eventNames.end()) return static_cast<int>(it - c.eventNames.begin());
    c.eventNames.push_back(name);
    return static_cast<int>(c.eventNames.size() - 1);
}

// Calls `perTrack(target, keys, field)` for each "path": [keys] entry of a track object.
template <class F>
void ForEachTrack(const Reader& r, AnimatorController& c, const json& tracks, const std::string& field,
                  F perTrack) {
    r.Object(tracks, field);
    for (auto it = tracks.begin(); it != tracks.end(); ++it) {
        const std::string f = Sub(field, it.key());
        if (!IsValidPath(it.key())) {
            r.Fail(f, fmt::format("\"{}\" is not a child path (names separated by '/', or \".\")", it.key()));
        }
        r.Array(it.value(), f);
        // The same path under "active", "position", "scale", "color" or "alpha", in this clip or
        // another, ends up with one target index.
        perTrack(InternTarget(c, it.key()), it.value(), f);
    }
}

void ReadEvents(const Reader& r, AnimatorController& c, AnimationClip& clip, const json& events) {
    r.Array(events, "events");
    float previous = 0.0f;
    for (std::size_t i = 0; i < events.size(); ++i) {
        const std::string f = At("events", i);
        const json& e = events[i];
        if (!e.is_array() || e.size() < 2 || e.size() > 3)
            r.Fail(f, "expected [time, \"Name\"] or [time, \"Name\", argument]");
        ClipEvent event;
        // Remembers the time as the lower limit for the next event. ForEachEventInRange walks the
        // list as it stands, so this order is the order in which events fire; those at an equal
        // time keep their place in the file.
        event.time = previous = r.KeyTime(e[0], previous, clip.length, At(f, 0));
        event.name = InternEvent(c, r.String(e[1], At(f, 1)));
        if (e.size() == 3) {
            const json& arg = e[2];
            // Has to come before is_number, which is true for whole numbers as well. A 3 sets both
            // the int and the float parameter; a 2.5 sets the float alone.
            if (arg.is_number_integer()) {
                event.intParameter = r.Integer(arg, At(f, 2));
                event.floatParameter = static_cast<float>(event.intParameter);
            } else if (arg.is_number()) {
                event.floatParameter = r.Number(arg, At(f, 2));
            } else if (arg.is_string()) {
                // Taken directly and not through String, so an empty text is allowed as an
                // argument.
                event.stringParameter = arg.get<std::string>();
            } else {
                r.Fail(At(f, 2), "the argument is a number or a text");
            }
        }
        clip.events.push_back(std::move(event));
    }
}

// Reads one clip, with its pose names and target paths turned into indices of `c`. The clip itself
// is returned for the caller to add, and the paths and event names it introduces are added to `c`
// on the way.
AnimationClip ReadClip(Reader& r, AnimatorController& c, const json& j, std::size_t index) {
    // The clip goes by its index until its name has been read, so that a missing name can still be
    // located.
    r.location = fmt::format("clips[{}]", index);
    r.Object(j, "");
    AnimationClip clip;
    clip.name = r.String(r.Required(j, "name", ""), "name");
    r.location = Quoted("clip", clip.name);
    if (c.FindClip(clip.name) >= 0) r.Fail("name", "duplicate clip name");
    r.Keys(j, {"name", "length", "loop", "pose", "active", "position", "scale", "color", "alpha", "events"},
           "");
    clip.length = r.Number(r.Required(j, "length", ""), "length");
    // The lower limit matters beyond good taste: WindowTouched and ForEachEventInRange divide by
    // the length of a looping clip. The length is also read before the tracks, since KeyTime
    // measures their times against it.
    if (clip.length < kShortestClipSeconds || clip.length > kLongestClipSeconds) {
        r.Fail("length", fmt::format("the length {} s is outside {} to {} s", clip.length,
                                     kShortestClipSeconds, kLongestClipSeconds));
    }
    clip.loop = r.BoolOr(j, "loop", false, "");

    // One entry per channel of the figure, cleared first and then filled from the poses used.
    // Without a figure the mask stays empty.
    if (c.figure) clip.poseMask.assign(c.figure->channelCount(), 0);
    if (j.contains("pose")) {
        const json& keys = j["pose"];
        r.Array(keys, "pose");
        // Stops before the figure is used to look up pose names below. An empty list of keys is
        // let through even without a figure, as the loop then does nothing.
        if (!keys.empty() && !c.figure) r.Fail("pose", "pose keys need a \"figure\" in the file");
        float previous = 0.0f;
        for (std::size_t i = 0; i < keys.size(); ++i) {
            const std::string f = At("pose", i);
            const json& k = keys[i];
            if (!k.is_array() || k.size() != 2) r.Fail(f, "expected [time, \"poseName\"]");
            PoseKey key;
            key.time = previous = r.KeyTime(k[0], previous, clip.length, At(f, 0));
            std::string pose = r.String(k[1], At(f, 1));
            key.pose = c.figure->FindPose(pose);
            if (key.pose < 0) r.Fail(At(f, 1), Quoted("unknown pose", pose));
            const auto& posed = c.figure->poses[static_cast<std::size_t>(key.pose)].posed;
            // The mask is the union over the clip's keys: if one pose sets channel 1 and another
            // channel 3, the clip claims both for its whole length. SamplePose copies this mask
            // into its result.
            for (std::size_t ch = 0; ch < posed.size(); ++ch)
                clip.poseMask[ch] |= posed[ch];
            clip.pose.push_back(key);
        }
    }
    if (j.contains("active")) {
        ForEachTrack(r, c, j["active"], "active", [&](int target, const json& windows, const std::string& f) {
            ActivationTrack track{target, {}};
            float previous = 0.0f;
            for (std::size_t i = 0; i < windows.size(); ++i) {
                const json& w = windows[i];
                if (!w.is_array() || w.size() != 2) r.Fail(At(f, i), "expected [start, end]");
                // The previous end is the lower limit, so windows come in order and do not
                // overlap, though they may touch: [0.1, 0.3] then [0.3, 0.5] is accepted. Start
                // may equal end, which gives the window of no length that WindowTouched treats
                // separately.
                float start = r.KeyTime(w[0], previous, clip.length, At(At(f, i), 0));
                float end = r.KeyTime(w[1], start, clip.length, At(At(f, i), 1));
                track.windows.push_back({start, end});
                previous = end;
            }
            // Set even when the list of windows is empty. Such a track is accepted, unlike the
            // value tracks below, and WindowTouched answers false for it.
            c.activated[static_cast<std::size_t>(target)] = 1;
            clip.active.push_back(std::move(track));
        });
    }
    // Positions and scales share one format, so one reader serves both and just the key and the
    // destination list differ. A missing section leaves the list empty.
    auto readVec2 = [&](std::string_view key, std::vector<Vec2Track>& out) {
        if (!j.contains(key)) return;
        ForEachTrack(r, c, j[std::string(key)], std::string(key),
                     [&](int target, const json& keys, const std::string& f) {
                         Vec2Track track{target, {}};
                         float previous = 0.0f;
                         for (std::size_t i = 0; i < keys.size(); ++i) {
                             const json& k = keys[i];
                             if (!k.is_array() || k.size() != 3) r.Fail(At(f, i), "expected [time, x, y]");
                             Vec2Key key;
                             key.time = previous = r.KeyTime(k[0], previous, clip.length, At(At(f, i), 0));
                             key.value = {r.Number(k[1], At(At(f, i), 1)), r.Number(k[2], At(At(f, i), 2))};
                             track.keys.push_back(key);
                         }
                         // SampleKeys could answer nothing but a default value for an empty list,
                         // so a track has to bring at least one key.
                         if (track.keys.empty()) r.Fail(f, "a track needs at least one key");
                         out.push_back(std::move(track));
                     });
    };
    readVec2("position", clip.position);
    readVec2("scale", clip.scale);
    if (j.contains("color")) {
        ForEachTrack(r, c, j["color"], "color", [&](int target, const json& keys, const std::string& f) {
            // The false marks a track of whole colours. The "alpha" section below builds the same
            // type with true, and its keys fill in the alpha alone.
            ColorTrack track{target, false, {}};
            float previous = 0.0f;
            for (std::size_t i = 0; i < keys.size(); ++i) {
                const json& k = keys[i];
                if (!k.is_array() || k.size() < 2 || k.size() > 3) {
                    r.Fail(At(f, i), "expected [time, \"#RRGGBB\"] or [time, \"#RRGGBB\", alpha]");
                }
                ColorKey key;
                key.time = previous = r.KeyTime(k[0], previous, clip.length, At(At(f, i), 0));
                key.value = r.ParseColor(k[1], At(At(f, i), 1));
                // The third value replaces an alpha written in the colour text and is not
                // multiplied with it: "#FF000080" with 0.25 gives 0.25. This differs from a figure
                // part, where the two combine.
                if (k.size() == 3) key.value.a = r.Number(k[2], At(At(f, i), 2));
                track.keys.push_back(key);
            }
            if (track.keys.empty()) r.Fail(f, "a track needs at least one key");
            clip.color.push_back(std::move(track));
        });
    }
    if (j.contains("alpha")) {
        ForEachTrack(r, c, j["alpha"], "alpha", [&](int target, const json& keys, const std::string& f) {
            ColorTrack track{target, true, {}};
            float previous = 0.0f;
            for (std::size_t i = 0; i < keys.size(); ++i) {
                const json& k = keys[i];
                if (!k.is_array() || k.size() != 2) r.Fail(At(f, i), "expected [time, alpha]");
                ColorKey key;
                key.time = previous = r.KeyTime(k[0], previous, clip.length, At(At(f, i), 0));
                key.value.a = r.Number(k[1], At(At(f, i), 1));
                track.keys.push_back(key);
            }
            if (track.keys.empty()) r.Fail(f, "a track needs at least one key");
            // Goes into the same list as the colour tracks, after them. A target named in both
            // sections therefore has two entries, with the alpha one later.
            clip.color.push_back(std::move(track));
        });
    }
    if (j.contains("events")) ReadEvents(r, c, clip, j["events"]);
    return clip;
}

// ---- Parameters, layers, transitions --------------------------------------------------------

void ReadParameters(Reader& r, AnimatorController& c, const json& list) {
    r.location = "parameters";
    r.Array(list, "");
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string f = At("", i);
        const json& p = list[i];
        r.Keys(p, {"name", "type", "default"}, f);
        AnimatorParameter param;
        param.name = r.String(r.Required(p, "name", f), Sub(f, "name"));
        // Conditions refer to a parameter by name alone, so two of the same name could not be told
        // apart, even with different types.
        for (const auto& other : c.parameters) {
            if (other.name == param.name) r.Fail(Sub(f, "name"), Quoted("duplicate parameter", param.name));
        }
        std::string type = r.String(r.Required(p, "type", f), Sub(f, "type"));
        const bool hasDefault = p.contains("default");
        // The default is checked against the type just read: an "int" refuses 1.5 and a "bool"
        // refuses 0. Without a default, the value that AnimatorParameter starts with is kept.
        const std::string df = Sub(f, "default");
        if (type == "trigger") {
            param.type = ParameterType::Trigger;
            if (hasDefault) r.Fail(df, "a trigger has no default");
        } else if (type == "bool") {
            param.type = ParameterType::Bool;
            if (hasDefault) param.defaultBool = r.Bool(p["default"], df);
        } else if (type == "float") {
            param.type = ParameterType::Float;
            if (hasDefault) param.defaultFloat = r.Number(p["default"], df);
        } else if (type == "int") {
            param.type = ParameterType::Int;
            if (hasDefault) param.defaultInt = r.Integer(p["default"], df);
        } else {
            r.Fail(Sub(f, "type"), fmt::format("\"{}\" is not one of trigger, bool, float, int", type));
        }
        c.parameters.push_back(std::move(param));
    }
}

// Finds which kind of parameter the condition names, resolves it to an index and then reads the
// comparison that this kind allows. The parameters must already be in `c`, which is why
// ReadController reads them before the layers.
TransitionCondition ReadCondition(const Reader& r, const AnimatorController& c, const json& j,
                                  const std::string& f) {
    r.Object(j, f);
    struct Kind {
        const char* key;
        ParameterType type;
    };
    static constexpr Kind kKinds[] = {{"trigger", ParameterType::Trigger},
                                      {"bool", ParameterType::Bool},
                                      {"float", ParameterType::Float},
                                      {"int", ParameterType::Int}};
    const Kind* kind = nullptr;
    for (const Kind& k : kKinds) {
        if (!j.contains(k.key)) continue;
        // A second kind in the same object is refused, since taking the first would silently drop
        // the other. Two tests are written as two conditions.
        if (kind) r.Fail(f, "a condition names one parameter: trigger, bool, float or int");
        kind = &k;
    }
    if (!kind) r.Fail(f, "a condition needs one of \"trigger\", \"bool\", \"float\", \"int\"");
    const std::string pf = Sub(f, kind->key);
    std::string name = r.String(j[kind->key], pf);
    TransitionCondition cond;
    cond.parameter = c.FindParameter(name);
    if (cond.parameter < 0) r.Fail(pf, Quoted("unknown parameter", name));
    ParameterType actual = c.parameters[static_cast<std::size_t>(cond.parameter)].type;
    // The key in the condition has to agree with the type declared in the file, as {"float":
    // "speed"} would otherwise compare a bool or trigger with a number.
    if (actual != kind->type) {
        r.Fail(pf, fmt::format("parameter \"{}\" is a {}, not a {}", name, ParameterTypeName(actual),
                               ParameterTypeName(kind->type)));
    }
    // The allowed keys depend on the kind, so unknown ones can be refused only now: "greater" is
    // fine for a float and an error for a trigger.
    switch (kind->type) {
        case ParameterType::Trigger:
            r.Keys(j, {"trigger"}, f);
            cond.mode = ConditionMode::If;
            break;
        case ParameterType::Bool:
            r.Keys(j, {"bool", "equals"}, f);
            // Both directions are spelt out through "equals", which is required: {"bool":
            // "grounded", "equals": false} becomes IfNot.
            cond.mode = r.Bool(r.Required(j, "equals", f), Sub(f, "equals")) ? ConditionMode::If
                                                                             : ConditionMode::IfNot;
            break;
        case ParameterType::Float:
        case ParameterType::Int: {
            r.Keys(j, {kind->key, "greater", "less", "equals", "notEquals"}, f);
            static constexpr std::pair<const char*, ConditionMode> kOps[] = {
                {"greater", ConditionMode::Greater},
                {"less", ConditionMode::Less},
                {"equals", ConditionMode::Equals},
                {"notEquals", ConditionMode::NotEquals}};
            // Counts the comparisons present. With two of them the later one overwrites the mode
            // and threshold, but the count of 2 then fails below, so the half-read condition is
            // not returned.
            int found = 0;
            for (const auto& [key, mode] : kOps) {
                if (!j.contains(key)) continue;
                ++found;
                cond.mode = mode;
                const std::string of = Sub(f, key);
                // An int parameter needs a whole threshold, yet it is stored as a float, in the
                // same field that the float comparison uses.
                cond.threshold = kind->type == ParameterType::Int ? static_cast<float>(r.Integer(j[key], of))
                                                                  : r.Number(j[key], of);
            }
            if (found != 1)
                r.Fail(f, "a comparison has one of \"greater\", \"less\", \"equals\", \"notEquals\"");
            break;
        }
    }
    return cond;
}

// Reads a transition of a state, or of the layer's anyState list when `anyState` is true. The
// destination is looked up in `layer`, so its states must have been named before this is called.
AnimatorTransition ReadTransition(const Reader& r, const AnimatorController& c, const AnimatorLayer& layer,
                                  const json& j, const std::string& f, bool anyState) {
    // "toSelf" is known for anyState alone. On a transition that belongs to a state it is reported
    // as an unknown key, and canTransitionToSelf stays at the true set below.
    if (anyState) {
        r.Keys(j, {"to", "conditions", "exitTime", "duration", "fixedDuration", "offset", "toSelf"}, f);
    } else {
        r.Keys(j, {"to", "conditions", "exitTime", "duration", "fixedDuration", "offset"}, f);
    }
    AnimatorTransition t;
    std::string to = r.String(r.Required(j, "to", f), Sub(f, "to"));
    t.destination = layer.FindState(to);
    if (t.destination < 0)
        r.Fail(Sub(f, "to"), fmt::format("unknown state \"{}\" in layer \"{}\"", to, layer.name));
    if (j.contains("conditions")) {
        const std::string cf = Sub(f, "conditions");
        r.Array(j["conditions"], cf);
        for (std::size_t i = 0; i < j["conditions"].size(); ++i) {
            t.conditions.push_back(ReadCondition(r, c, j["conditions"][i], At(cf, i)));
        }
    }
    if (j.contains("exitTime")) {
        // A separate flag, because 0 is a valid exit time and must stay distinct from having none.
        t.hasExitTime = true;
        t.exitTime = r.Number(j["exitTime"], Sub(f, "exitTime"));
        // Values above 1 are accepted on purpose by this test: ExitTimeReached measures them over
        // the total progress, so 2.5 means halfway through the third pass.
        if (t.exitTime < 0.0f) r.Fail(Sub(f, "exitTime"), "the exit time must not be negative");
    }
    // Refuses a transition that says nothing about when it should be taken.
    if (t.conditions.empty() && !t.hasExitTime) r.Fail(f, "a transition needs conditions or an exit time");
    t.duration = r.NumberOr(j, "duration", 0.0f, f);
    if (t.duration < 0.0f) r.Fail(Sub(f, "duration"), "the duration must not be negative");
    t.fixedDuration = r.BoolOr(j, "fixedDuration", false, f);
    t.offset = r.NumberOr(j, "offset", 0.0f, f);
    if (t.offset < 0.0f) r.Fail(Sub(f, "offset"), "the offset must not be negative");
    t.canTransitionToSelf = r.BoolOr(j, "toSelf", true, f);
    return t;
}

// The state's named fractions: each one its scripts declare is given, within one pass, and none
// is given that no script of the state reads (a misspelt name would otherwise leave the script
// without it).
void ReadTimings(const Reader& r, const json& s, AnimatorState& state) {
    // The names each script declares, in the order of state.scripts. The last loop uses one index
    // for both lists, so they must stay aligned.
    std::vector<std::vector<std::string>> declared;
    declared.reserve(state.scripts.size());
    for (const std::string& script : state.scripts)
        declared.push_back(StateScriptRegistry::Timings(script));
    if (s.contains("timings")) {
        const json& timings = s["timings"];
        r.Object(timings, "timings");
        for (auto it = timings.begin(); it != timings.end(); ++it) {
            const std::string f = Sub("timings", it.key());
            const float fraction = r.Number(it.value(), f);
            if (fraction < kEarliestStateTiming || fraction > kLatestStateTiming)
                r.Fail(f, fmt::format("the fraction {} is outside {} to {}", fraction, kEarliestStateTiming,
                                      kLatestStateTiming));
            // One script that reads the name is enough, so scripts of a state can share a
            // fraction. With no scripts the list is empty and any timing given is refused.
            const bool read = std::any_of(declared.begin(), declared.end(), [&](const auto& names) {
                return std::find(names.begin(), names.end(), it.key()) != names.end();
            });
            if (!read) r.Fail(f, "unknown timing: no state script of this state reads it");
            state.timings.push_back({it.key(), fraction});
        }
    }
    // Runs even when the state has no "timings" at all, since a script may still declare a name.
    // This is what keeps AnimatorStateInfo::Timing from falling back to 1 for a name that a script
    // has declared.
    for (std::size_t k = 0; k < state.scripts.size(); ++k) {
        for (const std::string& name : declared[k]) {
            if (FindStateTiming(state.timings, name) == nullptr)
                r.Fail(Sub("timings", name),
                       fmt::format("missing: state script \"{}\" acts at it", state.scripts[k]));
        }
    }
}

// Builds a layer in two passes over its states: the first adds the names, the second fills in the
// rest. The layer is moved into the controller at the very end, once it has been read completely.
void ReadLayer(Reader& r, AnimatorController& c, const json& j, std::size_t index) {
    r.location = fmt::format("layers[{}]", index);
    r.Object(j, "");
    AnimatorLayer layer;
    layer.name = r.String(r.Required(j, "name", ""), "name");
    r.location = Quoted("layer", layer.name);
    for (const auto& other : c.layers) {
        if (other.name == layer.name) r.Fail("name", "duplicate layer name");
    }
    r.Keys(j, {"name", "weight", "default", "states", "anyState"}, "");
    layer.defaultWeight = r.NumberOr(j, "weight", 1.0f, "");
    if (layer.defaultWeight < 0.0f || layer.defaultWeight > 1.0f)
        r.Fail("weight", "the weight is between 0 and 1");
    // The first layer has full weight whatever the file says. The assignment follows the range
    // check, so a weight of 2 there is still an error while 0.5 is accepted and turned into 1.
    if (index == 0) layer.defaultWeight = 1.0f;

    const json& states = r.Required(j, "states", "");
    r.Array(states, "states");
    if (states.empty()) r.Fail("states", "a layer needs at least one state");
    // Names first, so transitions may lead to states listed after them.
    for (std::size_t i = 0; i < states.size(); ++i) {
        const std::string f = At("states", i);
        r.Object(states[i], f);
        AnimatorState state;
        state.name = r.String(r.Required(states[i], "name", f), Sub(f, "name"));
        if (layer.FindState(state.name) >= 0) r.Fail(Sub(f, "name"), Quoted("duplicate state", state.name));
        layer.states.push_back(std::move(state));
    }
    for (std::size_t i = 0; i < states.size(); ++i) {
        const json& s = states[i];
        // The reference stays valid because the second pass no longer adds states. Both passes run
        // in the same order, so index i means the same state in the JSON list and in the layer.
        AnimatorState& state = layer.states[i];
        r.location = fmt::format("layer \"{}\" state \"{}\"", layer.name, state.name);
        r.Keys(s, {"name", "clip", "speed", "scripts", "timings", "transitions"}, "");
        // A state may go without a clip; its index then keeps the value that AnimatorState starts
        // with.
        if (s.contains("clip")) {
            std::string clip = r.String(s["clip"], "clip");
            state.clip = c.FindClip(clip);
            if (state.clip < 0) r.Fail("clip", Quoted("unknown clip", clip));
        }
        state.speed = r.NumberOr(s, "speed", 1.0f, "");
        if (state.speed < 0.0f || state.speed > kFastestStateSpeed)
            r.Fail("speed", fmt::format("the speed {} is outside 0 to {}", state.speed, kFastestStateSpeed));
        if (s.contains("scripts")) {
            r.Array(s["scripts"], "scripts");
            for (std::size_t k = 0; k < s["scripts"].size(); ++k) {
                std::string script = r.String(s["scripts"][k], At("scripts", k));
                // The registry has to hold the game's state scripts before a controller is loaded,
                // otherwise a correct file is refused at this point.
                if (!StateScriptRegistry::Contains(script))
                    r.Fail(At("scripts", k), Quoted("unregistered state script", script));
                state.scripts.push_back(std::move(script));
            }
        }
        // Placed after the scripts, because the names they declare decide which timings are
        // required and which are unknown.
        ReadTimings(r, s, state);
        if (s.contains("transitions")) {
            r.Array(s["transitions"], "transitions");
            for (std::size_t k = 0; k < s["transitions"].size(); ++k) {
                state.transitions.push_back(
                    ReadTransition(r, c, layer, s["transitions"][k], At("transitions", k), false));
            }
        }
    }
    // The loop left the location at the last state, while what follows belongs to the layer as a
    // whole.
    r.location = Quoted("layer", layer.name);
    // Without the key, defaultState keeps the value that AnimatorLayer starts with.
    if (j.contains("default")) {
        std::string name = r.String(j["default"], "default");
        layer.defaultState = layer.FindState(name);
        if (layer.defaultState < 0) r.Fail("default", Quoted("unknown state", name));
    }
    if (j.contains("anyState")) {
        r.Array(j["anyState"], "anyState");
        for (std::size_t k = 0; k < j["anyState"].size(); ++k) {
            layer.anyState.push_back(ReadTransition(r, c, layer, j["anyState"][k], At("anyState", k), true));
        }
    }
    c.layers.push_back(std::move(layer));
}

// Fixes the order in which sections are read, whatever their order in the file. Clips need the
// figure for their poses, and states need the clips and parameters they name, so moving a section
// up would make valid names unknown.
std::shared_ptr<AnimatorController> ReadController(Reader& r, std::string_view fileName, const json& root) {
    auto c = std::make_shared<AnimatorController>();
    std::string name(fileName);
    // Accepts both kinds of slash, so "assets/player.json" and "assets\player.json" both give the
    // name "player".
    std::size_t slash = name.find_last_of("/\\");
    if (slash != std::string::npos) name = name.substr(slash + 1);
    // The size test keeps a file called just ".json" from ending up with an empty name.
    if (name.size() > 5 && name.ends_with(".json")) name.resize(name.size() - 5);
    c->name = name;

    r.Keys(root, {"parameters", "layers", "clips", "figure"}, "");
    if (root.contains("parameters")) ReadParameters(r, *c, root["parameters"]);
    c->Finalize();  // conditions look parameters up by name
    if (root.contains("figure")) c->figure = ReadFigure(r, root["figure"]);
    // ReadFigure may have left the location at its last pose, which would misplace an error about
    // the "clips" list itself. The same reset follows the clips.
    r.location = "file";
    if (root.contains("clips")) {
        r.Array(root["clips"], "clips");
        for (std::size_t i = 0; i < root["clips"].size(); ++i)
            c->clips.push_back(ReadClip(r, *c, root["clips"][i], i));
    }
    r.location = "file";
    const json& layers = r.Required(root, "layers", "");
    r.Array(layers, "layers");
    if (layers.empty()) r.Fail("layers", "a controller needs at least one layer");
    for (std::size_t i = 0; i < layers.size(); ++i)
        ReadLayer(r, *c, layers[i], i);
    // Called a second time, now that clips and layers are in place too; the first call could cover
    // no more than the parameters.
    c->Finalize();
    return c;
}

}  // namespace

// An empty field means the fault concerns the whole location, so its part is left out and no stray
// ": " appears. With a field the text reads like "player.json: layer "Base": weight: the weight is
// between 0 and 1".
std::string AnimationLoadError::ToString() const {
    if (field.empty()) return fmt::format("{}: {}: {}", file, location, message);
    return fmt::format("{}: {}: {}: {}", file, location, field, message);
}

// Turns the exceptions of the reading into a result that holds either a controller or an error.
// After a failure the partly built controller is dropped, so a caller does not see one that is
// half filled.
ControllerLoadResult ParseAnimatorController(std::string_view fileName, std::string_view jsonText) {
    Reader reader{std::string(fileName)};
    try {
        json root;
        try {
            root = json::parse(jsonText.begin(), jsonText.end());
        } catch (const json::parse_error& e) {
            // Thrown from inside the inner handler, so it passes to the outer try and becomes an
            // ordinary load error, with the parser's own message in it.
            reader.Fail("", fmt::format("not valid JSON ({})", e.what()));
        }
        return {ReadController(reader, fileName, root), std::nullopt};
    } catch (const LoadFailure& failure) {
        return {nullptr, failure.error};
    } catch (const std::exception& e) {
        // For exceptions that the checks did not raise themselves, such as one from the JSON
        // library. No field is known then, but the reader's location still tells which section was
        // being read.
        return {nullptr, AnimationLoadError{std::string(fileName), reader.location, "", e.what()}};
    }
}

// Reads the text with a limit on its size and hands it to the parser. Errors from the parser name
// the file without its directory; the full path appears in the message when the file cannot be
// read.
ControllerLoadResult LoadAnimatorController(const std::filesystem::path& file) {
    TextFileRead read = ReadTextFile(file, kLargestAnimationFile);
    if (!read.ok) {
        return {nullptr, AnimationLoadError{file.filename().string(), "file", "",
                                            fmt::format("cannot read {}: {}", file.string(), read.error)}};
    }
    return ParseAnimatorController(file.filename().string(), read.text);
}

// Loads the controller files directly inside a directory and reports those that fail, along with
// required ones that are absent. `required` holds names without ".json". An empty result means no
// error was found. State scripts have to be registered first, as for a single load.
std::vector<AnimationLoadError> CheckAnimationAssets(const std::filesystem::path& directory,
                                                     std::span<const std::string_view> required) {
    std::vector<AnimationLoadError> errors;
    std::error_code ec;
    if (!std::filesystem::is_directory(directory, ec)) {
        errors.push_back({directory.string(), "directory", "", "not a readable directory"});
        return errors;
    }
    std::vector<std::filesystem::path> files;
    for (std::string_view name : required) {
        const std::filesystem::path file = directory / (std::string(name) + ".json");
        if (!std::filesystem::exists(file, ec)) {
            errors.push_back({file.filename().string(), "file", "",
                              fmt::format("missing: the game needs {}", file.string())});
        } else if (!std::filesystem::is_regular_file(file, ec)) {
            // Not listed below, which takes regular files only: load it here to report why.
            files.push_back(file);
        }
    }
    // Given an error code, the iterator does not throw when the directory cannot be opened; it
    // equals the end and the loop is skipped. Subdirectories are not entered.
    for (const auto& entry : std::filesystem::directory_iterator(directory, ec)) {
        if (entry.is_regular_file(ec) && entry.path().extension() == ".json") files.push_back(entry.path());
    }
    // The order in which a directory is listed is unspecified, so sorting makes the errors come
    // out in the same order on each run.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        ControllerLoadResult result = LoadAnimatorController(file);
        // A file contributes one error at most, since its reading stops at the first fault. The
        // remaining files are still checked.
        if (result.error) errors.push_back(*result.error);
    }
    return errors;
}

}  // namespace platform
