#pragma once

#include <stdexcept>
#include <string>

namespace velmora {

/// Thrown inside a loader when a file makes no sense; the loader catches it and logs it with the file's name.
struct AssetError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace velmora
