/*
 * Turns the name of an asset into exhibits: nodes with the bounds and captions needed to lay them
 * out. Animations become strips of poses, sampled over each movement; maps, scene files and
 * pictures become a single node. exhibitsOf() decides between the two by the name's extension and
 * applies the options for shown and hidden nodes. A map or scene file that does not load gives an
 * empty list, and an unknown movement is logged and left out.
 */
#include "exhibit.h"

#include <algorithm>
#include <map>

#include "engine/core/log.h"
#include "engine/gfx/painter.h"
#include "engine/scene/director.h"
#include "engine/scene/sprite.h"
#include "engine/skeleton/armature.h"
#include "engine/tilemap/tile_map.h"
#include "engine/ui/layout.h"

namespace velmora {
namespace {

constexpr std::string_view kAnimationExtension = ".ExportJson";
constexpr Rect kOriginMark{-8, -0.5f, 16, 1};

Color boxColor(const std::string& bone) {
    static const std::map<std::string, Color> kColors{
        {"block", {60, 230, 90}}, {"ignore", {80, 160, 255}}, {"hit", {255, 50, 50}}};
    // Boxes of other bones share one yellow.
    return kColors.contains(bone) ? kColors.at(bone) : Color{255, 220, 40};
}

/// One frame of a movement, with its origin and its undrawn boxes marked.
class Pose : public Armature {
public:
    Pose(std::string_view name, std::string_view movement, int frame, const ViewOptions& options)
        : Armature(name, movement), marked_(options.boxes) {
        // Without a movement there is no frame to show; the skins still apply.
        if (!movement.empty()) showFrame(frame);
        for (const std::string_view skin : options.skins) {
            // Splits at the first equals sign: "a=b" passes "a" and "b".
            const size_t equals = skin.find('=');
            setSkin(skin.substr(0, equals), skin.substr(equals + 1));
        }
    }

    // The area the pose may draw on. The origin mark counts even when it is not drawn, but the
    // boxes only when they are, since they can reach beyond the pictures.
    Rect extent() const {
        Rect extent = localBox().united(kOriginMark);
        for (const auto& bone : data().bones) {
            if (marked_ && bone.box) extent = extent.united(boneBox(bone.name));
        }
        return extent;
    }

private:
    void draw(Painter& painter, const Brush& brush) override {
        // The pictures come first, so that the marks lie on top of them.
        Armature::draw(painter, brush);
        if (!marked_) return;
        painter.fill(kOriginMark, {brush.transform, {kWhite}});
        for (const auto& bone : data().bones) {
            const Rect box = boneBox(bone.name);
            if (!bone.box || box.empty()) continue;
            // The four edges are 1 thick and lie inside the box: one from 0 to 6 in height has its
            // upper edge from 5 to 6.
            for (const Rect& edge : {Rect{box.x, box.y, box.width, 1}, Rect{box.x, box.top() - 1, box.width, 1},
                                     Rect{box.x, box.y, 1, box.height}, Rect{box.right() - 1, box.y, 1, box.height}}) {
                painter.fill(edge, {brush.transform, {boxColor(bone.name)}});
            }
        }
    }

    bool marked_;
};

/// Evenly spread frames, each moved onto an event if one is near.
std::vector<ArmatureData::Event> sampleFrames(const ArmatureData::Movement& movement, int wanted) {
    const int count = std::min(wanted, movement.frames);
    // A loop leaves out its end, which is its start again, while other movements are sampled up to
    // the end. With 20 frames and 5 samples a loop gives 0, 4, 8, 12, 16 and the others 0, 5, 10,
    // 15, 20. The maximum avoids a division by zero for a single sample.
    const float spacing = static_cast<float>(movement.frames) / std::max(1, movement.loops ? count : count - 1);
    std::vector<ArmatureData::Event> samples;
    for (int i = 0; i < count; ++i) {
        const auto event = std::ranges::find_if(movement.events, [&](const auto& each) {
            // Each sample looks half a spacing to either side, with only the upper border
            // included, so no event is taken twice. With a spacing of 4, sample 2 stands at 8 and
            // takes an event after 6 and up to 10. A single sample stays at frame 0.
            return count > 1 && each.frame > (i - 0.5f) * spacing && each.frame <= (i + 0.5f) * spacing;
        });
        samples.push_back(event != movement.events.end() ? *event : ArmatureData::Event{static_cast<int>(i * spacing)});
    }
    return samples;
}

// Appends the sampled poses of one movement. It needs at least one sample, because the first
// exhibit carries the strip's title.
void addStrip(std::vector<Exhibit>& exhibits, const ArmatureData& data, const ArmatureData::Movement& movement,
              const ViewOptions& options) {
    const size_t first = exhibits.size();
    Rect bounds;
    for (const auto& [frame, event] : sampleFrames(movement, options.frames)) {
        const auto pose = make<Pose>(data.name, movement.name, frame, options);
        bounds = bounds.united(pose->extent());
        exhibits.push_back({.node = pose, .caption = fmt::format("{} {}", frame, event)});
    }
    // All poses get the union of their extents, so the figure keeps its place and size from frame
    // to frame.
    for (size_t i = first; i < exhibits.size(); ++i) exhibits[i].bounds = bounds;
    exhibits[first].caption = fmt::format("{} {}", data.name, movement.name);
    exhibits[first].startsRow = options.frames > 1;
}

std::vector<Exhibit> animationExhibits(std::string_view name, const ViewOptions& options) {
    const ArmatureData& data = ArmatureData::named(name);
    std::vector<Exhibit> exhibits;
    for (const std::string& wanted : options.movements) {
        if (const auto* movement = data.findMovement(wanted)) {
            addStrip(exhibits, data, *movement, options);
        } else {
            logError("{}: no movement \"{}\"", name, wanted);
        }
    }
    // Movements asked for by name are not replaced by a default, even if none was found.
    if (!options.movements.empty()) return exhibits;
    for (const auto& movement : data.movements) {
        // Unless all are wanted, only the first movement passes, as the list is empty just until
        // then.
        if (options.allMovements || exhibits.empty()) addStrip(exhibits, data, movement, options);
    }
    // An armature with bones but no movements is still shown, as it stands.
    if (exhibits.empty() && !data.bones.empty()) {
        const auto pose = make<Pose>(name, "", 0, options);
        exhibits.push_back({pose, pose->extent(), data.name});
    }
    return exhibits;
}

// Unites the world boxes of a node and all its descendants, for containers that have no size of
// their own.
Rect subtreeBounds(const Node& node) {
    Rect bounds = node.worldBox();
    for (const Ref<Node>& child : node.children()) bounds = bounds.united(subtreeBounds(*child));
    return bounds;
}

Ref<Node> loadMap(const std::string& file, const ViewOptions& options) {
    auto tmx = loadTmx(file);
    if (!tmx) return nullptr;
    const auto map = make<TileMap>(std::move(*tmx));
    // The scenery goes behind the map with order -1; if it does not load, the map is shown without
    // it.
    if (const auto decor = options.sceneFile.empty() ? nullptr : loadSceneFile(options.sceneFile)) map->add(decor, -1);
    return map;
}

Ref<Node> loadNode(const std::string& file, const ViewOptions& options) {
    if (file.ends_with(".tmx")) return loadMap(file, options);
    if (file.ends_with(".json")) return loadSceneFile(file);
    // Any other extension is taken for a picture.
    return make<Sprite>(file);
}

}  // namespace

std::vector<Exhibit> exhibitsOf(const std::string& asset, const ViewOptions& options) {
    if (asset.ends_with(kAnimationExtension)) {
        return animationExhibits(asset.substr(0, asset.size() - kAnimationExtension.size()), options);
    }
    // A name without a dot is taken for an animation given without its extension.
    if (asset.find('.') == asset.npos) return animationExhibits(asset, options);

    const Ref<Node> node = loadNode(asset, options);
    if (!node) return {};
    for (const std::string& name : options.shown) node->get(name).setVisible(true);
    // Hiding comes second, so a node named in both lists ends up hidden.
    for (const std::string& name : options.hidden) node->get(name).setVisible(false);
    // The node's own box is preferred, then that of its subtree, and the window's size stands in
    // when both are empty.
    const Rect bounds = node->boundingBox().empty() ? subtreeBounds(*node) : node->boundingBox();
    return {{node, bounds.empty() ? Rect::of(windowSize()) : bounds, asset}};
}

}  // namespace velmora
