#pragma once

#include <memory>

namespace velmora {

template <auto destroy>
struct Destroyer {
    void operator()(auto* object) const { destroy(object); }
};

/// Owns an object of a C library, which `destroy` frees.
template <class T, auto destroy>
using Owned = std::unique_ptr<T, Destroyer<destroy>>;

}  // namespace velmora
