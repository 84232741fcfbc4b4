#pragma once

#include <vector>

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
    /// Laid out as SDL takes it.
    struct WindowVertex {
        Vector2 position;
        std::array<std::uint8_t, 4> color;
        Vector2 uv;
    };

    /// Whether the item lies near enough to its clip to be seen; what is well outside a list's window is not worth a
    /// mesh.
    bool InReach(const DrawItem& item) const;
    /// Whether every picture the items show can be drawn at once; those that cannot are being read aside.
    bool PicturesReady();
    void BuildMeshes();
    /// Whether the mesh hides the whole screen: a plain, opaque photograph over all of it.
    bool Covers(const DrawItem& item, const Mesh& mesh) const;
    void Add(const DrawItem& item, const Mesh& mesh);
    void Flush();

    SDL_Renderer* m_Renderer;
    TextureStore m_Store;
    /// From the world to the window's pixels.
    Affine m_Camera;
    Rect m_Screen;
    std::vector<DrawItem> m_Items;
    std::vector<const Mesh*> m_Meshes;
    std::vector<WindowVertex> m_Vertices;
    std::vector<int> m_Indices;
    SDL_Texture* m_Texture = nullptr;
    Rect m_Clip;
    int m_DrawCalls = 0;
    int m_HeldFrames = 0;
};

}  // namespace lumi
