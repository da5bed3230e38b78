#pragma once

#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace velmora {

/// What the command line says about how to show an asset.
struct ViewOptions {
    std::vector<std::string> movements;
    std::vector<std::string> skins;  // BONE=IMAGE
    std::vector<std::string> shown;
    std::vector<std::string> hidden;
    std::string sceneFile;
    int frames = 8;
    bool boxes = true;
    bool allMovements = false;
};

/// One picture on a sheet.
struct Exhibit {
    Ref<Node> node;
    Rect bounds;  // In the coordinates of the node's parent.
    std::string caption;
    bool startsRow = false;
};

/// The pictures that show an asset: one, or for an animation a strip of frames for each movement.
std::vector<Exhibit> exhibitsOf(const std::string& asset, const ViewOptions& options);

}  // namespace velmora
