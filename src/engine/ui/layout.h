#pragma once

#include <string_view>

#include "engine/ui/image_view.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"

namespace velmora {

/// Builds the widget tree of a layout file. A missing or malformed file is logged as an error and gives an empty panel.
Ref<Widget> loadLayout(std::string_view file);

/// Builds the tree of a scene file. A missing or malformed file is logged as an error and gives null.
Ref<Node> loadSceneFile(std::string_view file);

}  // namespace velmora
