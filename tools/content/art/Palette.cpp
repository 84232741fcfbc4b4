/*
 * Reads palettes from a text file and derives further colours from them. Each line is checked for
 * its width, its words and its colours before it enters the map, so a palette is either complete
 * or reported with its line. Land and Snow then blend the stored colours on demand.
 */
#include "art/Palette.h"

#include "common/Files.h"
#include "common/Text.h"

#include <charconv>

namespace lumi::content {
namespace {

constexpr std::size_t kColumns = 11;

const std::map<std::string, Hour> kHours{{"day", Hour::Day}, {"dusk", Hour::Dusk}, {"night", Hour::Night}};
const std::map<std::string, Air> kAirs{{"clear", Air::Clear},
                                       {"snow", Air::Snow},
                                       {"petals", Air::Petals},
                                       {"leaves", Air::Leaves},
                                       {"fireflies", Air::Fireflies}};

Colour ParseColour(const AssetLine& line, const std::string& field) {
    unsigned rgb = 0;
    const char* end = field.data() + field.size();
    // The length is checked as well as the end of parsing: "12g456" has six characters but stops
    // at the g.
    if (field.size() != 6 || std::from_chars(field.data(), end, rgb, 16).ptr != end) {
        line.Fail("\"{}\" is not a colour of six hexadecimal digits", field);
    }
    // "ff8000" becomes red 1, green 0.502 and blue 0; opacity is 255 / 255, so it is fully opaque.
    return Colour(rgb >> 16, (rgb >> 8) & 0xff, rgb & 0xff, 0xff) / 255.f;
}

}  // namespace

std::string Hex(Colour colour) {
    // Adding a half rounds to the nearest byte, as the conversion only cuts off. Opacity is not
    // written.
    const glm::ivec4 bytes(glm::clamp(colour, 0.f, 1.f) * 255.f + 0.5f);
    return fmt::format("#{:02x}{:02x}{:02x}", bytes.r, bytes.g, bytes.b);
}

Colour Palette::Land(float nearness) const {
    // Nearness 0.25 is halfway from far to middle and 0.75 halfway from middle to near. Values
    // above 1 stay at near, while negative ones are not clamped.
    return nearness < 0.5f ? Mix(far, middle, nearness * 2) : Mix(middle, near, std::min(nearness * 2 - 1, 1.f));
}

Colour Palette::Snow() const {
    // Night snow has no white in it: 52.5% light, 22.5% horizon and 25% far.
    return hour == Hour::Night ? Mix(Mix(light, horizon, 0.3f), far, 0.25f) : Mix(kWhite, horizon, 0.35f);
}

std::map<std::string, Palette> ReadPalettes(const std::filesystem::path& path) {
    std::map<std::string, Palette> palettes;
    for (const AssetLine& line : ReadAsset(path)) {
        const std::vector<std::string> fields = Split(line.text);
        if (fields.size() != kColumns) line.Fail("expected a name, an hour, an air and eight colours");
        if (!kHours.contains(fields[1])) line.Fail("unknown hour \"{}\"", fields[1]);
        if (!kAirs.contains(fields[2])) line.Fail("unknown air \"{}\"", fields[2]);

        std::size_t column = 3;
        const auto next = [&] { return ParseColour(line, fields[column++]); };
        // Braces evaluate from left to right, so the columns fill the fields in the order Palette
        // declares them. Reordering those fields would change the meaning of the file.
        const Palette palette{
            kHours.at(fields[1]), kAirs.at(fields[2]), next(), next(), next(), next(), next(), next(), next(), next()};
        if (!palettes.emplace(fields[0], palette).second) line.Fail("\"{}\" is listed twice", fields[0]);
    }
    return palettes;
}

}  // namespace lumi::content
