#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/geometry.h"

namespace velmora {

struct ImageData;

/// A cheap handle to a picture. Its size is known without decoding; an empty image draws nothing.
class Image {
public:
    Image() = default;
    explicit Image(std::shared_ptr<const ImageData> data) : data_(std::move(data)) {}

    /// A picture of the pack. A missing or broken one is logged as an error and comes back empty; so does "", silently.
    static Image named(std::string_view name);
    /// Why the pack's index of pictures cannot be used, if it cannot. A pack without one holds only loose files, and
    /// gets that as its fault too; the first picture named logs any other.
    static std::optional<std::string> indexFault();
    /// A picture from outside, at density 1; empty when the bytes are none, or it would have more than `maxPixels`.
    static Image decode(std::string_view bytes, int maxPixels);

    explicit operator bool() const { return data_ != nullptr; }
    /// In points.
    Size size() const;
    /// Where a bone holds it, in points from its bottom left.
    Vec2 pivot() const;
    /// Decodes its page now, so that the first drawing does not stall. Does nothing while drawing is off.
    void preload() const;
    /// Keeps its page, or the room for it, through the next scene, for `preload` or the first drawing to decode.
    void reserve() const;

    const ImageData* data() const { return data_.get(); }

private:
    std::shared_ptr<const ImageData> data_;
};

/// Starts decoding the pages of `images` on other threads, so that a first scene need not wait for them while the
/// display opens. A page that is wanted sooner waits for its decoding to end.
void decodeAhead(const std::vector<Image>& images);

/// While one lives, a preload only keeps its page for the next scene: the scene being built asks for all that it can
/// draw afterwards, and its pages are decoded then, each holding only what is asked of it.
class PreloadsHeld {
public:
    PreloadsHeld();
    PreloadsHeld(const PreloadsHeld&) = delete;
    PreloadsHeld& operator=(const PreloadsHeld&) = delete;
    ~PreloadsHeld();
};

/// Lets decoded pages that have gone unused be freed; they come back when next needed. Called at each change of scene.
void trimImages();
/// Which pages `releaseUnwantedPages` keeps: those that the next scene has asked for, and maybe the running scene's.
enum class KeptPages { RunningAndNext, Next };
/// Unloads at once the pages that are not kept, however much room is left.
void releaseUnwantedPages(KeptPages kept = KeptPages::RunningAndNext);

}  // namespace velmora
