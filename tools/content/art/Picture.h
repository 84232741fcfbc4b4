#pragma once

#include <glm/vec3.hpp>

#include <filesystem>
#include <memory>
#include <string_view>

struct SDL_Surface;

namespace lumi::content {

/// Pixels in memory, with y pointing down.
class Picture {
public:
    /// Renders an SVG document at the size it states.
    static Picture FromSvg(std::string_view svg);

    int Width() const;
    int Height() const;

    /// Red, green and blue from 0 to 1. A position outside the picture reads its nearest edge.
    glm::vec3 At(int x, int y) const;
    void Set(int x, int y, glm::vec3 colour);

    /// Lays a picture of the same size over this one.
    void Overlay(const Picture& above);
    void FlipSideways();

    /// The full-width square that starts at row `top`, shrunk to `size` pixels a side.
    Picture Thumbnail(int top, int size) const;

    /// Writes a JPEG or a PNG, as the extension says.
    void Save(const std::filesystem::path& path) const;

private:
    explicit Picture(SDL_Surface* surface);

    unsigned char* Pixel(int x, int y) const;

    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> m_Surface;
};

}  // namespace lumi::content
