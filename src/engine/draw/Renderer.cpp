#include "engine/draw/Renderer.h"

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"

namespace lumi {
namespace {

constexpr float kFaintest = 1.0f / 255;
constexpr SDL_Color kSurround{0x0b, 0x10, 0x20, 0xff};
/// A new screen's landscapes take a few frames to decode aside; this many are held back for them at most.
constexpr int kMostHeldFrames = 6;

std::uint8_t ToByte(float value) {
    return static_cast<std::uint8_t>(std::clamp(value * 255 + 0.5f, 0.0f, 255.0f));
}

}  // namespace

bool Renderer::Draw(bool waitForPictures) {
    m_Camera = Affine{{1, 0}, {0, -1}, Screen::ToWindow({0, 0})} * Screen::Camera();
    m_Screen = {Screen::Margin(), Screen::Margin() + Screen::Size()};
    CollectGraphics(m_Items);
    std::erase_if(m_Items, [this](const DrawItem& item) {
        return item.inherited.alpha * item.graphic->Alpha() < kFaintest ||
               !std::isnormal(item.graphic->GetNode().ToWorld().Determinant()) || !InReach(item);
    });
    if (!PicturesReady() && !waitForPictures && ++m_HeldFrames <= kMostHeldFrames) {
        // The screen that went before may be gone, and its landscape with it, while the next one's is being read.
        m_Store.DropUnused();
        return false;
    }
    m_HeldFrames = 0;
    const int generation = m_Store.Generation();
    BuildMeshes();
    if (m_Store.Generation() != generation) BuildMeshes();

    SDL_RenderSetClipRect(m_Renderer, nullptr);
    SDL_SetRenderDrawColor(m_Renderer, kSurround.r, kSurround.g, kSurround.b, kSurround.a);
    SDL_RenderClear(m_Renderer);
    m_DrawCalls = 0;
    // What lies under a full-screen page is never seen, and filling its pixels costs as much as the page's own.
    std::size_t first = m_Items.size();
    while (first > 0 && !(m_Meshes[first - 1] && Covers(m_Items[first - 1], *m_Meshes[first - 1]))) --first;
    for (std::size_t i = first > 0 ? first - 1 : 0; i < m_Items.size(); ++i) {
        if (m_Meshes[i]) Add(m_Items[i], *m_Meshes[i]);
    }
    Flush();
    m_Store.DropUnused();
    return true;
}

bool Renderer::InReach(const DrawItem& item) const {
    const Rect bounds = item.graphic->GetNode().WorldRect();
    return !Rect::Around(bounds.Center(), bounds.Size() + 1.0f).Intersect(item.inherited.clip).Empty();
}

bool Renderer::PicturesReady() {
    bool ready = true;
    for (const DrawItem& item : m_Items) {
        const Sprite* sprite = item.graphic->ShownSprite();
        if (sprite && sprite->GetPicture()) ready = m_Store.Prepare(sprite->GetPicture()) && ready;
    }
    return ready;
}

void Renderer::BuildMeshes() {
    const float canvasDensity = Screen::Size().x / Canvas::kReferenceSize.x;
    m_Meshes.assign(m_Items.size(), nullptr);
    for (std::size_t i = 0; i < m_Items.size(); ++i) {
        Graphic& graphic = *m_Items[i].graphic;
        const Affine& toWorld = graphic.GetNode().ToWorld();
        const float scale = std::max(glm::length(toWorld.x), glm::length(toWorld.y)) * m_Camera.x.x / canvasDensity;
        Guarded([&] { m_Meshes[i] = &graphic.CurrentMesh(&m_Store, canvasDensity, scale); });
    }
}

bool Renderer::Covers(const DrawItem& item, const Mesh& mesh) const {
    const auto* image = dynamic_cast<const Image*>(item.graphic);
    if (!image || mesh.vertices.size() != 4 || item.inherited.alpha < 1) return false;
    const std::shared_ptr<Picture>& picture = image->GetSprite().GetPicture();
    if (!picture || picture->File().extension() != ".jpg") return false;
    const Affine toWindow = m_Camera * item.graphic->GetNode().ToWorld();
    if (toWindow.x.y != 0 || toWindow.y.x != 0) return false;
    Vector2 low = toWindow(mesh.vertices[0].position);
    Vector2 high = low;
    for (const Vertex& vertex : mesh.vertices) {
        if (vertex.color.a < 1) return false;
        low = glm::min(low, toWindow(vertex.position));
        high = glm::max(high, toWindow(vertex.position));
    }
    const Rect clip = m_Camera.Bounds(item.inherited.clip);
    const auto holdsScreen = [&](Vector2 min, Vector2 max) {
        return min.x <= m_Screen.min.x && min.y <= m_Screen.min.y && max.x >= m_Screen.max.x && max.y >= m_Screen.max.y;
    };
    return holdsScreen(low, high) && holdsScreen(clip.min, clip.max);
}

void Renderer::Add(const DrawItem& item, const Mesh& mesh) {
    if (mesh.indices.empty()) return;
    const Rect clip = m_Camera.Bounds(item.inherited.clip).Intersect(m_Screen);
    if (mesh.Texture() != m_Texture || clip != m_Clip) Flush();
    m_Texture = mesh.Texture();
    m_Clip = clip;

    Affine toWindow = m_Camera * item.graphic->GetNode().ToWorld();
    if (item.graphic->SnapsToPixels()) toWindow.origin = glm::round(toWindow.origin);
    const int first = static_cast<int>(m_Vertices.size());
    for (const Vertex& vertex : mesh.vertices) {
        const Color& color = vertex.color;
        m_Vertices.push_back(
            {toWindow(vertex.position),
             {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a * item.inherited.alpha)},
             vertex.uv});
    }
    for (const int index : mesh.indices) m_Indices.push_back(first + index);
}

void Renderer::Flush() {
    static_assert(sizeof(WindowVertex) == sizeof(SDL_Vertex));
    if (!m_Indices.empty() && !m_Clip.Empty()) {
        const SDL_Rect clip{RoundToInt(m_Clip.min.x), RoundToInt(m_Clip.min.y), RoundToInt(m_Clip.Width()),
                            RoundToInt(m_Clip.Height())};
        SDL_RenderSetClipRect(m_Renderer, &clip);
        SDL_RenderGeometry(m_Renderer, m_Texture, reinterpret_cast<const SDL_Vertex*>(m_Vertices.data()),
                           static_cast<int>(m_Vertices.size()), m_Indices.data(), static_cast<int>(m_Indices.size()));
        ++m_DrawCalls;
    }
    m_Vertices.clear();
    m_Indices.clear();
}

Bitmap Renderer::ReadPixels() const {
    Bitmap bitmap(RoundToInt(Screen::WindowSize().x), RoundToInt(Screen::WindowSize().y));
    SDL_RenderReadPixels(m_Renderer, nullptr, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), 4 * bitmap.width);
    for (std::size_t i = 3; i < bitmap.pixels.size(); i += 4) bitmap.pixels[i] = 255;
    return bitmap;
}

}  // namespace lumi
