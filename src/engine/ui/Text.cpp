/*
 * Turns a string and its style into glyph quads. A new text or style drops the cached layout,
 * marks the mesh dirty and notifies the node; the layout is built again when FillMesh or
 * CharacterQuad next needs it. FillMesh draws all shadows, then all edges, then all faces, so that
 * no letter's shadow or edge covers its neighbour's face.
 */
#include "engine/ui/Text.h"

#include "engine/draw/Fonts.h"
#include "engine/draw/TextureStore.h"
#include "engine/ui/TextLayout.h"

namespace lumi {
namespace {

constexpr int kLargestGlyph = 320;

/// `edge`, as a share of the size, grows the glyph by so much all round.
void AddCharacter(Mesh& mesh, const TextLayout::Character& character, FontWeight weight, Vector2 offset, Color color,
                  float edge = 0) {
    const float density = mesh.Density();
    const int wanted = std::max(1, RoundToInt(character.size * density));
    // Larger glyphs are stretched: size 200 at density 2 wants 400 pixels, is fetched at 320, and
    // each fetched pixel then covers 400 / 320 / 2 = 0.625 units.
    const int pixels = std::min(wanted, kLargestGlyph);
    // In 64ths of a pixel, and a pixel at the least, so that small type keeps an edge that shows.
    const int edge64 = edge > 0 ? std::max(64, RoundToInt(edge * static_cast<float>(pixels) * 64)) : 0;
    const TextureStore::Glyph& glyph = mesh.Store()->GlyphOf(weight, character.code, pixels, edge64);
    if (glyph.box.Empty()) return;
    const float unitsPerPixel = static_cast<float>(wanted) / static_cast<float>(pixels) / density;
    // Rounds only the drawn origin to whole pixels; the layout's positions stay exact, so the
    // rounding does not add up along a line.
    const Vector2 origin = glm::round((character.origin + offset) * density) / density;
    mesh.AddQuad({origin + glyph.box.min * unitsPerPixel, origin + glyph.box.max * unitsPerPixel}, glyph.uv, color);
}

}  // namespace

Text::Text(std::string text, const TextStyle& style) : m_Text(std::move(text)), m_Style(style) {
    SetColor(style.color);
}

Text::~Text() = default;

void Text::SetText(std::string text) {
    if (text == m_Text) return;
    m_Text = std::move(text);
    Changed();
}

void Text::SetStyle(const TextStyle& style) {
    // Compares with Style() rather than m_Style, because the graphic's colour may have been set
    // directly since.
    if (style == Style()) return;
    m_Style = style;
    SetColor(style.color);
    Changed();
}

void Text::Changed() {
    m_Layout.reset();
    SetMeshDirty();
    GetNode().NotifyLayout();
}

const TextLayout& Text::Layout() {
    const Rect rect = GetNode().LocalRect();
    // A resized node does not pass through Changed, so the rectangle is checked here as well.
    if (!m_Layout || rect != m_LayoutRect) m_Layout = std::make_unique<TextLayout>(m_Text, m_Style, rect);
    m_LayoutRect = rect;
    return *m_Layout;
}

Vector2 Text::PreferredSize() {
    TextStyle style = m_Style.Overflowing();
    const Vector2 size = TextLayout(m_Text, style, GetNode().LocalRect()).size;
    // The height comes from the wrapped pass, the width from a second pass without wrapping, which
    // needs no rectangle.
    if (!std::exchange(style.wraps, false)) return size;
    return {TextLayout(m_Text, style, {}).size.x, size.y};
}

std::optional<Rect> Text::CharacterQuad(int index) {
    const auto& characters = Layout().characters;
    if (index < 0 || index >= std::ssize(characters)) return std::nullopt;
    const TextLayout::Character& character = characters[index];
    return Rect{character.origin, character.origin + Vector2(character.advance, character.size * Fonts::kCapHeight)};
}

void Text::FillMesh(Mesh& mesh) {
    if (!mesh.Store()) return;
    const auto& characters = Layout().characters;
    const Color fade = kWhite.WithAlpha(Alpha());
    if (m_Style.shadow.a > 0) {
        for (const auto& character : characters) {
            AddCharacter(mesh, character, m_Style.weight, m_Style.shadowOffset, m_Style.shadow * fade);
        }
    }
    if (m_Style.edge.a > 0) {
        for (const auto& character : characters) {
            AddCharacter(mesh, character, m_Style.weight, {0, 0}, m_Style.edge * fade, m_Style.edgeWidth);
        }
    }
    for (const auto& character : characters) {
        AddCharacter(mesh, character, m_Style.weight, {0, 0}, character.color ? *character.color * fade : GetColor());
    }
}

}  // namespace lumi
