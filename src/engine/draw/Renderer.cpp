#include "engine/draw/Renderer.h"

#include <SDL.h>

#include <array>
#include <chrono>
#include <optional>
#include <span>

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
/// How long a frame that may be held back spends on new pictures and meshes: making the texture of a landscape, and
/// packing pictures, corners and glyphs into the atlas.
constexpr auto kMeshTime = std::chrono::milliseconds(5);

/// Within this share of a pixel, two positions or two texels count as one.
constexpr float kWhole = 1.0f / 64;
/// A smaller quad is drawn whole, seen or not.
constexpr float kLeastCut = 24 * 24;
/// A smaller plain middle is drawn with the texture, in the batch of the rest.
constexpr float kLeastPlain = 160 * 160;

std::uint8_t ToByte(float value) {
    return static_cast<std::uint8_t>(std::clamp(value * 255 + 0.5f, 0.0f, 255.0f));
}

bool IsNear(Vector2 a, Vector2 b) {
    return glm::all(glm::lessThan(glm::abs(a - b), Vector2(kWhole)));
}

bool ShowsPhotograph(const DrawItem& item) {
    const auto* image = dynamic_cast<const Image*>(item.graphic);
    const std::shared_ptr<Picture>& picture = image ? image->GetSprite().GetPicture() : nullptr;
    return picture && picture->IsPhotograph();
}

/// Whether nothing of the mesh is drawn see-through, be it by its colours or by the groups above the item.
bool ColoursOpaque(const DrawItem& item, const Mesh& mesh) {
    return std::ranges::all_of(
        mesh.vertices, [&](const Vertex& vertex) { return ToByte(vertex.color.a * item.inherited.alpha) == 255; });
}

bool IsUpright(const Affine& map) {
    return map.x.y == 0 && map.y.x == 0;
}

/// Whether the six indices from `at` on are the two triangles of `Mesh::AddQuad`.
bool IsQuadAt(const std::vector<int>& indices, std::size_t at) {
    if (at + 6 > indices.size()) return false;
    const int first = indices[at];
    return indices[at + 1] == first + 1 && indices[at + 2] == first + 2 && indices[at + 3] == first + 2 &&
           indices[at + 4] == first + 3 && indices[at + 5] == first;
}

}  // namespace

bool Renderer::Draw(bool waitForPictures) {
    m_Start = std::chrono::steady_clock::now();
    m_Camera = Affine{{1, 0}, {0, -1}, Screen::ToWindow({0, 0})} * Screen::Camera();
    m_Screen = {Screen::Margin(), Screen::Margin() + Screen::Size()};
    CollectGraphics(m_Items);
    std::erase_if(m_Items, [this](const DrawItem& item) {
        return item.inherited.alpha * item.graphic->Alpha() < kFaintest ||
               !std::isnormal(item.graphic->GetNode().ToWorld().Determinant()) || !InReach(item);
    });
    // Held back while its pictures are read aside, or while its new meshes take longer than a frame has for them: the
    // screen keeps the last frame, and the work goes on in the next.
    const bool mayHold = !waitForPictures && m_HeldFrames < kMostHeldFrames;
    const int generation = m_Store.Generation();
    const bool picturesReady = PicturesReady(!mayHold);
    const std::shared_ptr<Picture> reading = std::exchange(m_Reading, nullptr);
    if (mayHold && (!BuildMeshes(true) || !picturesReady)) {
        // The frame's time left goes to the landscape being read, its rows taken as they are decoded: the decoding
        // would otherwise wait for the next frame once a few rows are ahead.
        if (reading) m_Store.Prepare(reading, false, m_Start + kMeshTime);
        ++m_HeldFrames;
        return false;
    }
    if (!mayHold || m_Store.Generation() != generation) BuildMeshes(false);
    m_HeldFrames = 0;

    SDL_RenderSetClipRect(m_Renderer, nullptr);
    SDL_SetRenderDrawColor(m_Renderer, kSurround.r, kSurround.g, kSurround.b, kSurround.a);
    SDL_RenderClear(m_Renderer);
    m_DrawCalls = 0;
    // What lies under a full-screen page is never seen, and filling its pixels costs as much as the page's own.
    std::size_t first = m_Items.size();
    while (first > 0 && !(m_Meshes[first - 1] && Covers(m_Items[first - 1], *m_Meshes[first - 1]))) --first;
    FindHiders(first > 0 ? first - 1 : 0);
    for (std::size_t i = first > 0 ? first - 1 : 0; i < m_Items.size(); ++i) {
        if (m_Meshes[i]) Add(i);
    }
    Flush();
    return true;
}

bool Renderer::InReach(const DrawItem& item) const {
    const Rect bounds = item.graphic->GetNode().WorldRect();
    return !Rect::Around(bounds.Center(), bounds.Size() + 1.0f).Intersect(item.inherited.clip).Empty();
}

bool Renderer::PicturesReady(bool wait) {
    m_Unready.assign(m_Items.size(), false);
    m_Deferred.assign(m_Items.size(), false);
    // From the top down, so that a photograph not yet read under one that covers the whole screen is left until it
    // shows: a full-screen page over a changing screen does not hold the landscapes coming and going beneath it. One
    // photograph is read at a time, as the one above may turn out to cover the next.
    bool covered = false;
    m_Reading = nullptr;
    // What no sprite shows any more is freed first: the screen that went before may be gone, and its landscape with it.
    m_Store.DropUnused();
    // The landscape of a screen that goes in this frame is freed at its end: a new one waits a frame for that, so that
    // the two are not held at once. Asked only once a photograph is to be read.
    std::optional<bool> goes;
    if (std::exchange(m_WaitedForOneGone, false) || wait) goes = false;
    const auto anotherGoes = [&] {
        if (!goes) goes = m_Store.HoldsLargeBesides(ShownPictures());
        return *goes;
    };
    for (std::size_t i = m_Items.size(); i-- > 0;) {
        const Sprite* sprite = m_Items[i].graphic->ShownSprite();
        if (!sprite || !sprite->GetPicture()) continue;
        const std::shared_ptr<Picture>& picture = sprite->GetPicture();
        const bool unread = picture->IsPhotograph() && !m_Store.HasTexture(picture);
        if (unread && covered) {
            m_Deferred[i] = true;
            continue;
        }
        if (unread && (m_Reading || anotherGoes())) {
            m_Unready[i] = true;
            m_WaitedForOneGone = m_WaitedForOneGone || anotherGoes();
            continue;
        }
        m_Unready[i] = !m_Store.Prepare(picture, wait);
        if (!m_Reading && m_Unready[i] && picture->IsPhotograph()) m_Reading = picture;
        if (covered || m_Unready[i] || !ShowsPhotograph(m_Items[i])) continue;
        const Mesh* mesh = nullptr;
        Guarded([&] { mesh = &MeshOf(i); });
        covered = mesh && Covers(m_Items[i], *mesh);
    }
    return std::ranges::none_of(m_Unready, std::identity());
}

std::vector<const Picture*> Renderer::ShownPictures() const {
    std::vector<const Picture*> shown;
    for (const DrawItem& item : m_Items) {
        if (const Sprite* sprite = item.graphic->ShownSprite()) shown.push_back(sprite->GetPicture().get());
    }
    std::ranges::sort(shown);
    return shown;
}

const Mesh& Renderer::MeshOf(std::size_t item) {
    const float canvasDensity = Screen::Size().x / Canvas::kReferenceSize.x;
    Graphic& graphic = *m_Items[item].graphic;
    const Affine& toWorld = graphic.GetNode().ToWorld();
    const float scale = std::max(glm::length(toWorld.x), glm::length(toWorld.y)) * m_Camera.x.x / canvasDensity;
    return graphic.CurrentMesh(&m_Store, canvasDensity, scale);
}

bool Renderer::BuildMeshes(bool withinTime) {
    m_Meshes.assign(m_Items.size(), nullptr);
    bool all = true;
    for (std::size_t i = 0; i < m_Items.size(); ++i) {
        if (withinTime && std::chrono::steady_clock::now() - m_Start > kMeshTime) return false;
        // Hidden, it is not drawn.
        if (m_Deferred[i]) continue;
        // Its picture would be waited for; it is built once it has been read.
        if (withinTime && m_Unready[i]) {
            all = false;
            continue;
        }
        Guarded([&] { m_Meshes[i] = &MeshOf(i); });
    }
    return all;
}

bool Renderer::Covers(const DrawItem& item, const Mesh& mesh) const {
    if (mesh.vertices.size() != 4 || item.inherited.alpha < 1 || !ShowsPhotograph(item)) return false;
    const Affine toWindow = m_Camera * item.graphic->GetNode().ToWorld();
    if (!IsUpright(toWindow)) return false;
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

Renderer::Sampling Renderer::SamplingOf(const DrawItem& item, const Mesh& mesh, const Affine& toWindow) const {
    if (mesh.Texture() == m_Store.Atlas() || mesh.vertices.size() != 4) return {};
    int width = 0;
    int height = 0;
    SDL_QueryTexture(mesh.Texture(), nullptr, nullptr, &width, &height);
    const Vector2 texels(width, height);
    // Texel for pixel: one map of unit scale, flipped or not, and a whole shift sends every vertex's texel to it.
    const Vector2 start = toWindow(mesh.vertices[0].position);
    const Vector2 startTexel = mesh.vertices[0].uv * texels;
    const Vector2 flip =
        glm::sign((toWindow(mesh.vertices[2].position) - start) * (mesh.vertices[2].uv * texels - startTexel));
    bool exact = flip.x != 0 && flip.y != 0 && IsUpright(toWindow);
    for (const Vertex& vertex : mesh.vertices) {
        const Vector2 at = toWindow(vertex.position);
        const Vector2 texel = vertex.uv * texels;
        exact = exact && IsNear(at, glm::round(at)) && IsNear(texel, glm::round(texel)) &&
                IsNear(at - start, flip * (texel - startTexel));
    }
    return {exact, ShowsPhotograph(item) && ColoursOpaque(item, mesh)};
}

Affine Renderer::ToWindow(const DrawItem& item) const {
    Affine toWindow = m_Camera * item.graphic->GetNode().ToWorld();
    if (item.graphic->SnapsToPixels()) toWindow.origin = glm::round(toWindow.origin);
    return toWindow;
}

void Renderer::FindHiders(std::size_t first) {
    m_Hiding.Clear();
    for (std::size_t i = first; i < m_Items.size(); ++i) {
        const DrawItem& item = m_Items[i];
        const Mesh* mesh = m_Meshes[i];
        if (!mesh || mesh->solid.empty() || !ColoursOpaque(item, *mesh)) continue;
        const Affine toWindow = ToWindow(item);
        if (!IsUpright(toWindow)) continue;
        // A pixel inside of the clip, for the clip is rounded to whole pixels when it is drawn.
        const Rect clip = m_Camera.Bounds(item.inherited.clip).Intersect(m_Screen);
        const Rect within{clip.min + 1.0f, clip.max - 1.0f};
        for (const Rect& solid : mesh->solid) m_Hiding.Add(i, toWindow.Bounds(solid).Intersect(within));
    }
}

void Renderer::Add(std::size_t item) {
    const DrawItem& drawn = m_Items[item];
    const Mesh& mesh = *m_Meshes[item];
    const Affine toWindow = ToWindow(drawn);
    // A large plain middle costs the software renderer less than half as much without the texture.
    std::size_t plain = 0;
    while (IsQuadAt(mesh.indices, plain) && std::ranges::count(mesh.plain, mesh.indices[plain]) > 0) {
        const std::span<const Vertex> quad(&mesh.vertices[mesh.indices[plain]], 4);
        const Vector2 across = toWindow(quad[2].position) - toWindow(quad[1].position);
        const Vector2 up = toWindow(quad[1].position) - toWindow(quad[0].position);
        if (std::abs(across.x * up.y - across.y * up.x) < kLeastPlain) break;
        plain += 6;
    }
    if (plain > 0) Add(item, toWindow, {nullptr, {.opaque = ColoursOpaque(drawn, mesh)}}, 0, plain);
    Add(item, toWindow, {mesh.Texture(), SamplingOf(drawn, mesh, toWindow)}, plain, mesh.indices.size());
}

void Renderer::Add(std::size_t item, const Affine& toWindow, Batch batch, std::size_t from, std::size_t to) {
    if (from >= to) return;
    const DrawItem& drawn = m_Items[item];
    const Mesh& mesh = *m_Meshes[item];
    batch.clip = m_Camera.Bounds(drawn.inherited.clip).Intersect(m_Screen);
    if (batch != m_Batch) Flush();
    m_Batch = batch;

    const int first = static_cast<int>(m_Vertices.size());
    for (const Vertex& vertex : mesh.vertices) {
        const Color& color = vertex.color;
        m_Vertices.push_back(
            {toWindow(vertex.position),
             {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a * drawn.inherited.alpha)},
             vertex.uv});
    }
    const bool upright = IsUpright(toWindow);
    for (std::size_t at = from; at + 3 <= to;) {
        if (upright && IsQuadAt(mesh.indices, at) && AddUnhidden(item, first + mesh.indices[at])) {
            at += 6;
            continue;
        }
        for (const int index : std::span(mesh.indices).subspan(at, 3)) m_Indices.push_back(first + index);
        at += 3;
    }
}

bool Renderer::AddUnhidden(std::size_t item, int first) {
    const std::span<const WindowVertex> quad(&m_Vertices[first], 4);
    Rect rect{quad[0].position, quad[0].position};
    for (const WindowVertex& vertex : quad) {
        if (vertex.color != quad[0].color) return false;
        rect = {glm::min(rect.min, vertex.position), glm::max(rect.max, vertex.position)};
    }
    if (rect.Empty() || rect.Width() * rect.Height() < kLeastCut) return false;
    // Upright: each vertex on a corner of its own; a turned quad within an upright item is drawn whole.
    int corners = 0;
    for (const WindowVertex& vertex : quad) {
        const glm::bvec2 low = glm::equal(vertex.position, rect.min);
        const glm::bvec2 high = glm::equal(vertex.position, rect.max);
        if (!(low.x || high.x) || !(low.y || high.y)) return false;
        corners |= 1 << (static_cast<int>(high.x) + 2 * static_cast<int>(high.y));
    }
    if (corners != 0b1111) return false;
    m_Hiding.Unhidden(item, rect, m_Parts);
    if (m_Parts.size() == 1 && m_Parts[0] == rect) return false;

    // The texture's coordinates at the rectangle's corners, by the corners' order from the lower left.
    std::array<Vector2, 4> uv;
    for (const WindowVertex& vertex : quad) {
        const glm::bvec2 high = glm::greaterThan(vertex.position, rect.Center());
        uv[static_cast<int>(high.x) + 2 * static_cast<int>(high.y)] = vertex.uv;
    }
    const auto uvAt = [&](Vector2 point) {
        const Vector2 share = (point - rect.min) / rect.Size();
        return glm::mix(glm::mix(uv[0], uv[1], share.x), glm::mix(uv[2], uv[3], share.x), share.y);
    };
    const std::array<std::uint8_t, 4> color = quad[0].color;
    for (const Rect& part : m_Parts) {
        const int corner = static_cast<int>(m_Vertices.size());
        for (const Vector2 point :
             {part.min, Vector2(part.min.x, part.max.y), part.max, Vector2(part.max.x, part.min.y)})
            m_Vertices.push_back({point, color, uvAt(point)});
        m_Indices.insert(m_Indices.end(), {corner, corner + 1, corner + 2, corner + 2, corner + 3, corner});
    }
    return true;
}

void Renderer::Flush() {
    static_assert(sizeof(WindowVertex) == sizeof(SDL_Vertex));
    const Rect& area = m_Batch.clip;
    if (!m_Indices.empty() && !area.Empty()) {
        const SDL_Rect clip{RoundToInt(area.min.x), RoundToInt(area.min.y), RoundToInt(area.Width()),
                            RoundToInt(area.Height())};
        SDL_RenderSetClipRect(m_Renderer, &clip);
        const SDL_BlendMode blend = m_Batch.sampling.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
        SDL_Texture* texture = m_Batch.texture;
        if (!texture) {
            SDL_SetRenderDrawBlendMode(m_Renderer, blend);
        } else if (texture != m_Store.Atlas()) {
            // Queued draws take the blend mode along, but would be read with a changed scale mode.
            const SDL_ScaleMode scaleMode = m_Batch.sampling.exact ? SDL_ScaleModeNearest : SDL_ScaleModeLinear;
            SDL_ScaleMode current = scaleMode;
            SDL_GetTextureScaleMode(texture, &current);
            if (current != scaleMode) {
                SDL_RenderFlush(m_Renderer);
                SDL_SetTextureScaleMode(texture, scaleMode);
            }
            SDL_SetTextureBlendMode(texture, blend);
        }
        SDL_RenderGeometry(m_Renderer, texture, reinterpret_cast<const SDL_Vertex*>(m_Vertices.data()),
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
