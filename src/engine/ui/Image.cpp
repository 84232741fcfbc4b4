/*
 * Turns a sprite into a mesh when `Graphic` asks for one: pictures are fitted and perhaps rounded,
 * other sprites are left to the mesh, and a partial fill is cropped last. The setters only store
 * values and mark the mesh dirty.
 */
#include "engine/ui/Image.h"

#include "engine/draw/Picture.h"

namespace lumi {
namespace {

constexpr int kCornerSteps = 8;

/// A fan over a rounded rectangle, with a fringe one pixel wide that smooths its edge.
void AddRoundedPicture(Mesh& mesh, const Rect& rect, const Rect& uv, float radius, Color color) {
    const auto add = [&](Vector2 point, float alpha) {
        // The outer fringe lies half a pixel outside the rectangle; the clamp keeps it from
        // reading past the picture's edge.
        const Vector2 share = glm::clamp((point - rect.min) / rect.Size(), 0.0f, 1.0f);
        mesh.vertices.push_back({point, color.WithAlpha(color.a * alpha), uv.At(share)});
    };
    // A radius of 30 on a 100 by 40 rectangle becomes 20, which leaves a flat core and half
    // circles at the ends.
    radius = std::min({radius, rect.Width() / 2, rect.Height() / 2});
    const Rect core{rect.min + radius, rect.max - radius};
    // Half a pixel in units: 0.25 at a density of 2. The edge fades from 0.25 inside to 0.25
    // outside, one pixel in all.
    const float fringe = 0.5f / mesh.Density();
    const Vector2 corners[] = {{1, 1}, {0, 1}, {0, 0}, {1, 0}};
    for (int corner = 0; corner < 4; ++corner) {
        for (int step = 0; step <= kCornerSteps; ++step) {
            const Vector2 direction = DirectionAt(90 * (corner + static_cast<float>(step) / kCornerSteps));
            add(core.At(corners[corner]) + direction * (radius - fringe), 1);
            add(core.At(corners[corner]) + direction * (radius + fringe), 0);
        }
    }
    const int center = static_cast<int>(mesh.vertices.size());
    add(rect.Center(), 1);
    // Inner points have even indices and their outer partners follow. Four corners of nine steps
    // give 72 points, so the centre is 72 and the pair at 70 wraps round to 0. The indices count
    // from 0, so the mesh must be empty at the start.
    for (int inner = 0; inner < center; inner += 2) {
        const int next = (inner + 2) % center;
        mesh.AddTriangle(center, inner, next);
        mesh.AddTriangle(inner, inner + 1, next + 1);
        mesh.AddTriangle(inner, next + 1, next);
    }
}

}  // namespace

Image::Image(Sprite sprite, Color color) : m_Sprite(std::move(sprite)) {
    SetColor(color);
}

void Image::SetSprite(Sprite sprite) {
    if (sprite == m_Sprite) return;
    m_Sprite = std::move(sprite);
    SetMeshDirty();
}

void Image::SetFit(Fit fit) {
    m_Fit = fit;
    SetMeshDirty();
}

void Image::SetCornerRadius(float radius) {
    m_CornerRadius = radius;
    SetMeshDirty();
}

void Image::SetFillAmount(float amount, bool vertical) {
    m_FillAmount = std::clamp(amount, 0.0f, 1.0f);
    m_FillsVertically = vertical;
    SetMeshDirty();
}

void Image::SetNativeSize() {
    if (m_Sprite.GetPicture()) GetNode().SetSize(m_Sprite.NativeSize());
}

void Image::FillMesh(Mesh& mesh) {
    const Rect rect = GetNode().LocalRect();
    if (rect.Empty()) return;
    if (m_Sprite.GetPicture()) {
        AddPicture(mesh, rect);
    } else {
        mesh.AddSprite(m_Sprite, rect, GetColor());
    }
    // Cropping works on quads, so with a corner radius the fill amount has no effect.
    if (m_FillAmount == 1 || m_CornerRadius > 0) return;
    // One rectangle's size is spare on each side, so only the fill edge cuts. For a rectangle from
    // (0, 0) to (100, 40) filled to 0.25, `keep` runs from (-100, -40) to (25, 80).
    Rect keep{rect.min - rect.Size(), rect.max + rect.Size()};
    const int axis = m_FillsVertically ? 1 : 0;
    keep.max[axis] = rect.At(Vector2(m_FillAmount))[axis];
    mesh.CropQuads(keep);
}

void Image::AddPicture(Mesh& mesh, Rect rect) const {
    const Vector2 native = m_Sprite.NativeSize();
    // A width of 0 would be divided by below.
    if (native.x == 0) return;
    const Vector2 ratio = rect.Size() / native;
    Vector2 shown = rect.Size();
    if (m_Fit == Fit::Contain) shown = native * std::min(ratio.x, ratio.y);
    if (m_Fit == Fit::Cover) shown = native * std::max(ratio.x, ratio.y);

    // A 200 by 100 picture in a 100 by 100 rectangle is shown at 100 by 50 with `Contain`, and the
    // rectangle shrinks to that. With `Cover` it is shown at 200 by 100, the rectangle stays, and
    // `uv` keeps the middle half of the width.
    rect = Rect::Around(rect.Center(), glm::min(shown, rect.Size()));
    const Rect whole = mesh.Use(m_Sprite, shown);
    const Rect uv = Rect::Around(whole.Center(), whole.Size() * rect.Size() / shown);
    const Color color = GetColor() * m_Sprite.Tint();
    if (m_CornerRadius > 0) return AddRoundedPicture(mesh, rect, uv, m_CornerRadius, color);
    mesh.AddQuad(rect, uv, color);
    // A rounded picture has returned by now, so its full rectangle is not listed as solid.
    if (m_Sprite.GetPicture()->IsPhotograph()) mesh.solid.push_back(rect);
}

}  // namespace lumi
