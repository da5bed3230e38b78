#pragma once

#include <optional>

#include "data/save/save_data.h"
#include "engine/core/json.h"

namespace velmora {

/// Gives nothing unless the document is a save at all. Otherwise whatever is absent or of the wrong type reads as 0,
/// false, an empty text or an empty list, numbers are brought into range, and what contradicts itself is mended.
std::optional<SaveData> readSave(const Json& document);

/// Writes `save` over the document, leaving the members that this version does not know.
void writeSave(const SaveData& save, Json& document);

/// Whether writing `save` over the document it was read from would change or drop a value that the document holds.
bool rewritingLoses(const SaveData& save, const Json& document);

}  // namespace velmora
