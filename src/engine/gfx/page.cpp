#include "engine/gfx/page.h"

#include <SDL.h>
#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <future>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/workers.h"
#include "engine/gfx/image.h"
#include "engine/gfx/shrinking_decoder.h"

namespace velmora {
namespace {

// Below this, pages stay although their scene has ended: the next room is likely to want them again.
constexpr std::int64_t kComfortableBytes = 24 << 20;
// Pages are decoded for a screen's density rounded up to this step, so that a window a few pixels larger than
// another decodes nothing anew, and a picture shrunk by a simple ratio keeps its edges clean.
constexpr float kDensityStep = 0.2f;
// Below this much over a step, a density counts as on it.
constexpr float kDensityTolerance = 1e-3f;

class FilePage;

// Reading the pack and decoding it free much more than they keep, and the C library keeps what is freed unless told.
void giveBackFreedMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

struct Residence {
    std::vector<std::shared_ptr<FilePage>> pages;
    std::weak_ptr<SDL_Renderer> preloadTarget;
    bool preloadsAhead = false;
    int preloadsHeld = 0;
    float pixelsPerPoint = 0;  // 0 until a frame is drawn: then pages come as the pack has them.
    int scene = 0;
    int decodes = 0;
} residence;

class FilePage : public Page, public std::enable_shared_from_this<FilePage> {
public:
    FilePage(std::string file, std::vector<float> densities)
        : file_(std::move(file)), densities_(std::move(densities)) {
        std::ranges::sort(densities_);
    }

    // Decoded for the density that the screen is expected to need, since none has been drawn yet.
    void decodeAhead() {
        if (texture() || broken_ || ahead_.valid()) return;
        ahead_ = workers::run(
            [file = file_, scale = scaleFor(residence.pixelsPerPoint)] { return decodeWhole(file, scale); });
    }

    void prepare(const Renderer& renderer, float, const Rect& picture) override {
        keepThrough(residence.scene, renderer, &picture);
    }

    // A loading scene preloads for the scene that follows it.
    void preload() override {
        if (residence.preloadsHeld > 0) {
            lastScene_ = std::max(lastScene_, residence.scene + 1);
            return;
        }
        if (const Renderer renderer = residence.preloadTarget.lock()) return keepThrough(residence.scene + 1, renderer);
        if (!residence.preloadsAhead) return;
        lastScene_ = std::max(lastScene_, residence.scene + 1);
        decodeAhead();
    }

    void reserve(const Rect& picture, std::shared_ptr<const Coverage> coverage) override {
        const int next = residence.scene + 1;
        lastScene_ = std::max(lastScene_, next);
        const auto asked = std::ranges::find(asked_, picture, [](const Asked& asked) { return asked.wanted.picture; });
        if (asked == asked_.end()) {
            asked_.push_back({{picture, std::move(coverage)}, next});
        } else {
            asked->lastScene = next;
        }
    }

    /// Unloads pages, those longest unwanted first, but none that was last wanted in `scene` or later, while more
    /// than `comfortable` bytes are held.
    static void makeRoom(int scene, std::int64_t comfortable = kComfortableBytes) {
        auto& pages = residence.pages;
        std::ranges::stable_sort(pages, std::greater(), [](const auto& page) { return page->lastScene_; });
        while (!pages.empty() && pageStats().residentBytes > comfortable && pages.back()->lastScene_ < scene) {
            logDebug("Unloading {}", pages.back()->file_);
            pages.back()->unload();
            pages.pop_back();
        }
    }

private:
    /// Decodes the page unless its texture holds what is wanted: the `drawn` picture, or else all that the running
    /// scene and the next have asked for. Only pictures that were asked for are gathered, so that a scene that draws
    /// what it did not ask for makes the page whole, once.
    void keepThrough(int scene, const Renderer& renderer, const Rect* drawn = nullptr) {
        lastScene_ = std::max(lastScene_, scene);
        if (broken_) return;
        const float scale = scaleFor(residence.pixelsPerPoint);
        const bool isReady = texture() && scale <= scale_;
        // Each frame asks this of every picture that it draws.
        if (isReady && drawn && holds(*drawn)) return;
        std::erase_if(asked_, [](const Asked& asked) { return asked.lastScene < residence.scene; });
        if (isReady && !drawn &&
            std::ranges::all_of(asked_, [this](const Asked& asked) { return holds(asked.wanted.picture); }))
            return;
        std::vector<Wanted> pictures;
        pictures.reserve(asked_.size());
        for (const Asked& asked : asked_) pictures.push_back(asked.wanted);
        if (drawn && !std::ranges::count(pictures, *drawn, &Wanted::picture)) {
            if (!pictures.empty()) logDebug("A picture of {} that its scene did not ask for makes it whole", file_);
            pictures.clear();
        }
        makeRoom(residence.scene);
        scale_ = texture() ? std::max(scale_, scale) : scale;
        logDebug("Decoding {} at {:.2f} of its size", file_, scale_);
        ++residence.decodes;
        broken_ = !decode(renderer, pictures);
        if (broken_) {
            unload();
            return logError("{}: not a usable picture", file_);
        }
        if (!std::ranges::count(residence.pages, shared_from_this())) residence.pages.push_back(shared_from_this());
        giveBackFreedMemory();
    }

    /// Into a texture that holds only `pictures`, where that is worth it.
    bool decode(const Renderer& renderer, const std::vector<Wanted>& pictures) {
        const auto make = [&](PixelSize whole, PixelSize texels) {
            return makeTexture(renderer, whole, texels, pictures, file_);
        };
        if (ahead_.valid()) {
            // Taken if the screen needs what was expected of it; otherwise the file is read again.
            if (const auto ahead = ahead_.get(); ahead && ahead->scale == scale_) {
                if (!make(ahead->whole, ahead->picture.size)) return false;
                fill(0, ahead->picture);
                return true;
            }
        }
        const std::string bytes = readFile(assetPath(file_)).value_or("");
        const auto size = Bitmap::peekSize(bytes);
        const BandSink sink{
            .begin = [&](PixelSize texels) { return make(*size, texels); },
            .band = [this](int top, const Bitmap& band) { fill(top, band); },
        };
        return size && decodeShrunk(bytes, scale_, sink);
    }

    /// A picture shrunk on another thread, whole, and the size that it has in the pack.
    struct Ahead {
        PixelSize whole;
        float scale;
        Bitmap picture;
    };

    static std::optional<Ahead> decodeWhole(const std::string& file, float scale) {
        const std::string bytes = readFile(assetPath(file)).value_or("");
        const auto whole = Bitmap::peekSize(bytes);
        if (!whole) return std::nullopt;
        Ahead ahead{.whole = *whole, .scale = scale};
        const BandSink sink{
            .begin =
                [&](PixelSize size) {
                    ahead.picture = Bitmap(size);
                    return true;
                },
            .band =
                [&](int top, const Bitmap& band) {
                    std::ranges::copy(band.pixels,
                                      ahead.picture.pixels.begin() + std::ptrdiff_t{top} * band.size.width);
                },
        };
        if (!decodeShrunk(bytes, scale, sink)) return std::nullopt;
        return ahead;
    }

    /// The share of its size that the page needs on a screen of `pixelsPerPoint`: every picture that the pack
    /// carries at that density or above keeps it, and those below lose no more than that.
    float scaleFor(float pixelsPerPoint) const {
        if (pixelsPerPoint <= 0) return 1;
        const float wanted = std::ceil(pixelsPerPoint / kDensityStep - kDensityTolerance) * kDensityStep;
        const auto enough = std::ranges::lower_bound(densities_, wanted - kDensityTolerance);
        return enough == densities_.end() ? 1 : std::min(1.0f, wanted / *enough);
    }

    /// A picture that a scene to come has asked for, and the last such scene.
    struct Asked {
        Wanted wanted;
        int lastScene = 0;
    };

    std::string file_;
    std::vector<float> densities_;
    std::vector<Asked> asked_;
    std::future<std::optional<Ahead>> ahead_;
    float scale_ = 0;
    int lastScene_ = 0;
    bool broken_ = false;
};

class BitmapPage : public Page {
public:
    explicit BitmapPage(Bitmap bitmap) : bitmap_(std::move(bitmap)) {}

    void prepare(const Renderer& renderer, float, const Rect&) override {
        if (!texture()) upload(renderer, bitmap_);
    }

private:
    Bitmap bitmap_;
};

}  // namespace

bool Page::upload(const Renderer& renderer, const Bitmap& bitmap) {
    if (!makeTexture(renderer, bitmap.size, bitmap.size)) return false;
    fill(0, bitmap);
    return true;
}

bool Page::makeTexture(const Renderer& renderer, PixelSize size, PixelSize texels, const std::vector<Wanted>& wanted,
                       std::string_view name) {
    unload();
    owner_ = renderer;
    size_ = size;
    texels_ = texels;
    // What drawing each picture reads: the whole of it, or each run of strips of one that is drawn in bands.
    struct Part {
        Rect area;
        std::size_t picture = 0;
        std::optional<float> runLeft;
    };
    std::vector<Part> parts;
    for (std::size_t i = 0; i < wanted.size(); ++i) {
        const Rect& picture = wanted[i].picture;
        if (!wanted[i].coverage) {
            parts.push_back({picture, i});
            continue;
        }
        std::map<float, Rect> runs;
        wanted[i].coverage->eachBand(picture.size(), textureScale(), [&](const Coverage::Band& band) {
            const Rect area{picture.x + band.left, picture.y + band.top, band.right - band.left,
                            band.bottom - band.top};
            runs[band.left] = runs[band.left].united(area);
        });
        for (const auto& [left, area] : runs) parts.push_back({area, i, left});
    }
    if (!parts.empty()) {
        std::vector<Rect> areas;
        areas.reserve(parts.size());
        for (const Part& part : parts) areas.push_back(part.area);
        gathering_ = gather(areas, size, texels);
    }
    if (gathering_) {
        logDebug("Gathering {} pictures of {} in {} parts into {}x{} of its {}x{}", wanted.size(), name, parts.size(),
                 gathering_->size.width, gathering_->size.height, texels.width, texels.height);
        const Vec2 scale = texelsPerPixel();
        for (std::size_t i = 0; i < parts.size(); ++i) {
            const Gathering::Block& block = gathering_->blocks[gathering_->blockOf[i]];
            const Vec2 shift{(block.toX - block.x) / scale.x, (block.toY - block.y) / scale.y};
            Moved& moved = moved_[{wanted[parts[i].picture].picture.x, wanted[parts[i].picture].picture.y}];
            if (parts[i].runLeft) {
                moved.runs.emplace_back(*parts[i].runLeft, shift);
            } else {
                moved.shift = shift;
            }
        }
    }
    const PixelSize held = gathering_ ? gathering_->size : texels;
    texture_ =
        SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, held.width, held.height);
    if (!texture_) return false;
    SDL_SetTextureScaleMode(texture_, SDL_ScaleModeLinear);
    return true;
}

void Page::fill(int top, const Bitmap& band) {
    if (!texture()) return;
    if (!gathering_) {
        const SDL_Rect rows{0, top, band.size.width, band.size.height};
        SDL_UpdateTexture(texture_, &rows, band.pixels.data(), band.bytesPerRow());
        return;
    }
    for (const Gathering::Block& block : gathering_->blocks) {
        const int first = std::max(top, block.y);
        const int end = std::min(top + band.size.height, block.y + block.height);
        if (first >= end) continue;
        const SDL_Rect rows{block.toX, block.toY + first - block.y, block.width, end - first};
        const Tint* from = band.pixels.data() + std::ptrdiff_t{first - top} * band.size.width + block.x;
        SDL_UpdateTexture(texture_, &rows, from, band.bytesPerRow());
    }
}

std::int64_t Page::textureBytes() const {
    const PixelSize held = gathering_ ? gathering_->size : texels_;
    return texture() ? std::int64_t{sizeof(Tint)} * held.width * held.height : 0;
}

Size Page::extent() const {
    if (!gathering_) return size_.asSize();
    const Vec2 scale = texelsPerPixel();
    return {gathering_->size.width / scale.x, gathering_->size.height / scale.y};
}

Vec2 Page::texelsPerPixel() const {
    return {static_cast<float>(texels_.width) / size_.width, static_cast<float>(texels_.height) / size_.height};
}

Vec2 Page::shiftOf(Vec2 corner, float left) const {
    const auto found = moved_.find({corner.x, corner.y});
    if (found == moved_.end()) return {};
    const Moved& moved = found->second;
    if (moved.runs.empty()) return moved.shift;
    const auto run = std::ranges::lower_bound(moved.runs, left, {}, &std::pair<float, Vec2>::first);
    return run != moved.runs.end() && run->first == left ? run->second : Vec2();
}

void Page::unload() {
    if (texture()) SDL_DestroyTexture(texture_);
    texture_ = nullptr;
    gathering_.reset();
    moved_.clear();
}

std::shared_ptr<Page> makeFilePage(std::string file, std::vector<float> densities) {
    return std::make_shared<FilePage>(std::move(file), std::move(densities));
}

std::shared_ptr<Page> makeBitmapPage(Bitmap bitmap) {
    return std::make_shared<BitmapPage>(std::move(bitmap));
}

void decodeAhead(const std::vector<Image>& images) {
    for (const Image& image : images) {
        if (auto* page = image ? dynamic_cast<FilePage*>(image.data()->page.get()) : nullptr) page->decodeAhead();
    }
}

PreloadsHeld::PreloadsHeld() {
    ++residence.preloadsHeld;
}

PreloadsHeld::~PreloadsHeld() {
    --residence.preloadsHeld;
}

void preloadPagesInto(const Renderer& renderer) {
    residence.preloadTarget = renderer;
    residence.preloadsAhead = false;
}

void preloadPagesAhead() {
    residence.preloadsAhead = true;
}

void decodePagesFor(float pixelsPerPoint) {
    residence.pixelsPerPoint = pixelsPerPoint;
}

void releaseUnwantedPages(KeptPages kept) {
    FilePage::makeRoom(kept == KeptPages::Next ? residence.scene + 1 : residence.scene, 0);
    giveBackFreedMemory();
}

PageStats pageStats() {
    PageStats stats{.decodes = residence.decodes};
    for (const auto& page : residence.pages) stats.residentBytes += page->textureBytes();
    return stats;
}

// What the ending scene drew may well be drawn by the next, so it goes only when another page needs the room.
void trimImages() {
    FilePage::makeRoom(residence.scene++);
    giveBackFreedMemory();
}

}  // namespace velmora
