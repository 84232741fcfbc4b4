/*
 * Holds an SDL surface and reads, changes and saves its pixels. The surface is owned by the
 * picture and freed with it, and failures of SDL are reported through Fail. Pixel does the
 * addressing for the other methods.
 */
#include "art/Picture.h"

#include "common/Maker.h"

#include <SDL_image.h>
#include <glm/common.hpp>

#include <algorithm>
#include <cstdint>

namespace lumi::content {
namespace {

// The pixel methods rely on this layout, with red, green, blue and opacity in that order.
constexpr int kBytesPerPixel = 4;
constexpr int kJpegQuality = 94;

}  // namespace

Picture::Picture(SDL_Surface* surface) : m_Surface(surface, SDL_FreeSurface) {
    if (!surface) Fail("cannot make a picture: {}", SDL_GetError());
}

Picture Picture::FromSvg(std::string_view svg) {
    const std::unique_ptr<SDL_RWops, int (*)(SDL_RWops*)> source(
        SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size())), SDL_RWclose);
    // The zeros keep the size that the SVG states. The source only points into svg, so the text
    // must outlive this call.
    return Picture(IMG_LoadSizedSVG_RW(source.get(), 0, 0));
}

int Picture::Width() const {
    return m_Surface->w;
}

int Picture::Height() const {
    return m_Surface->h;
}

unsigned char* Picture::Pixel(int x, int y) const {
    // Rows are pitch bytes apart, which may be more than the pixels need. Positions aren't checked
    // here.
    return static_cast<unsigned char*>(m_Surface->pixels) + y * m_Surface->pitch + x * kBytesPerPixel;
}

glm::vec3 Picture::At(int x, int y) const {
    // Positions outside the picture read the nearest edge pixel.
    const unsigned char* pixel = Pixel(std::clamp(x, 0, Width() - 1), std::clamp(y, 0, Height() - 1));
    return glm::vec3(pixel[0], pixel[1], pixel[2]) / 255.f;
}

void Picture::Set(int x, int y, glm::vec3 colour) {
    // Channels are clamped and rounded, 0.5 to 128, but the position must lie within the picture.
    const glm::vec3 bytes = glm::clamp(colour, 0.f, 1.f) * 255.f + 0.5f;
    unsigned char* pixel = Pixel(x, y);
    for (int channel = 0; channel < 3; ++channel) pixel[channel] = static_cast<unsigned char>(bytes[channel]);
    pixel[3] = SDL_ALPHA_OPAQUE;
}

void Picture::Overlay(const Picture& above) {
    if (SDL_BlitSurface(above.m_Surface.get(), nullptr, m_Surface.get(), nullptr) != 0) {
        Fail("cannot overlay a picture: {}", SDL_GetError());
    }
}

void Picture::FlipSideways() {
    for (int y = 0; y < Height(); ++y) {
        // Swapping whole 32-bit pixels keeps the channels of each in order.
        auto* row = reinterpret_cast<std::uint32_t*>(Pixel(0, y));
        std::reverse(row, row + Width());
    }
}

Picture Picture::Thumbnail(int top, int size) const {
    Picture small(SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_RGBA32));
    // Shrinks a full-width square that starts at row top. With width 1080 and size 270 each pixel
    // averages a block of 4 × 4. Size must be between 1 and the width, or the block is empty; if
    // it doesn't divide the width, some pixels are skipped.
    const int block = Width() / size;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            glm::vec3 sum(0);
            for (int i = 0; i < block * block; ++i) {
                sum += At(x * Width() / size + i % block, top + y * Width() / size + i / block);
            }
            small.Set(x, y, sum / static_cast<float>(block * block));
        }
    }
    return small;
}

void Picture::Save(const std::filesystem::path& path) const {
    std::filesystem::create_directories(path.parent_path());
    // Only the exact extension ".jpg" gives a JPEG; any other, even ".jpeg", is written as PNG.
    const int result = path.extension() == ".jpg" ? IMG_SaveJPG(m_Surface.get(), path.c_str(), kJpegQuality)
                                                  : IMG_SavePNG(m_Surface.get(), path.c_str());
    if (result != 0) Fail("cannot write {}: {}", path.string(), SDL_GetError());
}

}  // namespace lumi::content
