#include "engine/draw/Picture.h"

#include <SDL_image.h>

#include <array>
#include <cstring>
#include <fstream>
#include <memory>
#include <mutex>
#include <utility>

#include "engine/core/Log.h"

namespace lumi {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr int kJpegQuality = 90;
/// A JPEG's frame header comes after its tables, a few hundred bytes in for the game's own pictures.
constexpr std::streamsize kHeadBytes = 16384;

Bitmap FromSurface(SDL_Surface* loaded) {
    Surface surface(loaded, SDL_FreeSurface);
    // Pixels are converted straight into the bitmap, so that a landscape is never held three times over while it is
    // read; only a palette or a colour key needs a whole surface on the way.
    if (surface && (surface->format->palette || SDL_HasColorKey(surface.get()))) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface) return {};
    Bitmap bitmap;
    bitmap.width = surface->w;
    bitmap.height = surface->h;
    bitmap.pixels.resize(4 * static_cast<std::size_t>(surface->w) * surface->h);
    if (SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                          SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), 4 * surface->w) != 0) {
        return {};
    }
    return bitmap;
}

struct Declared {
    std::int64_t width = 0;
    std::int64_t height = 0;

    bool Valid() const { return width > 0 && height > 0; }
};

/// The width and height that a PNG's or JPEG's header declares; nothing valid for anything else.
Declared DeclaredSize(std::span<const std::uint8_t> bytes) {
    const auto number = [&](std::size_t at, std::size_t length) {
        std::int64_t value = 0;
        for (std::size_t i = at; i < at + length; ++i) value = value << 8 | (i < bytes.size() ? bytes[i] : 0);
        return value;
    };
    if (number(0, 4) == 0x89504e47) return {number(16, 4), number(20, 4)};
    if (number(0, 2) != 0xffd8) return {};
    for (std::size_t at = 2; number(at, 1) == 0xff; at += 2 + number(at + 2, 2)) {
        const std::int64_t marker = number(at + 1, 1);
        if (marker >= 0xc0 && marker <= 0xc2) return {number(at + 7, 2), number(at + 5, 2)};
        // Only tables, application data and comments may be stepped over on the way to the frame header.
        if (marker != 0xc4 && marker != 0xdb && marker != 0xdd && (marker < 0xe0 || marker == 0xff)) break;
    }
    return {};
}

/// The old pixels along one side that a new one covers, from the first, and how much of each.
struct Span {
    int first = 0;
    std::vector<float> shares;
};

std::vector<Span> Spans(int oldSize, int newSize) {
    const float step = static_cast<float>(oldSize) / static_cast<float>(newSize);
    std::vector<Span> spans(newSize);
    for (int i = 0; i < newSize; ++i) {
        const float low = static_cast<float>(i) * step;
        const float high = static_cast<float>(i + 1) * step;
        Span& span = spans[i];
        span.first = static_cast<int>(low);
        for (int old = span.first; old < oldSize && static_cast<float>(old) < high; ++old) {
            span.shares.push_back(std::min(high, static_cast<float>(old + 1)) - std::max(low, static_cast<float>(old)));
        }
    }
    return spans;
}

/// Enough of a file for its header.
std::vector<std::uint8_t> Head(const std::filesystem::path& file) {
    std::vector<std::uint8_t> bytes(kHeadBytes);
    std::ifstream stream(file, std::ios::binary);
    stream.read(reinterpret_cast<char*>(bytes.data()), kHeadBytes);
    bytes.resize(static_cast<std::size_t>(stream.gcount()));
    return bytes;
}

}  // namespace

Bitmap::Bitmap(int width, int height)
    : width(width), height(height), pixels(4 * static_cast<std::size_t>(width) * height, 255) {
    for (std::size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 0;
}

Bitmap Bitmap::Decode(std::span<const std::uint8_t> bytes, int largestSide) {
    const Declared size = DeclaredSize(bytes);
    if (!size.Valid() || std::max(size.width, size.height) > largestSide) return {};
    return FromSurface(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1));
}

Bitmap Bitmap::Load(const std::filesystem::path& file) {
    return FromSurface(IMG_Load(file.c_str()));
}

bool Bitmap::Save(const std::filesystem::path& file) const {
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(pixels.data()), width, height,
                                                             32, 4 * width, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    if (!surface) return false;
    if (file.extension() == ".png") return IMG_SavePNG(surface.get(), file.c_str()) == 0;
    return IMG_SaveJPG(surface.get(), file.c_str(), kJpegQuality) == 0;
}

Color Bitmap::Sample(Vector2 share) const {
    if (Empty()) return kWhite;
    const std::uint8_t* pixel = At(std::clamp(static_cast<int>(share.x * width), 0, width - 1),
                                   std::clamp(static_cast<int>((1 - share.y) * height), 0, height - 1));
    return {pixel[0] / 255.0f, pixel[1] / 255.0f, pixel[2] / 255.0f, pixel[3] / 255.0f};
}

Bitmap Bitmap::Shrunk(int newWidth, int newHeight) const {
    // Each new pixel is a box over the old ones, weighted by their alpha; the box is taken across, then down.
    const std::vector<Span> columns = Spans(width, newWidth);
    const std::vector<Span> rows = Spans(height, newHeight);
    using Sums = std::array<float, 4>;
    std::vector<Sums> across(static_cast<std::size_t>(height) * newWidth);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < newWidth; ++x) {
            Sums& sums = across[static_cast<std::size_t>(y) * newWidth + x];
            const Span& span = columns[x];
            for (std::size_t i = 0; i < span.shares.size(); ++i) {
                const std::uint8_t* pixel = At(span.first + static_cast<int>(i), y);
                const float weight = span.shares[i] * pixel[3];
                for (int c = 0; c < 3; ++c) sums[c] += weight * pixel[c];
                sums[3] += weight;
            }
        }
    }
    Bitmap result(newWidth, newHeight);
    const float area = static_cast<float>(width) / newWidth * static_cast<float>(height) / newHeight;
    for (int y = 0; y < newHeight; ++y) {
        const Span& span = rows[y];
        for (int x = 0; x < newWidth; ++x) {
            Sums sums{};
            for (std::size_t i = 0; i < span.shares.size(); ++i) {
                const Sums& row = across[static_cast<std::size_t>(span.first + i) * newWidth + x];
                for (int c = 0; c < 4; ++c) sums[c] += span.shares[i] * row[c];
            }
            if (sums[3] <= 0) continue;
            for (int c = 0; c < 3; ++c) result.At(x, y)[c] = RoundToInt(sums[c] / sums[3]);
            result.At(x, y)[3] = std::min(255, RoundToInt(sums[3] / area));
        }
    }
    return result;
}

const Bitmap& Picture::Pixels() {
    if (m_Bitmap.Empty() && !m_File.empty()) {
        ReadAside();
        m_Bitmap = m_Reading.get();
        if (m_Bitmap.Empty()) LogError("Cannot read the picture {}", std::exchange(m_File, {}).string());
    }
    return m_Bitmap;
}

Vector2 Picture::Size() {
    if (m_Size.x != 0) return m_Size;
    if (m_Bitmap.Empty() && !m_File.empty()) {
        const Declared declared = DeclaredSize(Head(m_File));
        if (declared.Valid()) return m_Size = Vector2(declared.width, declared.height);
    }
    return m_Size = Vector2(Pixels().width, Pixels().height);
}

void Picture::ReadAside() {
    if (!m_Bitmap.Empty() || m_File.empty() || m_Reading.valid()) return;
    // The codecs are set up once, before any thread uses them.
    static std::once_flag codecs;
    std::call_once(codecs, [] { IMG_Init(IMG_INIT_JPG | IMG_INIT_PNG); });
    m_Reading = std::async(std::launch::async, [file = m_File] { return Bitmap::Load(file); });
}

bool Picture::IsRead() const {
    if (!m_Bitmap.Empty() || m_File.empty()) return true;
    return m_Reading.valid() && m_Reading.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void Picture::ReleasePixels() {
    if (!m_File.empty()) m_Bitmap = {};
}

}  // namespace lumi
