/*
 * Turns characters, emoji and named symbols into bitmaps with FreeType. Each request fetches its
 * face from a cache by file name, sets the face's size, loads the glyph and copies it out. The
 * copy matters because a face has a single glyph slot, which the next load overwrites. Faces,
 * advances and the symbol style sheet are kept for the life of the object, while rendered bitmaps
 * are not. What cannot be rendered comes back as an empty result, not as an exception.
 */
#include "engine/draw/Fonts.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_GLYPH_H
#include FT_STROKER_H
#include <utf8proc.h>

#include <charconv>
#include <cstring>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace lumi {
namespace {

constexpr int kSymbolPixels = 192;

/// Copies what of `source` lies inside `target` when its top left is put at (left, top).
void Paste(Bitmap& target, const Bitmap& source, int left, int top) {
    // A source that begins above the target loses its first rows: with `top` at -3 the loop starts
    // at y = 3, which lands in target row 0. Columns are clipped the same way.
    for (int y = std::max(0, -top); y < std::min(source.height, target.height - top); ++y) {
        for (int x = std::max(0, -left); x < std::min(source.width, target.width - left); ++x) {
            std::memcpy(target.At(left + x, top + y), source.At(x, y), 4);
        }
    }
}

/// The coverage as a glyph's alpha, whose lower left lies `left` across and `top` below the top from its origin.
Fonts::Glyph CoverageGlyph(const FT_Bitmap& cover, int left, int top) {
    // A clear margin of one pixel keeps the edges smooth when the glyph is moved or turned.
    Fonts::Glyph glyph{Bitmap(static_cast<int>(cover.width) + 2, static_cast<int>(cover.rows) + 2)};
    // With `top` 10 and 12 rows of coverage the bitmap is 14 high and the offset 10 + 1 - 14 = -3:
    // the coverage ends 2 below the origin and the margin adds 1.
    glyph.offset = Vector2(left - 1, top + 1 - glyph.bitmap.height);
    for (int y = 0; y < glyph.bitmap.height - 2; ++y) {
        for (int x = 0; x < glyph.bitmap.width - 2; ++x) {
            // Rows are stepped by `pitch`, which may be wider than the coverage itself.
            glyph.bitmap.At(x + 1, y + 1)[3] = cover.buffer[y * cover.pitch + x];
        }
    }
    return glyph;
}

}  // namespace

Fonts::Fonts() {
    FT_Init_FreeType(&m_Library);
    FT_Stroker_New(m_Library, &m_Stroker);
}

Fonts::~Fonts() {
    // The stroker uses the library's memory, so it goes first. Closing the library then closes the
    // faces still open, which is why `m_Faces` needs no loop here.
    FT_Stroker_Done(m_Stroker);
    FT_Done_FreeType(m_Library);
}

FT_Face Fonts::Face(const char* file) {
    if (const auto found = m_Faces.find(file); found != m_Faces.end()) return found->second;
    FT_Face face = nullptr;
    if (FT_New_Face(m_Library, Resources::GameFile(file).c_str(), 0, &face) != 0) LogError("Cannot read {}", file);
    // A failed open is stored as null too, so the error is logged once and later calls get the
    // null straight from the map.
    return m_Faces[file] = face;
}

FT_Face Fonts::Face(FontWeight weight) {
    return Face(weight == FontWeight::Heavy ? "Fonts/Mplus1-ExtraBold.otf" : "Fonts/Mplus1-Medium.otf");
}

float Fonts::Advance(FontWeight weight, char32_t code) {
    // One lookup both finds and reserves the entry. Only a new entry asks for the face; if that is
    // null, the advance stays 0.
    const auto [entry, isNew] = m_Advances[static_cast<int>(weight)].try_emplace(code, 0);
    if (FT_Face face = isNew ? Face(weight) : nullptr) {
        FT_Fixed advance = 0;
        // Unscaled advances are in font units, so one value serves every size: 600 units in an em
        // of 1000 give 0.6.
        FT_Get_Advance(face, FT_Get_Char_Index(face, code), FT_LOAD_NO_SCALE, &advance);
        entry->second = static_cast<float>(advance) / face->units_per_EM;
    }
    return entry->second;
}

Fonts::Glyph Fonts::Render(FontWeight weight, char32_t code, int pixels) {
    return Render(Face(weight), code, pixels);
}

Fonts::Glyph Fonts::Render(FT_Face face, char32_t code, int pixels) {
    // The size is state of the shared face, and the last caller may have left another one, so it
    // is set before each load.
    if (!face || FT_Set_Pixel_Sizes(face, 0, pixels) != 0) return {};
    // A glyph without ink, such as a space, has width 0 and yields an empty glyph; its advance
    // comes from `Advance`.
    if (FT_Load_Char(face, code, FT_LOAD_RENDER | FT_LOAD_NO_HINTING) != 0 || face->glyph->bitmap.width == 0) return {};
    return CoverageGlyph(face->glyph->bitmap, face->glyph->bitmap_left, face->glyph->bitmap_top);
}

Fonts::Glyph Fonts::RenderEdge(FontWeight weight, char32_t code, int pixels, float radius) {
    FT_Face face = Face(weight);
    if (!face || !m_Stroker || FT_Set_Pixel_Sizes(face, 0, pixels) != 0) return {};
    FT_Glyph outline = nullptr;
    // Loaded without `FT_LOAD_RENDER`, because the stroker needs the outline and not a finished
    // bitmap. It takes its radius in 64ths of a pixel, so 1.5 becomes 96.
    if (FT_Load_Char(face, code, FT_LOAD_NO_HINTING) != 0 || face->glyph->format != FT_GLYPH_FORMAT_OUTLINE ||
        FT_Get_Glyph(face->glyph, &outline) != 0) {
        return {};
    }
    // Only the outside border: the glyph's own shape, grown, holes and all.
    FT_Stroker_Set(m_Stroker, static_cast<FT_Fixed>(radius * 64), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND,
                   0);
    Glyph glyph;
    // Each successful call frees the old glyph and puts the new one in `outline`; a failed call
    // leaves it as it was. Either way there is exactly one glyph to free below.
    if (FT_Glyph_StrokeBorder(&outline, m_Stroker, false, true) == 0 &&
        FT_Glyph_To_Bitmap(&outline, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
        const auto* rendered = reinterpret_cast<FT_BitmapGlyph>(outline);
        if (rendered->bitmap.width > 0) glyph = CoverageGlyph(rendered->bitmap, rendered->left, rendered->top);
    }
    FT_Done_Glyph(outline);
    return glyph;
}

Bitmap Fonts::RenderEmoji(std::string_view emoji) {
    utf8proc_int32_t code = 0;
    // Only the first code point is decoded, so a sequence of several is drawn as its first.
    utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(emoji.data()), std::ssize(emoji), &code);
    FT_Face face = Face("Fonts/NotoColorEmoji.ttf");
    // This font holds ready-made bitmaps, so a stored size is selected instead of a pixel size
    // being set.
    if (!face || FT_Select_Size(face, 0) != 0 || FT_Get_Char_Index(face, code) == 0) return {};
    if (FT_Load_Char(face, code, FT_LOAD_COLOR) != 0 || face->glyph->bitmap.pixel_mode != FT_PIXEL_MODE_BGRA) return {};

    const FT_Bitmap& source = face->glyph->bitmap;
    const int width = static_cast<int>(source.width);
    const int height = static_cast<int>(source.rows);
    Bitmap square(std::max(width, height), std::max(width, height));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::uint8_t* premultiplied = &source.buffer[y * source.pitch + 4 * x];
            // Centres the picture: one of 136 by 128 gets 4 clear rows above and 4 below.
            std::uint8_t* pixel = square.At(x + (square.width - width) / 2, y + (square.height - height) / 2);
            pixel[3] = premultiplied[3];
            // Swaps blue and red and divides the alpha back out: 64 stored at alpha 128 becomes
            // 127. Clear pixels are skipped, which also avoids dividing by zero.
            for (int c = 0; c < 3 && pixel[3] > 0; ++c) pixel[c] = std::min(255, premultiplied[2 - c] * 255 / pixel[3]);
        }
    }
    return square;
}

Bitmap Fonts::RenderSymbol(std::string_view name) {
    if (m_SymbolSheet.empty()) {
        std::ostringstream text;
        text << std::ifstream(Resources::GameFile("Fonts/material-design-icons.css")).rdbuf();
        m_SymbolSheet = text.str();
    }
    // The font's style sheet has a rule `.name:before { content: "\e5c4"; }` for each symbol.
    const auto escape = m_SymbolSheet.find('\\', m_SymbolSheet.find(fmt::format(".{}:before", name)));
    // For an unknown name the inner search gives `npos`, and a search starting there finds nothing
    // either.
    if (escape == std::string::npos) return {};
    std::uint32_t code = 0;
    // Parsing stops at the closing quote, the first character that is no hexadecimal digit.
    std::from_chars(&m_SymbolSheet[escape + 1], m_SymbolSheet.data() + m_SymbolSheet.size(), code, 16);

    const Glyph glyph = Render(Face("Fonts/MaterialIcons-Regular.ttf"), code, kSymbolPixels);
    Bitmap square(kSymbolPixels, kSymbolPixels);
    // Glyph offsets count upwards from the baseline, here the square's bottom edge, but bitmap
    // rows count downwards. An offset of -1 and a height of 194 give 192 + 1 - 194 = -1, so the
    // margin row is clipped.
    Paste(square, glyph.bitmap, RoundToInt(glyph.offset.x),
          kSymbolPixels - RoundToInt(glyph.offset.y) - glyph.bitmap.height);
    return square;
}

}  // namespace lumi
