#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"
#include "engine/skeleton/armature_data.h"

namespace velmora {

enum class MovementEvent { Start = 0, Complete = 1, LoopComplete = 2 };
enum class Looping { AsAuthored, Always, Never };

/// Reads an animation, whose data then stays for the process. Takes "NAME" or "NAME.ExportJson", as does the next.
void registerArmature(std::string_view name);
/// Reads an animation and visits all the pictures that its bones can show.
void eachPictureOf(std::string_view name, const PictureVisitor& visit);
/// Starts decoding the armature's pictures on other threads; see `decodeAhead`.
void decodeArmatureAhead(std::string_view name);

/// A tree of bones that plays named movements, one frame a step. Its position is the origin of its bones.
class Armature : public Node {
public:
    using MovementCallback = std::function<void(MovementEvent event, const std::string& movement)>;
    using NameCallback = std::function<void(const std::string& name)>;

    /// Loads by name, and starts `movement` if one is given.
    explicit Armature(std::string_view name = {}, std::string_view movement = {});

    /// Starts from frame 0 and clears a pause; `Start` arrives on the next step. Works inside any callback.
    void play(std::string_view movement, Looping looping = Looping::AsAuthored);
    void playIndex(int index, Looping looping = Looping::AsAuthored);
    /// Holds the pose; the movement sends nothing more.
    void stop();
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    /// Holds a given frame of the current movement without sending any event.
    void showFrame(int frame);

    /// The name of the movement last played, or "".
    const std::string& movement() const;
    int frame() const { return frame_; }
    bool isPlaying() const { return playing_; }
    bool isPaused() const { return paused_; }
    const ArmatureData& data() const { return *data_; }

    // Callbacks persist across `play`. `onComplete` is `onMovement` for `Complete` alone; each replaces the other.
    void onMovement(MovementCallback callback) { onMovement_ = std::move(callback); }
    void onComplete(NameCallback callback);
    void onFrameEvent(NameCallback callback) { onFrameEvent_ = std::move(callback); }

    /// Shows `imageName` on that bone through all movements; "" shows nothing.
    void setSkin(std::string_view bone, std::string_view imageName);
    /// Makes every bone glow that does not say otherwise.
    void setAdditive(bool additive) { additive_ = additive; }

    /// In the armature's own coordinates, so without its scale or mirroring; empty while the bone is switched off.
    Rect boneBox(std::string_view bone) const;
    /// Round everything that the current pose draws.
    Rect localBox() const override;

protected:
    void animate() override;
    void draw(Painter& painter, const Brush& brush) override;
    void eachOwnPicture(const PictureVisitor& visit) const override;
    Ref<Node> copy() const override { return new Armature(*this); }

private:
    struct PlacedBone {
        Transform transform;
        float opacity = 1;
        float order = 0;
        const Image* image = nullptr;
        bool additive = false;
    };

    void begin(const ArmatureData::Movement& movement, Looping looping);
    bool send(MovementEvent event);
    bool sendDueEvents();
    bool goesOnAfter(unsigned playCount) const;
    int requireBone(std::string_view bone) const;
    const Image* imageOf(int bone, const BonePose& pose) const;
    BonePose blendedPose(int bone) const;
    void placeBones(std::vector<PlacedBone>& placed) const;

    const ArmatureData* data_;
    const ArmatureData::Movement* movement_ = nullptr;
    const ArmatureData::Movement* blendSource_ = nullptr;
    int blendSourceFrame_ = 0;
    int frame_ = 0;
    std::size_t nextEvent_ = 0;
    std::uint64_t playedInStep_ = 0;
    unsigned playCount_ = 0;
    bool playing_ = false;
    bool started_ = false;
    bool loops_ = false;
    bool paused_ = false;
    bool additive_ = false;
    std::vector<std::optional<Image>> skins_;
    MovementCallback onMovement_;
    NameCallback onFrameEvent_;
};

}  // namespace velmora
