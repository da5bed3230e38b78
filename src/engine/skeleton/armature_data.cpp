/*
 * Reads animation files into bones and movements and works out the pose of a bone at a frame.
 * `named` loads a file on first request and keeps the result for the process, so references and
 * pointers into it stay valid. Bones are read before movements, whose tracks refer to them by
 * name. The readers throw on malformed content, and `load` turns that into an entry with nothing
 * but its name. What they check, such as parents first and keys and events in order, is relied on
 * without further tests in playback.
 */
#include "engine/skeleton/armature_data.h"

#include <algorithm>
#include <map>

#include "engine/core/files.h"
#include "engine/core/json_shapes.h"
#include "engine/core/log.h"

namespace velmora {
namespace {

constexpr std::string_view kExtension = ".ExportJson";

// Serves both the rest values of a bone and the names of its tracks.
constexpr std::pair<std::string_view, BonePose::Channel> kChannels[] = {
    {"x", BonePose::X},           {"y", BonePose::Y},           {"rotation", BonePose::Rotation},
    {"scaleX", BonePose::ScaleX}, {"scaleY", BonePose::ScaleY}, {"opacity", BonePose::Opacity},
    {"image", BonePose::Picture}, {"z", BonePose::Order}};

constexpr std::pair<std::string_view, Easing> kEasings[] = {{"linear", Easing::Linear}, {"in", Easing::In},
                                                            {"out", Easing::Out},       {"inOut", Easing::InOut},
                                                            {"back", Easing::Back},     {"hold", Easing::Hold}};

// Throws where a lookup would give -1, since one bad reference discards the whole file.
int requireBone(const ArmatureData& data, const std::string& name) {
    const int index = data.findBone(name);
    if (index < 0) throw AssetError("unknown bone \"" + name + "\"");
    return index;
}

ArmatureData::Bone readBone(const Json& json, const ArmatureData& data) {
    ArmatureData::Bone bone{json["name"].asString()};
    if (bone.name.empty()) throw AssetError("a bone has no name");
    // Only bones already read are found, so a parent has a lower index than its child. That rules
    // out cycles and lets poses be chained in a single pass.
    if (json.has("parent")) bone.parent = requireBone(data, json["parent"].asString());
    for (const Json& image : json["images"].items()) bone.images.push_back(Image::named(image.asString()));
    if (json.has("box")) bone.box = shapes::rect(json["box"]);
    if (json.has("additive")) bone.additive = json["additive"].asBool();
    // A channel that is not mentioned keeps its default, such as 1 for scale and opacity.
    for (const auto& [name, channel] : kChannels) {
        if (json.has(name)) bone.rest.values[channel] = shapes::number(json[name]);
    }
    return bone;
}

ArmatureData::Track readTrack(const Json::Member& json) {
    ArmatureData::Track track{shapes::choice(Json(json.key), kChannels)};
    // Pictures and orders jump from key to key, so any easing given for them is ignored.
    const bool stepped = track.channel == BonePose::Picture || track.channel == BonePose::Order;
    for (const Json& key : json.value.items()) {
        const Easing easing = stepped ? Easing::Hold : shapes::choice(key[2], kEasings);
        track.keys.push_back({shapes::number(key[size_t{0}]), shapes::number(key[1]), easing});
    }
    // `valueAt` needs at least one key and searches by frame. Two keys may share a frame, which
    // makes the value jump there.
    if (track.keys.empty() || !std::ranges::is_sorted(track.keys, {}, &ArmatureData::Key::frame)) {
        throw AssetError("the track \"" + json.key + "\" needs keys in rising order");
    }
    return track;
}

ArmatureData::Movement readMovement(const Json& json, const ArmatureData& data) {
    ArmatureData::Movement movement{json["name"].asString(), json["frames"].asInt(), json["blend"].asInt(),
                                    json["loop"].asBool()};
    if (movement.name.empty() || movement.frames < 1) throw AssetError("a movement needs a name and frames");

    int earliest = 0;
    for (const Json& event : json["events"].items()) {
        // An event without a frame number reads as -1 and is rejected with the others. In a
        // movement of 10 frames, events at 3, 3 and 10 pass, while 5 followed by 4 fails.
        const int frame = event[size_t{0}].asInt(-1);
        if (frame < earliest || frame > movement.frames) {
            throw AssetError("the events of \"" + movement.name + "\" must rise within its frames");
        }
        movement.events.push_back({earliest = frame, event[1].asString()});
    }

    // Every bone gets a list, even an empty one, so that `pose` can index by bone without a check.
    movement.tracksByBone.resize(data.bones.size());
    for (const auto& [bone, tracks] : json["tracks"].members()) {
        auto& boneTracks = movement.tracksByBone[requireBone(data, bone)];
        for (const auto& track : tracks.members()) boneTracks.push_back(readTrack(track));
    }
    return movement;
}

ArmatureData load(const std::string& name) {
    // An armature made without a name is legitimate, so it gets empty data and no error.
    if (name.empty()) return {};
    const std::string file = name + std::string(kExtension);
    const Json json = readJsonAsset(file);
    if (json.isNull()) return {name};
    try {
        if (!json["bones"].isArray() || !json["movements"].isArray()) throw AssetError("no bones or movements");
        ArmatureData data{name};
        for (const Json& bone : json["bones"].items()) data.bones.push_back(readBone(bone, data));
        for (const Json& movement : json["movements"].items()) data.movements.push_back(readMovement(movement, data));
        return data;
    } catch (const AssetError& error) {
        logError("{}: {}", file, error.what());
        // Bones read before the error are dropped too, so no armature works with half a file.
        return {name};
    }
}

}  // namespace

Transform BonePose::transform() const {
    return Transform::placing({values[X], values[Y]}, values[Rotation], {values[ScaleX], values[ScaleY]});
}

// Before the first key its value holds, and after the last key that one's. With linear keys of 10
// at frame 0 and 30 at frame 10, frame 5 gives 10 + 20 * 0.5 = 20.
float ArmatureData::Track::valueAt(float frame) const {
    // Finds the first key strictly after `frame`, so the two keys around it never share a frame
    // and the division below cannot be by zero.
    const auto next = std::ranges::upper_bound(keys, frame, {}, &Key::frame);
    if (next == keys.begin()) return next->value;
    const Key& last = *std::prev(next);
    if (next == keys.end()) return last.value;
    return last.value +
           (next->value - last.value) * ease(last.easing, (frame - last.frame) / (next->frame - last.frame));
}

const ArmatureData& ArmatureData::named(std::string_view name) {
    // Map entries do not move when others are added, which lets armatures hold pointers to them.
    static std::map<std::string, ArmatureData, std::less<>> loaded;
    // Both spellings of a name share one entry, so the file is not read twice.
    if (name.ends_with(kExtension)) name.remove_suffix(kExtension.size());
    auto found = loaded.find(name);
    // A failed load is stored as well, so it is neither retried nor logged again.
    if (found == loaded.end()) found = loaded.emplace(name, load(std::string(name))).first;
    return found->second;
}

int ArmatureData::findBone(std::string_view bone) const {
    const auto found = std::ranges::find(bones, bone, &Bone::name);
    return found == bones.end() ? -1 : static_cast<int>(found - bones.begin());
}

const ArmatureData::Movement* ArmatureData::findMovement(std::string_view movement) const {
    const auto found = std::ranges::find(movements, movement, &Movement::name);
    return found == movements.end() ? nullptr : &*found;
}

// Tracks replace the rest values instead of adding to them; channels without a track stay at rest.
// The movement must come from this same data, as its tracks are listed by bone index.
BonePose ArmatureData::pose(int bone, const Movement* movement, int frame) const {
    BonePose pose = bones[bone].rest;
    if (!movement) return pose;
    for (const Track& track : movement->tracksByBone[bone]) {
        pose.values[track.channel] = track.valueAt(static_cast<float>(frame));
    }
    return pose;
}

}  // namespace velmora
