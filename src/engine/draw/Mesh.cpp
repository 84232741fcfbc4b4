/*
 * Builds the vertex and index lists of one graphic from quads. `Reset` comes first, since it
 * supplies the store, the starting texture and the density by which units become pixels. Sprites
 * then become a single textured quad, or nine slices when they are shapes, and `AddQuad` writes
 * both. Along the way `solid` and `plain` record what the renderer may skip or simplify, so
 * whatever moves vertices afterwards must drop the records it makes untrue.
 */
#include "engine/draw/Mesh.h"

#include "engine/draw/TextureStore.h"

namespace lumi {
namespace {

constexpr int kExactCornerSide = 48;
constexpr int kLargestCorner = 384;
constexpr int kLargestSoftCorner = 96;

/// Large corners come in steps, so that a shape that grows does not fill the atlas with every size on its way.
int CornerSide(float pixels, bool soft) {
    int side = std::max(1, RoundToInt(pixels));
    // 48 stays 48, but 49 to 64 all become 64 and 65 becomes 80. The caller stretches the corner
    // to the length it needs.
    if (side > kExactCornerSide) side = (side + 15) / 16 * 16;
    return std::min(side, soft ? kLargestSoftCorner : kLargestCorner);
}

}  // namespace

void Mesh::Reset(TextureStore* store, float density) {
    vertices.clear();
    indices.clear();
    solid.clear();
    plain.clear();
    m_Store = store;
    m_Texture = store ? store->Atlas() : nullptr;
    // Lets go of the last graphic's picture, which this mesh no longer shows.
    m_Picture.reset();
    m_Density = density;
}

Rect Mesh::Use(const Sprite& sprite, Vector2 size) {
    if (!m_Store) return sprite.GetPicture() ? Rect{{0, 0}, {1, 1}} : Rect();
    if (!sprite.GetPicture()) return m_Store->White();
    const auto region = m_Store->PictureAt(sprite.GetPicture(), size * m_Density);
    // The texture belongs to the whole mesh, so quads added earlier are drawn with this one as
    // well.
    m_Texture = region.texture;
    m_Picture = sprite.GetPicture();
    return region.uv;
}

// `CropQuads` relies on this order: the first vertex holds the lower corner and the third the
// upper one, in position and texture alike.
void Mesh::AddQuad(const Rect& rect, const Rect& uv, Color color) {
    const int first = static_cast<int>(vertices.size());
    vertices.push_back({rect.min, color, uv.min});
    vertices.push_back({{rect.min.x, rect.max.y}, color, {uv.min.x, uv.max.y}});
    vertices.push_back({rect.max, color, uv.max});
    vertices.push_back({{rect.max.x, rect.min.y}, color, {uv.max.x, uv.min.y}});
    AddTriangle(first, first + 1, first + 2);
    AddTriangle(first + 2, first + 3, first);
}

void Mesh::AddSprite(const Sprite& sprite, const Rect& rect, Color color) {
    if (rect.Empty()) return;
    if (sprite && !sprite.GetPicture() && m_Store) return AddShape(sprite.GetShape(), rect, color * sprite.Tint());
    // With a store, only an empty sprite gets here without a picture, and it is filled with plain
    // white. The index is taken before `AddQuad` appends the vertices.
    if (!sprite.GetPicture() && m_Store) plain.push_back(static_cast<int>(vertices.size()));
    AddQuad(rect, Use(sprite, rect.Size()), color * sprite.Tint());
}

void Mesh::AddStamp(const Sprite& sprite, const Rect& rect, Color color) {
    if (!sprite || sprite.GetPicture() || !m_Store || rect.Empty()) return AddSprite(sprite, rect, color);
    // The shape is made at whole pixels, at least one each way: 10.3 units at density 2 are 20.6
    // pixels, rounded to 21. `pixel` is then the size of one of these in units.
    const Vector2 pixels = glm::max(glm::round(rect.Size() * m_Density), 1.0f);
    const Vector2 pixel = rect.Size() / pixels;
    const Shape& shape = sprite.GetShape();
    const float scale = pixels.x / rect.Width();
    const Rect uv = m_Store->WholeShape({shape.radius * scale, shape.outline * scale, shape.softness * scale},
                                        RoundToInt(pixels.x), RoundToInt(pixels.y));
    // Grown by one pixel on each side, like the outer edges of the nine slices in `AddShape`.
    AddQuad({rect.min - pixel, rect.max + pixel}, uv, color * sprite.Tint());
}

void Mesh::AddShape(const Shape& shape, const Rect& rect, Color color) {
    // Nine slices: one corner mirrored four times, its inner edges stretched between.
    const float half = std::min(rect.Width(), rect.Height()) / 2;
    // How far a corner slice reaches inward: enough for the rounding, outline or softness, but at
    // most half the shorter side, so that opposite corners never overlap. A 100 by 40 shape with
    // radius 30 gets a reach of 20; at density 2 that is a side of 40 pixels of 0.5 units each,
    // and a corner radius of 40 pixels.
    const float reach = std::min(half, std::max({shape.radius, shape.outline + 2 / m_Density, shape.softness}));
    const int side = CornerSide(reach * m_Density, shape.softness > 0);
    const float pixel = reach / static_cast<float>(side);
    const Rect corner = m_Store->Corner(
        {std::min(shape.radius, reach) / pixel, shape.outline / pixel, std::min(shape.softness, reach) / pixel}, side);

    if (shape.outline == 0 && shape.softness == 0) {
        // A cross of two bands, clear of the smoothed rim and the rounded corners.
        const float rim = 2 * std::max(pixel, 1 / m_Density);
        // In the same example the rim is 1 and `round` is 20, so the first band covers 20 to 80
        // across and 1 to 39 up, while the second has no height.
        const float round = std::max(std::min(shape.radius, reach), rim);
        solid.push_back({{rect.min.x + round, rect.min.y + rim}, {rect.max.x - round, rect.max.y - rim}});
        solid.push_back({{rect.min.x + rim, rect.min.y + round}, {rect.max.x - rim, rect.max.y - round}});
    }
    const Vector2 stops[] = {rect.min - pixel, rect.min + reach, rect.max - reach, rect.max + pixel};
    // Running up to the corner's inner edge and back mirrors it. The middle slices have the same
    // coordinate at both ends, so they stretch that edge.
    const Vector2 uvs[] = {corner.min, corner.max, corner.max, corner.min};
    // The middle first; no two slices share a pixel, so their order changes nothing drawn.
    constexpr int kMiddle = 4;
    for (const int at : {kMiddle, 0, 1, 2, 3, 5, 6, 7, 8}) {
        const int row = at / 3;
        const int column = at % 3;
        const Rect slice{{stops[column].x, stops[row].y}, {stops[column + 1].x, stops[row + 1].y}};
        // Slices vanish when two corners meet, as the middle row does above. An outlined shape
        // leaves its middle open.
        if (slice.Empty() || (at == kMiddle && shape.outline > 0)) continue;
        // The corner's innermost pixel is wholly covered unless the shape is soft.
        if (at == kMiddle && shape.softness == 0) plain.push_back(static_cast<int>(vertices.size()));
        AddQuad(slice, {{uvs[column].x, uvs[row].y}, {uvs[column + 1].x, uvs[row + 1].y}}, color);
    }
}

void Mesh::Transform(std::size_t first, const Affine& map) {
    // A turned rectangle may no longer be upright, so the solid areas are given up; that only
    // costs some skipped drawing. `plain` holds vertex numbers, which do not change.
    solid.clear();
    for (std::size_t i = first; i < vertices.size(); ++i) vertices[i].position = map(vertices[i].position);
}

void Mesh::CropQuads(const Rect& keep) {
    solid.clear();
    plain.clear();
    for (std::size_t first = 0; first + 4 <= vertices.size(); first += 4) {
        // Both rectangles are copied before the loop below moves the vertices they come from.
        const Rect rect{vertices[first].position, vertices[first + 2].position};
        const Rect uv{vertices[first].uv, vertices[first + 2].uv};
        for (Vertex& vertex : std::span(vertices).subspan(first, 4)) {
            // Clamping keeps the number of vertices, so the indices stay valid, and a quad wholly
            // outside shrinks to no area. A quad from 0 to 10 cut at 4 has its left vertices moved
            // to 4 and their texture coordinates to 0.4 of the way across.
            vertex.position = glm::clamp(vertex.position, keep.min, keep.max);
            vertex.uv = uv.At(glm::clamp((vertex.position - rect.min) / rect.Size(), 0.0f, 1.0f));
        }
    }
}

}  // namespace lumi
