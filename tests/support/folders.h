#pragma once

#include <string>
#include <string_view>

namespace velmora {

/// The root of the repository, ending in a slash.
std::string sourceFolder();

/// An empty folder of this process's own, ending in a slash, which is removed when the process ends.
const std::string& scratchFolder();

/// Writes a file, and the folders that lead to it, under the scratch folder. Returns its path.
std::string writeScratchFile(std::string_view name, std::string_view bytes);

/// Swaps the content pack for an empty one, to be filled by writeAsset.
void useScratchAssets();
/// Adds a file to the scratch pack, switching to that pack if need be.
void writeAsset(std::string_view name, std::string_view bytes);
/// Switches to a scratch pack that is the real one but for this file.
void replaceAsset(std::string_view name, std::string_view bytes);

}  // namespace velmora
