#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/draw/Sprite.h"

struct SDL_Texture;

namespace lumi {

class TextureStore;

struct Vertex {
    Vector2 position{0};
    Color color;
    Vector2 uv{0};
};

/// The triangles of one graphic in its node's own space, all on one texture. Shapes, glyphs and all pictures of up to
/// 512 pixels share a texture and can be mixed; a larger picture needs a mesh to itself.
class Mesh {
public:
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    /// Where the mesh covers every pixel wholly, in the node's own space and before its colours' alpha: whatever lies
    /// beneath is not seen there.
    std::vector<Rect> solid;
    /// The first vertex of each quad that shows its colour alone, on plain white: the renderer may draw such a quad
    /// without the texture. A shape's middle comes first, so that it can be drawn apart beneath the rest.
    std::vector<int> plain;

    /// Empties the mesh for a graphic shown at `density` pixels a unit. Without a store it gets no texture.
    void Reset(TextureStore* store, float density);

    float Density() const { return m_Density; }
    SDL_Texture* Texture() const { return m_Texture; }
    TextureStore* Store() const { return m_Store; }

    /// Makes a picture ready to be shown at about `size` units and gives its texture coordinates, `min` being those of
    /// its lower left. Without a picture, those of plain white.
    Rect Use(const Sprite& sprite, Vector2 size);

    /// Four vertices: lower left, upper left, upper right, lower right.
    void AddQuad(const Rect& rect, const Rect& uv, Color color);
    void AddTriangle(int a, int b, int c) { indices.insert(indices.end(), {a, b, c}); }
    /// A picture stretched over the rectangle, or a shape fitted to it.
    void AddSprite(const Sprite& sprite, const Rect& rect, Color color);
    /// The same as `AddSprite` in one quad, where a shape would take nine: for a small sprite stamped many times.
    void AddStamp(const Sprite& sprite, const Rect& rect, Color color);

    /// Moves the vertices from `first` on; how one part of a mesh is turned.
    void Transform(std::size_t first, const Affine& map);
    /// Cuts a mesh of upright quads to a rectangle.
    void CropQuads(const Rect& keep);

private:
    void AddShape(const Shape& shape, const Rect& rect, Color color);

    TextureStore* m_Store = nullptr;
    SDL_Texture* m_Texture = nullptr;
    /// Keeps the texture of a large picture alive.
    std::shared_ptr<Picture> m_Picture;
    float m_Density = 1;
};

}  // namespace lumi
