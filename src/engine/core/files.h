#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/json.h"

namespace velmora {

/// The folder of the content pack, which the host sets. Both folders are given back ending in a slash.
void setAssetFolder(std::string folder);
const std::string& assetFolder();

/// The folder for saves and settings, which the host sets and creates.
void setWritableFolder(std::string folder);
const std::string& writableFolder();

/// The folder that holds the running program.
std::string programFolder();

/// Where the named asset is. An absolute path stands for itself.
std::string assetPath(std::string_view name);
bool assetExists(std::string_view name);
/// The names of the files in an asset folder, which is "" or ends in a slash, each starting with the folder's name.
/// Where there are many files to ask after, this is far quicker than asking after each.
std::vector<std::string> assetsIn(std::string_view folder);
/// Logs an error naming the file if it cannot be read.
std::optional<std::string> readAsset(std::string_view name);
/// Logs an error naming the file, and gives null, if it cannot be read or is malformed.
Json readJsonAsset(std::string_view name);

bool fileExists(const std::string& path);
/// Nothing, and no error logged, if the file cannot be read in full.
std::optional<std::string> readFile(const std::string& path);

}  // namespace velmora
