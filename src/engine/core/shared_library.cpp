/*
 * Looks functions up through SDL and gathers the names it cannot find, so that one error can list
 * them all once the table is made.
 */
#include "engine/core/shared_library.h"

#include <SDL.h>

#include "engine/core/log.h"

namespace velmora {

FunctionTable::Found FunctionTable::find(const char* name) {
    void* address = SDL_LoadFunction(library_, name);
    // With `IMG_Init` and `IMG_SavePNG` both lacking, this ends as "IMG_Init, IMG_SavePNG".
    if (!address) missing_ += missing_.empty() ? name : fmt::format(", {}", name);
    return {address};
}

namespace detail {

void* openLibrary(const char* file) {
    void* library = SDL_LoadObject(file);
    if (!library) logError("{}: the library cannot be opened ({})", file, SDL_GetError());
    return library;
}

bool isComplete(const char* file, const FunctionTable& table) {
    if (table.missing().empty()) return true;
    logError("{}: the library lacks {}", file, table.missing());
    return false;
}

}  // namespace detail
}  // namespace velmora
