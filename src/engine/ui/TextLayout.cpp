/*
 * Sets text in a rectangle in three stages. Decode turns UTF-8 and tags into characters with a
 * size, colour and advance; BreakLines groups them into lines; the constructor looks for a scale
 * at which the lines fit, cuts what still spills, and places each character. Until that last step
 * all measures are unscaled, and it is the room that is divided by the scale. Lines refer to
 * characters by index, so the decoded list must keep its order and length throughout.
 */
#include "engine/ui/TextLayout.h"

#include <utf8proc.h>

#include <charconv>
#include <limits>
#include <span>

#include "engine/core/Run.h"
#include "engine/draw/Fonts.h"

namespace lumi {
namespace {

using Character = TextLayout::Character;

constexpr float kSmallestFit = 0.4f;
constexpr float kFitStep = 0.95f;
constexpr float kLargestMarkupSize = 400;
// Tolerance in units, so that rounding in a sum of advances neither breaks a line nor shrinks a
// text that just fits.
constexpr float kSlack = 0.5f;
/// The tag that stands for a "<" that opens no tag.
constexpr std::string_view kLessThan = "<lt>";

struct Line {
    std::size_t begin = 0;
    std::size_t end = 0;
    float width = 0;
    float size = 0;
};

/// The sizes and colours of the tags that are open, innermost last.
struct Markup {
    std::vector<float> sizes;
    std::vector<Color> colors;

    /// False when the text between the angle brackets is no tag of ours.
    bool Apply(std::string_view tag) {
        // A closing tag with nothing open is refused, and so shows as text.
        if (tag == "/size" && !sizes.empty()) return sizes.pop_back(), true;
        if (tag == "/color" && !colors.empty()) return colors.pop_back(), true;
        if (tag.starts_with("color=")) {
            const auto color = Color::Parse(tag.substr(6));
            if (color) colors.push_back(*color);
            return color.has_value();
        }
        float size = 0;
        // The number must reach the end of the tag, so "size=12px" is refused. A bare "size=" gets
        // past this line with size still 0 and fails the range check.
        if (!tag.starts_with("size=") || std::from_chars(tag.begin() + 5, tag.end(), size).ptr != tag.end())
            return false;
        if (!(size > 0 && size <= kLargestMarkupSize)) return false;
        return sizes.push_back(size), true;
    }
};

std::vector<Character> Decode(std::string_view text, const TextStyle& style) {
    Fonts& fonts = Run::Get<Fonts>();
    std::vector<Character> characters;
    Markup markup;
    while (!text.empty()) {
        const auto close = style.markup && text.front() == '<' ? text.find('>') : text.npos;
        // A refused tag is not skipped: its "<" is decoded like any character and the rest
        // follows. That is also how "<lt>" reaches the branch below.
        if (close != text.npos && markup.Apply(text.substr(1, close - 1))) {
            text.remove_prefix(close + 1);
            continue;
        }
        utf8proc_int32_t code = '<';
        if (style.markup && text.starts_with(kLessThan)) {
            text.remove_prefix(kLessThan.size());
        } else {
            const auto length = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()),
                                                 static_cast<utf8proc_ssize_t>(text.size()), &code);
            // After an invalid sequence only one byte is dropped, so decoding picks up again at
            // the next valid character and the loop always advances.
            text.remove_prefix(length > 0 ? length : 1);
            if (length <= 0) code = '?';
        }
        if (code < ' ' && code != '\n') code = ' ';
        Character character{static_cast<char32_t>(code), markup.sizes.empty() ? style.size : markup.sizes.back()};
        if (!markup.colors.empty()) character.color = markup.colors.back();
        // A line feed stays in the list with no advance, for BreakLines to find.
        if (code != '\n') character.advance = fonts.Advance(style.weight, character.code) * character.size;
        characters.push_back(character);
    }
    return characters;
}

/// Breaks at line feeds, at the last space that fits, and inside a word that is wider than the limit.
std::vector<Line> BreakLines(const std::vector<Character>& characters, float limit, float plainSize) {
    std::vector<Line> lines;
    // The "<=" gives an empty text, or one that ends in a line feed, a last empty line. Measure
    // and the constructor count on at least one line.
    for (std::size_t begin = 0; begin <= characters.size();) {
        Line line{begin, begin};
        Line atSpace = line;
        for (; line.end < characters.size() && characters[line.end].code != '\n'; ++line.end) {
            const Character& character = characters[line.end];
            // Noted before the space's own width is added, so a line cut here ends ahead of it.
            // With advances of 10 and a limit of 35, "ab cd" overflows at "c" and falls back to
            // "ab", 20 wide.
            if (character.code == ' ') atSpace = line;
            // The first character is accepted however wide it is; otherwise a narrow limit would
            // yield empty lines without end.
            if (line.width + character.advance > limit + kSlack && line.end > begin) {
                if (atSpace.end > begin) line = atSpace;
                break;
            }
            line.width += character.advance;
            line.size = std::max(line.size, character.size);
        }
        // A blank line is as high as its line feed, or as the plain size at the end of the text.
        if (line.size == 0) line.size = line.end < characters.size() ? characters[line.end].size : plainSize;
        lines.push_back(line);
        // The space or line feed at the break is swallowed; a break inside a word skips nothing.
        const bool atGap = line.end == characters.size() || characters[line.end].code <= ' ';
        begin = line.end + (atGap ? 1 : 0);
    }
    return lines;
}

Vector2 Measure(std::span<const Line> lines, float spacing) {
    // Spacing counts between lines only: two lines of size 40 at 1.25 measure -10 + 50 + 50 = 90.
    Vector2 size(0, (1 - spacing) * lines.back().size);
    for (const Line& line : lines) size = {std::max(size.x, line.width), size.y + line.size * spacing};
    return size;
}

/// Ends the line with an ellipsis inside the limit.
void Abridge(std::vector<Character>& characters, Line& line, float limit, FontWeight weight) {
    if (line.end == line.begin) return;
    const float advance = Run::Get<Fonts>().Advance(weight, U'…') * line.size;
    // At least one character goes, even from a line that fits, because the ellipsis is written
    // into the place of the last one dropped.
    do {
        line.width -= characters[--line.end].advance;
    } while (line.end > line.begin && line.width + advance > limit);
    characters[line.end].code = U'…';
    characters[line.end++].advance = advance;
    line.width += advance;
}

}  // namespace

std::string PlainInMarkup(std::string_view text) {
    std::string plain;
    plain.reserve(text.size());
    for (const char c : text) {
        if (c == '<') {
            plain += kLessThan;
        } else {
            plain += c;
        }
    }
    return plain;
}

TextLayout::TextLayout(std::string_view text, const TextStyle& style, const Rect& rect) {
    auto source = Decode(text, style);
    float scale = 1;
    std::vector<Line> lines;
    const auto room = [&] { return rect.Size() / scale; };
    const auto spills = [&](int axis) { return Measure(lines, style.lineSpacing)[axis] > room()[axis] + kSlack; };
    for (;; scale *= kFitStep) {
        lines = BreakLines(source, style.wraps ? room().x : std::numeric_limits<float>::infinity(), style.size);
        // Stops at the first scale that fits, or at the last step not below the smallest: 17 steps
        // of 0.95, about 0.418.
        if (!style.fits || scale * kFitStep < kSmallestFit || (!spills(0) && !spills(1))) break;
    }
    if (style.fits) {
        const std::size_t count = lines.size();
        while (lines.size() > 1 && spills(1)) lines.pop_back();
        // Where whole lines were dropped, the last one kept gets an ellipsis even if it is short,
        // to show that text is missing.
        if (lines.size() < count) Abridge(source, lines.back(), room().x, style.weight);
        for (Line& line : lines) {
            if (line.width > room().x + kSlack) Abridge(source, line, room().x, style.weight);
        }
    }

    size = Measure(lines, style.lineSpacing) * scale;
    // An alignment of 1 puts the text at the top and 0 at the bottom; at 0.5, a text 40 high in a
    // rectangle of 100 starts 30 below the top.
    float top = rect.max.y - (rect.Height() - size.y) * (1 - style.alignment.y);
    for (const Line& line : lines) {
        // Capitals stand in the middle of their line.
        Vector2 pen(rect.min.x + (rect.Width() - line.width * scale) * style.alignment.x,
                    top - line.size * scale * (1 + Fonts::kCapHeight) / 2);
        for (std::size_t i = line.begin; i < line.end; ++i) {
            characters.push_back(
                {source[i].code, source[i].size * scale, source[i].color, source[i].advance * scale, pen});
            pen.x += characters.back().advance;
        }
        top -= line.size * scale * style.lineSpacing;
    }
}

}  // namespace lumi
