#include "engine/gfx/shrinking_decoder.h"

#include <png.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <thread>

namespace velmora {
namespace {

// Rows handed on at once: few enough to cost little memory, enough that a texture is not updated row by row.
constexpr int kBandRows = 64;
// Rows inflated ahead of the shrinking, in bands: enough that neither thread often waits on the other, and few
// enough that they hold little memory.
constexpr int kRelayRows = 16;
constexpr int kRelayBands = 4;
constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";

/// The share of each source pixel that falls within each pixel of a shrunk line.
class Coverage {
public:
    Coverage(int from, int to) : ratio_(static_cast<double>(from) / to) {
        // The weights of all cells lie side by side, since every row of a picture runs through them all.
        std::vector<std::pair<int, std::size_t>> spans;
        for (int out = 0; out < to; ++out) {
            const double start = out * ratio_;
            const double end = std::min<double>(from, (out + 1) * ratio_);
            const std::size_t offset = weights_.size();
            for (int in = static_cast<int>(start); in < end; ++in) {
                weights_.push_back(
                    static_cast<float>((std::min<double>(in + 1, end) - std::max<double>(in, start)) / (end - start)));
            }
            spans.emplace_back(static_cast<int>(start), offset);
        }
        for (std::size_t out = 0; out < spans.size(); ++out) {
            const std::size_t end = out + 1 < spans.size() ? spans[out + 1].second : weights_.size();
            cells_.push_back(
                {spans[out].first, std::span(weights_).subspan(spans[out].second, end - spans[out].second)});
        }
    }

    struct Cell {
        int first = 0;
        std::span<const float> weights;
    };
    const std::vector<Cell>& cells() const { return cells_; }

private:
    double ratio_;
    std::vector<float> weights_;
    std::vector<Cell> cells_;
};

/// Colours weighed by their alpha, so that a transparent pixel lends its colour to none of its neighbours.
struct Premultiplied {
    float r = 0, g = 0, b = 0, a = 0;
};

/// Takes the rows of a picture from the top and hands on those of its shrunk copy, a band at a time.
class Shrinker {
public:
    Shrinker(PixelSize whole, PixelSize size, const BandSink& sink)
        : whole_(whole), size_(size), sink_(sink), band_({size.width, std::min(kBandRows, size.height)}) {
        if (isCopy()) return;
        across_.emplace(whole.width, size.width);
        down_.emplace(whole.height, size.height);
        line_.resize(size.width);
        sums_.assign(2, std::vector<Premultiplied>(size.width));
    }

    void add(const Tint* row) {
        if (isCopy()) return finishRow(row);
        shrinkAcross(row);
        // A source row lies across at most two rows of the copy, since the copy is no taller.
        for (int out = nextOut_; out < nextOut_ + 2 && out < size_.height; ++out) {
            const Coverage::Cell& cell = down_->cells()[out];
            const int index = rowsIn_ - cell.first;
            if (index < 0 || index >= std::ssize(cell.weights)) continue;
            auto& sum = sums_[out - nextOut_];
            const float weight = cell.weights[index];
            for (int x = 0; x < size_.width; ++x) {
                sum[x].r += line_[x].r * weight;
                sum[x].g += line_[x].g * weight;
                sum[x].b += line_[x].b * weight;
                sum[x].a += line_[x].a * weight;
            }
        }
        ++rowsIn_;
        while (nextOut_ < size_.height) {
            const Coverage::Cell& cell = down_->cells()[nextOut_];
            if (rowsIn_ < cell.first + std::ssize(cell.weights)) break;
            finishShrunkRow();
        }
    }

    void finish() {
        if (filled_ > 0) handOn();
    }

private:
    bool isCopy() const { return whole_ == size_; }

    void shrinkAcross(const Tint* row) {
        for (int x = 0; x < size_.width; ++x) {
            const Coverage::Cell& cell = across_->cells()[x];
            Premultiplied sum;
            for (std::size_t i = 0; i < cell.weights.size(); ++i) {
                const Tint pixel = row[cell.first + i];
                const float weight = cell.weights[i] * pixel.alpha;
                sum.r += pixel.color.r * weight;
                sum.g += pixel.color.g * weight;
                sum.b += pixel.color.b * weight;
                sum.a += weight;
            }
            line_[x] = sum;
        }
    }

    void finishShrunkRow() {
        // Rounded half up, as the values are never negative.
        const auto channel = [](float value) {
            return static_cast<std::uint8_t>(std::clamp(value, 0.0f, 255.0f) + 0.5f);
        };
        Tint* out = &band_.at(0, filled_);
        for (const Premultiplied& sum : sums_.front()) {
            if (sum.a <= 0) {
                *out++ = Tint{kBlack, 0};
                continue;
            }
            const float unweigh = 1 / sum.a;
            *out++ =
                Tint{{channel(sum.r * unweigh), channel(sum.g * unweigh), channel(sum.b * unweigh)}, channel(sum.a)};
        }
        std::ranges::rotate(sums_, sums_.begin() + 1);
        std::ranges::fill(sums_.back(), Premultiplied{});
        ++nextOut_;
        if (++filled_ == band_.size.height) handOn();
    }

    void finishRow(const Tint* row) {
        std::memcpy(&band_.at(0, filled_), row, band_.bytesPerRow());
        ++nextOut_;
        if (++filled_ == band_.size.height) handOn();
    }

    void handOn() {
        resizeBand(filled_);
        sink_.band(nextOut_ - filled_, band_);
        resizeBand(std::min(kBandRows, size_.height - nextOut_));
        filled_ = 0;
    }

    void resizeBand(int rows) {
        band_.size.height = rows;
        band_.pixels.resize(static_cast<std::size_t>(rows) * size_.width);
    }

    PixelSize whole_;
    PixelSize size_;
    const BandSink& sink_;
    Bitmap band_;
    int filled_ = 0;
    int nextOut_ = 0;
    int rowsIn_ = 0;
    std::optional<Coverage> across_;
    std::optional<Coverage> down_;
    std::vector<Premultiplied> line_;
    std::vector<std::vector<Premultiplied>> sums_;  // The next row of the copy and the one after it.
};

bool shrinkWhole(const Bitmap& bitmap, float scale, const BandSink& sink) {
    const PixelSize size = shrunkSize(bitmap.size, scale);
    if (!sink.begin(size)) return false;
    Shrinker shrinker(bitmap.size, size, sink);
    for (int y = 0; y < bitmap.size.height; ++y)
        shrinker.add(&bitmap.pixels[static_cast<std::size_t>(y) * bitmap.size.width]);
    shrinker.finish();
    return true;
}

/// Carries bands of rows from the thread that inflates them to the one that shrinks them.
class RowRelay {
public:
    explicit RowRelay(PixelSize whole) : whole_(whole) {
        for (auto& band : bands_) band.resize(static_cast<std::size_t>(whole.width) * kRelayRows);
    }

    int bands() const { return (whole_.height + kRelayRows - 1) / kRelayRows; }
    int rowsOf(int band) const { return std::min(kRelayRows, whole_.height - band * kRelayRows); }

    /// Where band `band` is to be inflated, once the band that had the place before it is shrunk; null once closed.
    Tint* toFill(int band) {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return closed_ || band - shrunk_ < kRelayBands; });
        return closed_ ? nullptr : bands_[band % kRelayBands].data();
    }
    void filled(int band) {
        update([&] { filled_ = band + 1; });
    }

    /// The rows of band `band` once they are inflated; null if the inflating stopped before them.
    const Tint* toShrink(int band) {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return closed_ || band < filled_; });
        return band < filled_ ? bands_[band % kRelayBands].data() : nullptr;
    }
    void shrunk(int band) {
        update([&] { shrunk_ = band + 1; });
    }

    /// Neither side waits for the other any more.
    void close() {
        update([&] { closed_ = true; });
    }

private:
    template <typename Change>
    void update(Change change) {
        {
            const std::scoped_lock lock(mutex_);
            change();
        }
        changed_.notify_all();
    }

    PixelSize whole_;
    std::array<std::vector<Tint>, kRelayBands> bands_;
    std::mutex mutex_;
    std::condition_variable changed_;
    int filled_ = 0;
    int shrunk_ = 0;
    bool closed_ = false;
};

enum class PngRead { Done, Failed, NotRowByRow };

/// Everything that must outlive a jump out of the PNG library, which skips the frames between.
struct PngStream {
    explicit PngStream(std::string_view file) : file(file) {}
    ~PngStream() { png_destroy_read_struct(&png, info ? &info : nullptr, nullptr); }

    std::string_view file;
    std::size_t at = 0;
    png_structp png = nullptr;
    png_infop info = nullptr;
    std::optional<Shrinker> shrinker;
    std::vector<Tint> row;
};

[[noreturn]] void failPng(png_structp png, png_const_charp) {
    png_longjmp(png, 1);
}

void ignorePngWarning(png_structp, png_const_charp) {}

void readPngBytes(png_structp png, png_bytep out, png_size_t length) {
    auto& stream = *static_cast<PngStream*>(png_get_io_ptr(png));
    if (length > stream.file.size() - stream.at) png_error(png, "the file ends early");
    std::memcpy(out, stream.file.data() + stream.at, length);
    stream.at += length;
}

void inflateRows(PngStream& stream, RowRelay& relay, int width) {
    for (int band = 0; band < relay.bands(); ++band) {
        Tint* rows = relay.toFill(band);
        if (!rows) return;
        for (int row = 0; row < relay.rowsOf(band); ++row) {
            png_read_row(stream.png, reinterpret_cast<png_bytep>(rows + std::ptrdiff_t{row} * width), nullptr);
        }
        relay.filled(band);
    }
}

// Inflating a row takes about as long as shrinking it, so the rows are inflated on a thread of their own while this
// one shrinks those before them. False if the file proves broken on the way.
bool shrinkBesideInflating(PngStream& stream, PixelSize whole) {
    RowRelay relay(whole);
    std::jthread inflater([&] {
        // The library jumps here from whichever row it finds broken.
        if (setjmp(png_jmpbuf(stream.png))) return relay.close();
        inflateRows(stream, relay, whole.width);
    });
    // Closed before the inflater is joined, so that it never waits for bands that will not be shrunk.
    const struct Closing {
        RowRelay& relay;
        ~Closing() { relay.close(); }
    } closing{relay};
    for (int band = 0; band < relay.bands(); ++band) {
        const Tint* rows = relay.toShrink(band);
        if (!rows) return false;
        for (int row = 0; row < relay.rowsOf(band); ++row)
            stream.shrinker->add(rows + std::ptrdiff_t{row} * whole.width);
        relay.shrunk(band);
    }
    return true;
}

PngRead streamPng(std::string_view file, float scale, const BandSink& sink) {
    const auto owner = std::make_unique<PngStream>(file);
    PngStream& stream = *owner;
    stream.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, failPng, ignorePngWarning);
    if (stream.png) stream.info = png_create_info_struct(stream.png);
    if (!stream.info) return PngRead::Failed;
    if (setjmp(png_jmpbuf(stream.png))) return PngRead::Failed;

    png_set_read_fn(stream.png, &stream, readPngBytes);
    png_read_info(stream.png, stream.info);
    if (png_get_interlace_type(stream.png, stream.info) != PNG_INTERLACE_NONE) return PngRead::NotRowByRow;
    // Every kind of PNG comes out as 8-bit straight RGBA.
    png_set_expand(stream.png);
    png_set_strip_16(stream.png);
    png_set_gray_to_rgb(stream.png);
    png_set_filler(stream.png, kOpaque, PNG_FILLER_AFTER);
    png_read_update_info(stream.png, stream.info);

    const PixelSize whole{static_cast<int>(png_get_image_width(stream.png, stream.info)),
                          static_cast<int>(png_get_image_height(stream.png, stream.info))};
    if (png_get_rowbytes(stream.png, stream.info) != whole.width * sizeof(Tint)) return PngRead::NotRowByRow;
    const PixelSize size = shrunkSize(whole, scale);
    if (!sink.begin(size)) return PngRead::Failed;
    stream.shrinker.emplace(whole, size, sink);
    if (size != whole) {
        if (!shrinkBesideInflating(stream, whole)) return PngRead::Failed;
    } else {
        stream.row.resize(whole.width);
        for (int y = 0; y < whole.height; ++y) {
            png_read_row(stream.png, reinterpret_cast<png_bytep>(stream.row.data()), nullptr);
            stream.shrinker->add(stream.row.data());
        }
    }
    stream.shrinker->finish();
    return PngRead::Done;
}

}  // namespace

PixelSize shrunkSize(PixelSize whole, float scale) {
    const auto side = [scale](int pixels) {
        return scale >= 1 ? pixels : std::clamp(static_cast<int>(std::lround(pixels * scale)), 1, pixels);
    };
    return {side(whole.width), side(whole.height)};
}

bool decodeShrunk(std::string_view file, float scale, const BandSink& sink) {
    if (!Bitmap::peekSize(file)) return false;
    if (file.starts_with(kPngSignature)) {
        if (const PngRead read = streamPng(file, scale, sink); read != PngRead::NotRowByRow) {
            return read == PngRead::Done;
        }
    }
    const auto bitmap = Bitmap::decode(file);
    return bitmap && shrinkWhole(*bitmap, scale, sink);
}

}  // namespace velmora
