#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace velmora {

/// Replaces a file so that, whatever happens meanwhile, it is either wholly old or wholly new.
/// With `sync` that holds through a power cut too.
std::error_code replaceFile(const std::string& path, std::string_view bytes, bool sync);

/// Renames a file to the first free name of PATH.damaged-1, PATH.damaged-2, …, and says which.
std::optional<std::string> setFileAside(const std::string& path);
/// Writes `bytes` under the name that setFileAside would give, leaving the file itself alone, and says which.
std::optional<std::string> keepCopyAside(const std::string& path, std::string_view bytes, bool sync);

}  // namespace velmora
