#pragma once

#include "exhibit.h"

namespace velmora {

/// Lays exhibits out in rows with their captions. A lone exhibit is the whole sheet.
Ref<Node> makeSheet(const std::vector<Exhibit>& exhibits, float maxWidth);

}  // namespace velmora
