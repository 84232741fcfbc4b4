#pragma once

#include <vector>

#include "engine/draw/TextureStore.h"
#include "engine/ui/DrawList.h"

namespace lumi {

/// Draws the scene: every graphic's mesh from back to front, in as few calls as textures and clipping allow.
class Renderer {
public:
    explicit Renderer(SDL_Renderer* renderer) : m_Renderer(renderer), m_Store(renderer) {}

    void Draw();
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
};

}  // namespace lumi
