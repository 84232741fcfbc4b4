#pragma once

#include <chrono>
#include <vector>

#include "engine/draw/Hiding.h"
#include "engine/draw/TextureStore.h"
#include "engine/ui/DrawList.h"

namespace lumi {

/// Draws the scene: every graphic's mesh from back to front, in as few calls as textures and clipping allow.
class Renderer {
public:
    explicit Renderer(SDL_Renderer* renderer) : m_Renderer(renderer), m_Store(renderer) {}

    /// Draws unless the frame shows pictures that are still being read: then, for a few frames at most, the frame is
    /// held back and the screen keeps the last one. Whether it drew.
    bool Draw(bool waitForPictures = false);
    /// What has been drawn and not yet presented.
    Bitmap ReadPixels() const;
    /// Of the last frame drawn.
    int DrawCalls() const { return m_DrawCalls; }

private:
    /// How a batch reads its texture. A picture that lands texel for pixel is read at its texels' centres, where the
    /// nearest texel is exactly what smoothing gives, and an opaque one drawn whole hides what it covers without
    /// blending: both draw the same pixels at a fraction of the software renderer's cost.
    struct Sampling {
        bool exact = false;
        bool opaque = false;

        bool operator==(const Sampling&) const = default;
    };

    /// What the items drawn in one call share; no texture for plain colour.
    struct Batch {
        SDL_Texture* texture = nullptr;
        Sampling sampling;
        Rect clip;

        bool operator==(const Batch&) const = default;
    };

    /// Laid out as SDL takes it.
    struct WindowVertex {
        Vector2 position;
        std::array<std::uint8_t, 4> color;
        Vector2 uv;
    };

    /// Whether the item lies near enough to its clip to be seen; what is well outside a list's window is not worth a
    /// mesh.
    bool InReach(const DrawItem& item) const;
    /// Whether every picture the items show can be drawn at once; those that cannot are being read aside, and their
    /// items are marked in `m_Unready`. Those under a photograph that hides the whole screen are marked in
    /// `m_Deferred` instead, and have no mesh, if their pictures would still have to be read. With `wait`, large
    /// pictures are waited for.
    bool PicturesReady(bool wait);
    /// The pictures the items show, sorted.
    std::vector<const Picture*> ShownPictures() const;
    /// The item's mesh as it is drawn now.
    const Mesh& MeshOf(std::size_t item);
    /// Builds the mesh of every item, or `withinTime`, of as many as the frame has time left for, leaving those whose
    /// pictures are not ready; whether it built them all.
    bool BuildMeshes(bool withinTime);
    /// Whether the mesh hides the whole screen: a plain, opaque photograph over all of it.
    bool Covers(const DrawItem& item, const Mesh& mesh) const;
    /// How a picture of its own texture is drawn (see `Sampling`).
    Sampling SamplingOf(const DrawItem& item, const Mesh& mesh, const Affine& toWindow) const;
    /// From the item's node to the window's pixels.
    Affine ToWindow(const DrawItem& item) const;
    /// Hands `m_Hiding` the solid parts of the items from `first` on.
    void FindHiders(std::size_t first);
    void Add(std::size_t item);
    /// Adds the triangles of the item's mesh from index `from` up to `to` to the batch, flushing the one before if
    /// it differs.
    void Add(std::size_t item, const Affine& toWindow, Batch batch, std::size_t from, std::size_t to);
    /// Adds the quad of four window vertices from `first` on, where the items after it leave it to be seen; false,
    /// adding nothing, when it is seen whole or is no upright quad of one colour.
    bool AddUnhidden(std::size_t item, int first);
    void Flush();

    SDL_Renderer* m_Renderer;
    TextureStore m_Store;
    /// From the world to the window's pixels.
    Affine m_Camera;
    Rect m_Screen;
    std::vector<DrawItem> m_Items;
    std::vector<const Mesh*> m_Meshes;
    std::vector<bool> m_Unready;
    std::vector<bool> m_Deferred;
    /// The photograph whose texture fills in this frame, if any.
    std::shared_ptr<Picture> m_Reading;
    /// Whether the last frame held a new photograph back for one no longer shown to go.
    bool m_WaitedForOneGone = false;
    Hiding m_Hiding;
    std::vector<Rect> m_Parts;
    std::vector<WindowVertex> m_Vertices;
    std::vector<int> m_Indices;
    Batch m_Batch;
    int m_DrawCalls = 0;
    int m_HeldFrames = 0;
    /// When the frame began to be drawn.
    std::chrono::steady_clock::time_point m_Start;
};

}  // namespace lumi
