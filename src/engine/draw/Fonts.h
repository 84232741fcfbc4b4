#pragma once

#include <map>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/draw/Picture.h"
#include "engine/ui/TextStyle.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;
struct FT_StrokerRec_;

namespace lumi {

/// The type, the emoji and the symbols of the game's data, each opened when first used.
class Fonts {
public:
    /// As a share of the font size.
    static constexpr float kCapHeight = 0.73f;

    struct Glyph {
        Bitmap bitmap;
        /// Of the bitmap's lower left from the glyph's origin, in pixels.
        Vector2 offset{0};
    };

    Fonts();
    Fonts(const Fonts&) = delete;
    ~Fonts();

    /// As a share of the font size.
    float Advance(FontWeight weight, char32_t code);
    Glyph Render(FontWeight weight, char32_t code, int pixels);
    /// The glyph grown by `radius` pixels all round, with rounded corners: drawn beneath the glyph, its edge.
    Glyph RenderEdge(FontWeight weight, char32_t code, int pixels, float radius);

    /// Square pictures; empty when the font has no such thing.
    Bitmap RenderEmoji(std::string_view emoji);
    Bitmap RenderSymbol(std::string_view name);

private:
    FT_FaceRec_* Face(const char* file);
    FT_FaceRec_* Face(FontWeight weight);
    static Glyph Render(FT_FaceRec_* face, char32_t code, int pixels);

    FT_LibraryRec_* m_Library = nullptr;
    FT_StrokerRec_* m_Stroker = nullptr;
    std::map<std::string, FT_FaceRec_*, std::less<>> m_Faces;
    std::unordered_map<char32_t, float> m_Advances[2];
    std::string m_SymbolSheet;
};

}  // namespace lumi
