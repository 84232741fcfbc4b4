#pragma once

#include <cstdint>
#include <filesystem>
#include <future>
#include <span>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace lumi {

/// Pixels in rows from the top, four bytes each: red, green, blue and straight alpha.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    Bitmap() = default;
    /// Transparent white.
    Bitmap(int width, int height);

    /// Empty when the bytes are no PNG or JPEG of at most `largestSide` each way, which is checked before decoding.
    static Bitmap Decode(std::span<const std::uint8_t> bytes, int largestSide);
    static Bitmap Load(const std::filesystem::path& file);
    /// As a PNG when the name ends so, otherwise as a JPEG.
    bool Save(const std::filesystem::path& file) const;

    bool Empty() const { return pixels.empty(); }
    std::uint8_t* At(int x, int y) { return &pixels[4 * (static_cast<std::size_t>(y) * width + x)]; }
    const std::uint8_t* At(int x, int y) const { return &pixels[4 * (static_cast<std::size_t>(y) * width + x)]; }
    /// The colour at a share of the width and height, counted from the lower left.
    Color Sample(Vector2 share) const;
    /// Each new pixel is the mean of the area it covers.
    Bitmap Shrunk(int newWidth, int newHeight) const;
};

/// The pixels behind a sprite, read from their file when first asked for, or aside beforehand.
class Picture {
public:
    explicit Picture(std::filesystem::path file) : m_File(std::move(file)) {}
    explicit Picture(Bitmap bitmap) : m_Bitmap(std::move(bitmap)) {}

    /// Waits for a reading begun aside.
    const Bitmap& Pixels();
    /// From the file's header, without decoding it.
    Vector2 Size();
    /// Starts decoding the file on a thread of its own, unless the pixels are here or on their way.
    void ReadAside();
    /// Whether `Pixels` would return at once.
    bool IsRead() const;
    /// Frees the pixels of a picture that can be read again.
    void ReleasePixels();
    /// Where the picture is read from; empty for one made in memory.
    const std::filesystem::path& File() const { return m_File; }
    /// A photograph has no clear pixels.
    bool IsPhotograph() const { return m_File.extension() == ".jpg"; }
    /// Whether the cache by name holds it, besides the sprites that show it.
    bool IsKept() const { return m_Kept; }
    void SetKept(bool kept) { m_Kept = kept; }

private:
    std::filesystem::path m_File;
    Bitmap m_Bitmap;
    std::future<Bitmap> m_Reading;
    Vector2 m_Size{0};
    bool m_Kept = false;
};

}  // namespace lumi
