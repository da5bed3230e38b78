/*
 * Plays named movements on a tree of bones and draws the pictures of the resulting pose. `begin`
 * sets a movement up, and `animate` moves it on by one frame a step, sending its start, events and
 * end on the way. Callbacks may play, stop or pause in the midst of that, which the senders detect
 * through `playCount_` and `paused_`. Drawing leaves this state alone: `placeBones` mixes in the
 * previous movement's pose, chains each bone to its parent and picks its picture.
 */
#include "engine/skeleton/armature.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/gfx/painter.h"
#include "engine/scene/director.h"

namespace velmora {
namespace {

// Puts the pivot at the origin: a picture of 100 by 40 with its pivot at (50, 20) spans -50 to 50
// across and -20 to 20 upwards.
Rect areaOf(const Image& image) {
    return Rect::of(image.size()).moved(-image.pivot());
}

}  // namespace

void registerArmature(std::string_view name) {
    ArmatureData::named(name);
}

void eachPictureOf(std::string_view name, const PictureVisitor& visit) {
    for (const auto& bone : ArmatureData::named(name).bones) std::ranges::for_each(bone.images, visit);
}

void decodeArmatureAhead(std::string_view name) {
    std::vector<Image> images;
    for (const auto& bone : ArmatureData::named(name).bones)
        images.insert(images.end(), bone.images.begin(), bone.images.end());
    decodeAhead(images);
}

// `named` returns an entry even for a file that could not be read, so `data_` is never null; such
// an armature just has no bones.
Armature::Armature(std::string_view name, std::string_view movement) : data_(&ArmatureData::named(name)) {
    setCascading(true);
    setAnimated();
    if (!movement.empty()) play(movement);
}

// An unknown name is only logged, and whatever was playing goes on.
void Armature::play(std::string_view movement, Looping looping) {
    if (const auto* found = data_->findMovement(movement)) return begin(*found, looping);
    logError("The armature \"{}\" has no movement \"{}\"", data_->name, movement);
}

void Armature::playIndex(int index, Looping looping) {
    if (index >= 0 && index < std::ssize(data_->movements)) return begin(data_->movements[index], looping);
    logError("The armature \"{}\" has no movement number {}", data_->name, index);
}

void Armature::begin(const ArmatureData::Movement& movement, Looping looping) {
    // A movement replaced before it was ever seen leaves the pose of the one before it.
    if (started_ || !blendSource_) {
        // On the first play `movement_` is still null, so there is nothing to blend from.
        blendSource_ = movement_;
        blendSourceFrame_ = frame_;
    }
    movement_ = &movement;
    loops_ = looping == Looping::AsAuthored ? movement.loops : looping == Looping::Always;
    frame_ = 0;
    nextEvent_ = 0;
    // `animate` skips this step, so the movement first advances in the next one, whether or not
    // the node has already had its turn.
    playedInStep_ = director().stepNumber();
    // Tells an `animate` that is waiting for a callback to return that its movement was replaced;
    // otherwise it would go on to advance the new one.
    ++playCount_;
    playing_ = true;
    started_ = paused_ = false;
}

void Armature::stop() {
    playing_ = false;
    ++playCount_;
}

// Without a blend source the frame shows unmixed, and `begin` will take this very frame as the
// source for the next movement.
void Armature::showFrame(int frame) {
    stop();
    blendSource_ = nullptr;
    frame_ = movement_ ? std::clamp(frame, 0, movement_->frames) : 0;
}

const std::string& Armature::movement() const {
    static const std::string none;
    return movement_ ? movement_->name : none;
}

void Armature::onComplete(NameCallback callback) {
    onMovement([callback = std::move(callback)](MovementEvent event, const std::string& movement) {
        if (event == MovementEvent::Complete) callback(movement);
    });
}

// With 3 frames, the first step sends `Start` and the events of frame 0, then moves to frame 1;
// the third reaches frame 3 and sends its events and the end. Once a sender returns false, the
// rest of the step must not touch the state, which may belong to another movement.
void Armature::animate() {
    if (!playing_ || paused_ || playedInStep_ == director().stepNumber()) return;
    if (!std::exchange(started_, true) && !send(MovementEvent::Start)) return;
    if (!sendDueEvents()) return;
    // A pause inside an event of the last frame leaves the movement waiting there.
    frame_ = std::min(frame_ + 1, movement_->frames);
    if (frame_ >= movement_->blendFrames) blendSource_ = nullptr;
    if (!sendDueEvents() || frame_ < movement_->frames) return;

    // The wrap happens in the step that reaches the last frame; events of frame 0 follow at the
    // beginning of the next step.
    if (loops_) {
        frame_ = 0;
        nextEvent_ = 0;
        blendSource_ = nullptr;
    }
    // Set before the callback, so that `isPlaying` is up to date inside it and a `play` made there
    // is not overwritten.
    playing_ = loops_;
    send(loops_ ? MovementEvent::LoopComplete : MovementEvent::Complete);
}

// Both senders call a copy, since a callback may replace itself, and tell whether the movement goes on undisturbed.

bool Armature::send(MovementEvent event) {
    const unsigned playCount = playCount_;
    if (const auto callback = onMovement_) callback(event, movement_->name);
    return goesOnAfter(playCount);
}

bool Armature::sendDueEvents() {
    const unsigned playCount = playCount_;
    const auto& events = movement_->events;
    while (nextEvent_ < events.size() && events[nextEvent_].frame <= frame_) {
        // The index moves on before the call, so an event whose callback pauses is not sent again
        // after `resume`.
        const std::string& name = events[nextEvent_++].name;
        if (const auto callback = onFrameEvent_) callback(name);
        if (!goesOnAfter(playCount)) return false;
    }
    return true;
}

bool Armature::goesOnAfter(unsigned playCount) const {
    return playCount == playCount_ && !paused_ && isAdvancing();
}

int Armature::requireBone(std::string_view bone) const {
    const int index = data_->findBone(bone);
    if (index < 0) logError("The armature \"{}\" has no bone \"{}\"", data_->name, bone);
    return index;
}

void Armature::setSkin(std::string_view bone, std::string_view imageName) {
    const int index = requireBone(bone);
    if (index < 0) return;
    // One slot for each bone, made with the first skin; until then the list is empty and `imageOf`
    // passes over it.
    skins_.resize(data_->bones.size());
    skins_[index] = Image::named(imageName);
    skins_[index]->preload();
}

// A negative picture number hides even a bone with a skin. Otherwise the skin wins, whatever the
// number; without one, a number past the bone's list shows nothing.
const Image* Armature::imageOf(int bone, const BonePose& pose) const {
    const int picture = pose.picture();
    if (picture < 0) return nullptr;
    if (!skins_.empty() && skins_[bone]) return &*skins_[bone];
    const auto& images = data_->bones[bone].images;
    return picture < std::ssize(images) ? &images[picture] : nullptr;
}

// Takes the pose without blending, so right after `play` the box is already where the new movement
// puts it, while drawing still starts from the old pose.
Rect Armature::boneBox(std::string_view bone) const {
    const int index = requireBone(bone);
    if (index < 0) return {};
    const BonePose pose = data_->pose(index, movement_, frame_);
    if (pose.picture() < 0) return {};

    Transform transform = pose.transform();
    // Climbs to the root, putting each parent on the left so that the bone's own transform applies
    // first.
    for (int above = data_->bones[index].parent; above >= 0; above = data_->bones[above].parent) {
        transform = data_->pose(above, movement_, frame_).transform() * transform;
    }
    if (const auto& box = data_->bones[index].box) return transform.bounds(*box);
    const Image* image = imageOf(index, pose);
    return transform.bounds(image ? areaOf(*image) : Rect{});
}

// The old pose fades out evenly: with 4 blend frames its share is 1 at frame 0, 0.75 at frame 1
// and gone at frame 4. Zero blend frames return early, before the division.
BonePose Armature::blendedPose(int bone) const {
    BonePose pose = data_->pose(bone, movement_, frame_);
    if (!blendSource_ || frame_ >= movement_->blendFrames) return pose;

    const BonePose before = data_->pose(bone, blendSource_, blendSourceFrame_);
    if (before.picture() < 0) return pose;
    const float share = 1 - static_cast<float>(frame_) / static_cast<float>(movement_->blendFrames);
    // Picture and order come after opacity and switch at once, since a value between two picture
    // numbers has no meaning.
    for (int channel = BonePose::X; channel <= BonePose::Opacity; ++channel) {
        const float gap = before.values[channel] - pose.values[channel];
        // Turns the short way round: from 350 to 10 degrees the gap of 340 becomes -20, so the
        // bone starts at -10 and turns through 20 degrees.
        pose.values[channel] += share * (channel == BonePose::Rotation ? std::remainder(gap, 360.0f) : gap);
    }
    return pose;
}

// Parents precede their children in the data, so one pass finds each parent already placed.
void Armature::placeBones(std::vector<PlacedBone>& placed) const {
    placed.clear();
    for (int index = 0; index < std::ssize(data_->bones); ++index) {
        const auto& bone = data_->bones[index];
        const BonePose pose = blendedPose(index);
        const PlacedBone above = bone.parent < 0 ? PlacedBone{} : placed[bone.parent];
        placed.push_back({above.transform * pose.transform(),
                          above.opacity * std::clamp(pose.values[BonePose::Opacity], 0.0f, 1.0f),
                          pose.values[BonePose::Order], imageOf(index, pose), bone.additive.value_or(additive_)});
    }
    // Must wait until all bones are placed: parents are looked up by index, and a bone without a
    // picture still carries its children.
    std::erase_if(placed, [](const PlacedBone& bone) { return !bone.image || bone.opacity <= 0; });
}

Rect Armature::localBox() const {
    std::vector<PlacedBone> placed;
    placeBones(placed);
    Rect box;
    for (const PlacedBone& bone : placed) box = box.united(bone.transform.bounds(areaOf(*bone.image)));
    return box;
}

void Armature::eachOwnPicture(const PictureVisitor& visit) const {
    for (const auto& bone : data_->bones) std::ranges::for_each(bone.images, visit);
    for (const auto& skin : skins_) {
        if (skin) visit(*skin);
    }
}

void Armature::draw(Painter& painter, const Brush& brush) {
    // Kept between calls to reuse its storage, and shared by all armatures; `placeBones` empties
    // it first.
    static std::vector<PlacedBone> placed;
    placeBones(placed);
    // Bones of equal order stay in the order of the file.
    std::ranges::stable_sort(placed, {}, &PlacedBone::order);
    for (const PlacedBone& bone : placed) {
        const Tint fade{kWhite, static_cast<std::uint8_t>(std::lround(bone.opacity * kOpaque))};
        painter.draw(*bone.image, areaOf(*bone.image),
                     {brush.transform * bone.transform, brush.tint * fade, bone.additive ? Blend::Add : Blend::Normal});
    }
}

}  // namespace velmora
