/*
 * Rewrites meshes that a graphic has already filled. `ColorGradualChange` either splits each quad
 * down its middle or recolours the vertices in place. `PolygonImage` replaces a single quad with
 * up to 16 strips that follow the picture's visible pixels, and keeps the strips it found until
 * the picture changes. Both rely on quads whose four corners follow each other in the vertex list.
 */
#include "frame/graphics/MeshEffects.h"

#include "engine/draw/Picture.h"
#include "engine/ui/Image.h"

namespace lumi {
namespace {

constexpr int kQuadSize = 4;
constexpr int kBandCount = 16;

Vertex Midway(const Vertex& a, const Vertex& b, Color color) {
    return {(a.position + b.position) / 2.0f, color, (a.uv + b.uv) / 2.0f};
}

/// Level bands that together hold every visible pixel, as shares of the picture from its lower left.
std::vector<Rect> VisibleBands(const Bitmap& bitmap) {
    std::vector<Rect> bands;
    const Vector2 size(bitmap.width, bitmap.height);
    for (int band = 0; band < kBandCount; ++band) {
        // Multiplying before dividing leaves no row out when the height is no multiple of 16: a
        // height of 100 gives bands from 0, 6, 12, 18, 25 and so on.
        const int top = bitmap.height * band / kBandCount;
        const int bottom = bitmap.height * (band + 1) / kBandCount;
        // These starting values are crossed over, so a band without a visible pixel keeps left
        // above right and is left out below.
        int left = bitmap.width;
        int right = 0;
        for (int y = top; y < bottom; ++y) {
            for (int x = 0; x < bitmap.width; ++x) {
                if (bitmap.At(x, y)[3] == 0) continue;
                left = std::min(left, x);
                right = std::max(right, x + 1);
            }
        }
        // Bitmap rows count down from the top, but shares count up from the bottom: rows 0 to 6 of
        // 100 become 0.94 to 1.
        if (left < right) bands.push_back({Vector2(left, size.y - bottom) / size, Vector2(right, size.y - top) / size});
    }
    return bands;
}

}  // namespace

void ColorGradualChange::ModifyMesh(Mesh& mesh) {
    if (!mesh.vertices.empty()) isMid ? TintMiddles(mesh) : TintAcross(mesh);
}

void ColorGradualChange::TintMiddles(Mesh& mesh) const {
    const std::vector<Vertex> corners = std::exchange(mesh.vertices, {});
    mesh.indices.clear();
    // Vertices left over after the last full group of four are dropped.
    for (std::size_t i = 0; i + kQuadSize <= corners.size(); i += kQuadSize) {
        const Vertex* quad = &corners[i];
        const int first = static_cast<int>(mesh.vertices.size());
        mesh.vertices.insert(mesh.vertices.end(), {quad[0], quad[1], Midway(quad[1], quad[2], color), quad[2], quad[3],
                                                   Midway(quad[0], quad[3], color)});
        // Vertices 2 and 5 are the new middle points, so the halves are 0, 1, 2, 5 and 2, 3, 4, 5.
        // The outer corners keep their own colours.
        for (int index : {0, 1, 2, 0, 2, 5, 2, 3, 4, 2, 4, 5}) mesh.indices.push_back(first + index);
    }
}

void ColorGradualChange::TintAcross(Mesh& mesh) const {
    const auto place = [this](const Vertex& vertex) { return vertex.position[mDirection]; };
    const auto [first, last] = std::ranges::minmax(mesh.vertices, {}, place);
    const float span = place(last) - place(first);
    // Copied before the loop repaints the first vertex. The whole mesh fades from this one colour,
    // whatever the other vertices had.
    const Color base = mesh.vertices.front().color;
    for (Vertex& vertex : mesh.vertices) {
        // With ends at 10 and 30, a vertex at 15 takes a quarter of the way. A mesh without extent
        // keeps the base colour.
        vertex.color = Lerp(base, color, span > 0 ? (place(vertex) - place(first)) / span : 0);
    }
}

void PolygonImage::ModifyMesh(Mesh& mesh) {
    const auto* image = GetNode().Get<Image>();
    if (!image || !image->GetSprite().GetPicture() || image->FillAmount() < 1) return;
    if (mesh.vertices.size() != kQuadSize) return;
    const std::shared_ptr<Picture>& picture = image->GetSprite().GetPicture();
    // When neither pointer orders before the other they share one owner. So the pixels are scanned
    // on first use and for another picture, but not on each rebuild.
    if (m_BandsOf.owner_before(picture) || picture.owner_before(m_BandsOf) || m_BandsOf.expired()) {
        m_Bands = VisibleBands(picture->Pixels());
        m_BandsOf = picture;
    }
    const std::vector<Rect>& bands = m_Bands;
    // Every band spans the full width, so there is nothing to cut and the single quad stays.
    if (std::ranges::count(bands, 1.0f, &Rect::Width) == kBandCount) return;

    const Rect rect{mesh.vertices[0].position, mesh.vertices[2].position};
    const Rect uv{mesh.vertices[0].uv, mesh.vertices[2].uv};
    const Color color = mesh.vertices[0].color;
    mesh.vertices.clear();
    mesh.indices.clear();
    for (const Rect& band : bands) {
        // The same shares are applied to the position and to the texture, so the visible part
        // neither moves nor stretches. A wholly transparent picture leaves the mesh empty.
        mesh.AddQuad({rect.At(band.min), rect.At(band.max)}, {uv.At(band.min), uv.At(band.max)}, color);
    }
}

}  // namespace lumi
