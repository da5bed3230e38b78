#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace velmora {

/// What reading a file gave.
struct FileBytes {
    /// `LinkToNothing`: a symbolic link whose target is not there.
    enum class Outcome { Read, Absent, Unreadable, NotAFile, TooLarge, LinkToNothing };

    Outcome outcome = Outcome::Absent;
    std::string bytes;
    std::error_code error;  ///< Why an existing file could not be read.
};

/// Reads a regular file of at most `limit` bytes whole, without waiting for a pipe or a device.
FileBytes readFileUpTo(const std::string& path, std::size_t limit);

/// Where writing to `path` goes: a symbolic link is followed, so that the link stays and its target changes. A link
/// that cannot be followed stays as it is.
std::string throughLinks(const std::string& path);

/// Removes what replaceFile leaves when the program ends in its middle.
void removeDraft(const std::string& path);

/// Replaces a file so that, whatever happens meanwhile, it is either wholly old or wholly new.
/// With `sync` that holds through a power cut too.
std::error_code replaceFile(const std::string& path, std::string_view bytes, bool sync);

/// Renames a file to the first free name of PATH.damaged-1, PATH.damaged-2, …, and says which.
std::optional<std::string> setFileAside(const std::string& path);
/// Writes `bytes` under the name that setFileAside would give, leaving the file itself alone, and says which.
std::optional<std::string> keepCopyAside(const std::string& path, std::string_view bytes, bool sync);

}  // namespace velmora
