/*
 * Turns picture names into shared handles, from the pack's index or else from a loose file. The
 * index is read once, on the first request, and builds each listed picture with its place on a
 * page that its neighbours share; loose files join the same map as they are named. Only headers
 * and the index are read for this, while decoding is left to the page. Pictures from outside take
 * another path: they are decoded at once and kept in no map.
 */
#include "engine/gfx/image.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/gfx/page.h"

namespace velmora {
namespace {

constexpr std::string_view kIndexFile = "atlas.json";

/// Lets the index be asked with any text, without making a string of it.
struct NameHash {
    using is_transparent = void;
    // The standard makes a string and a view of the same text hash alike, so a view finds a key
    // stored as a string.
    size_t operator()(std::string_view name) const { return std::hash<std::string_view>()(name); }
};

/// Every picture is asked for by name, thousands of them, and each sprite asks again.
using Index = std::unordered_map<std::string, Image, NameHash, std::equal_to<>>;

/// Which files the pack holds. Each folder is listed once, which is far quicker than asking after every file.
class PackFiles {
public:
    bool has(const std::string& name) {
        // For "ui/a.png" this is "ui/". With no slash, `rfind` gives `npos`, which plus 1 wraps to
        // 0, so the folder is empty and stands for the top of the pack.
        std::string folder = name.substr(0, name.rfind('/') + 1);
        if (!listed_.contains(folder)) {
            for (std::string& file : assetsIn(folder)) files_.insert(std::move(file));
            listed_.insert(std::move(folder));
        }
        // Compares the whole path, so `assetsIn` has to give names that include their folder.
        return files_.contains(name);
    }

private:
    std::unordered_set<std::string> listed_;
    std::unordered_set<std::string> files_;
};

Image wholePage(std::shared_ptr<Page> page, PixelSize pixels) {
    // One point to each pixel, held at its centre.
    const Size size = pixels.asSize();
    return Image(std::make_shared<ImageData>(ImageData{.page = std::move(page), .size = size, .pivot = size.center()}));
}

/// Null where the entry has none, or one that does not fit the picture.
std::shared_ptr<const Coverage> readCoverage(const std::string& name, const Json& entry, Size pixels) {
    const Json* found = entry.find("coverage");
    if (!found) return nullptr;
    const Json& coverage = *found;
    auto read = std::make_shared<Coverage>(Coverage{.stripWidth = coverage["strip"].asFloat()});
    const std::vector<Json>& strips = coverage["strips"].items();
    read->strips.reserve(strips.size());
    for (const Json& strip : strips) {
        read->strips.push_back({strip[0].asFloat(), strip[1].asFloat(), strip[2].asFloat(), strip[3].asFloat()});
    }
    // An empty solid band fits anywhere; one with rows must lie within the shown rows, since
    // drawing splits the strip into clear, solid and clear from top to bottom.
    const auto fits = [&](const Coverage::Strip& strip) {
        const bool isSolidInside = strip.opaqueTop >= strip.opaqueBottom ||
                                   (strip.opaqueTop >= strip.shownTop && strip.opaqueBottom <= strip.shownBottom);
        return strip.shownTop >= 0 && strip.shownBottom <= pixels.height && isSolidInside;
    };
    // The last strip may be narrower, so the count is rounded up: 100 pixels in strips of 32 need
    // 4. The width is tested first, as it is the divisor.
    if (read->stripWidth > 0 && std::ceil(pixels.width / read->stripWidth) == read->strips.size() &&
        std::ranges::all_of(read->strips, fits)) {
        return read;
    }
    logError("{}: the coverage of {} does not fit its rect", kIndexFile, name);
    // Only the coverage is dropped; the picture itself stays usable.
    return nullptr;
}

Image readEntry(const std::string& name, const Json& entry, std::shared_ptr<Page> page) {
    const Json& rect = entry["rect"];
    const float density = entry["density"].asFloat(1);
    const Size pixels{rect[2].asFloat(), rect[3].asFloat()};
    // Density divides the size below, so it must be above 0. The empty image still enters the
    // index, so the name is not looked for as a loose file later.
    if (Rect::of(pixels).empty() || density <= 0) {
        logError("{}: {} needs a rect and a density above 0", kIndexFile, name);
        return {};
    }
    // The rect is in pixels of the page, size and pivot in points: 200 by 100 pixels at density 2
    // make 100 by 50 points, with a default pivot of (50, 25).
    const Size size{pixels.width / density, pixels.height / density};
    const Vec2 pivot{entry["pivot"][0].asFloat(size.center().x), entry["pivot"][1].asFloat(size.center().y)};
    const Vec2 corner{rect[0].asFloat(), rect[1].asFloat()};
    return Image(std::make_shared<ImageData>(
        ImageData{std::move(page), corner, density, size, pivot, readCoverage(name, entry, pixels)}));
}

/// The pictures of the pack's index, and the first thing wrong with it.
struct PictureIndex {
    Index pictures;
    bool found = false;  ///< A pack without an index holds loose files only.
    // The first fault stays, as later checks run only while this is empty.
    std::string fault;
};

PictureIndex readIndex() {
    PictureIndex index;
    const std::string path = assetPath(kIndexFile);
    const auto text = readFile(path);
    index.found = text.has_value();
    if (!text) {
        index.fault = fmt::format("{} {}", path, fileExists(path) ? "cannot be read" : "is missing");
        return index;
    }
    std::string error;
    // Text that does not parse becomes a null value, which fails the test for "pages" too; `error`
    // then tells the two cases apart.
    const Json atlas = Json::parse(*text, &error).value_or(Json());
    if (!atlas["pages"].isArray()) {
        index.fault = error.empty() ? fmt::format("{}: \"pages\" is not a list of pages", path)
                                    : fmt::format("{}: malformed JSON {}", path, error);
        return index;
    }
    const std::vector<Json>& listings = atlas["pages"].items();
    size_t pictures = 0;
    for (const Json& listing : listings) pictures += listing["images"].size();
    // Room for all the names at once spares the map from rehashing as it fills.
    index.pictures.reserve(pictures);
    PackFiles pack;
    for (size_t number = 1; const Json& listing : listings) {
        const std::string file = listing["file"].asString();
        // A fault here is noted but does not stop the loop, so the pictures of this page and the
        // later ones are still indexed.
        if (index.fault.empty() && !listing["images"].isObject()) {
            index.fault = fmt::format("{}, page {}: \"images\" is not an object of pictures", path, number);
        } else if (index.fault.empty() && !pack.has(file)) {
            index.fault = fmt::format("{}, page {}: its file \"{}\" is not in the pack", path, number, file);
        }
        ++number;
        const std::vector<Json::Member>& entries = listing["images"].members();
        // A page that is one of several baked to be decoded side by side names the densities of them all, and so
        // comes at the scale that the others do.
        std::vector<float> densities;
        for (const Json& density : listing["densities"].items()) densities.push_back(density.asFloat(1));
        // Without a list of its own, the page gets one density for each of its pictures, repeats
        // included.
        if (densities.empty()) {
            densities.reserve(entries.size());
            for (const auto& [name, entry] : entries) densities.push_back(entry["density"].asFloat(1));
        }
        // One page object serves every picture of the listing, so preloading any of them prepares
        // it for the rest.
        const auto page = makeFilePage(file, std::move(densities));
        // If two pages list the same name, the later one wins.
        for (const auto& [name, entry] : entries) index.pictures.insert_or_assign(name, readEntry(name, entry, page));
    }
    return index;
}

PictureIndex& pictureIndex() {
    // Stays changeable after reading, because `Image::named` adds loose files to it.
    static PictureIndex index = readIndex();
    return index;
}

Image readLooseFile(std::string_view name) {
    const auto file = readFile(assetPath(name));
    const auto pixels = Bitmap::peekSize(file.value_or(""));
    // The bytes read here serve only to learn the size; the page is given the name, not the bytes.
    if (pixels) return wholePage(makeFilePage(std::string(name)), *pixels);
    logError("{}: {}", name, file ? "not a PNG or JPEG picture" : "no such picture");
    return {};
}

}  // namespace

Image Image::named(std::string_view name) {
    if (name.empty()) return {};
    PictureIndex& index = pictureIndex();
    // The initialiser of a static runs once, so the fault is logged at the first name asked for
    // and not again.
    [[maybe_unused]] static const bool toldOfTheFault = [&index] {
        if (index.found && !index.fault.empty()) logError("{}", index.fault);
        return true;
    }();
    if (const auto known = index.pictures.find(name); known != index.pictures.end()) return known->second;
    // An empty result is stored as well, so a missing file is read and logged once, however many
    // sprites ask for it.
    return index.pictures[std::string(name)] = readLooseFile(name);
}

std::optional<std::string> Image::indexFault() {
    // Reads the index if no picture has been named yet, but logs nothing itself.
    const std::string& fault = pictureIndex().fault;
    return fault.empty() ? std::nullopt : std::optional(fault);
}

Image Image::decode(std::string_view bytes, int maxPixels) {
    const auto pixels = Bitmap::peekSize(bytes);
    if (!pixels || pixels->width * pixels->height > maxPixels) return {};
    auto bitmap = Bitmap::decode(bytes);
    // Each call makes a page of its own, even for the same bytes, and a failure comes back empty
    // without a log from here.
    return bitmap ? wholePage(makeBitmapPage(std::move(*bitmap)), *pixels) : Image();
}

Size Image::size() const {
    return data_ ? data_->size : Size();
}

Vec2 Image::pivot() const {
    return data_ ? data_->pivot : Vec2();
}

void Image::preload() const {
    if (data_) data_->page->preload();
}

void Image::reserve() const {
    // Unlike `preload`, this tells the page which part of it is wanted and what that part covers.
    if (data_) data_->page->reserve(data_->onPage(), data_->coverage);
}

}  // namespace velmora
