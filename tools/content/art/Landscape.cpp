/*
 * Turns lines of the landscape lists into Landscape values and paints them as pictures. Reading
 * resolves each family to a function and each palette to its colours, so a misspelt name fails
 * before anything is painted. Painting then runs the family on a fresh canvas, adds the shade and
 * the drifting air, and renders the result.
 */
#include "art/Landscape.h"

#include "art/Families.h"
#include "art/Sky.h"
#include "common/Files.h"
#include "common/Text.h"

#include <set>

namespace lumi::content {
namespace {

constexpr std::size_t kMonths = 12;

// A family can be named in the lists only once it has an entry here.
const std::map<std::string, void (*)(Canvas&)> kFamilies{
    {"aurora", PaintPolarNight}, {"balloons", PaintBalloons}, {"blossom", PaintBlossom}, {"canyon", PaintCanyon},
    {"coast", PaintCoast},       {"dunes", PaintDunes},       {"falls", PaintFalls},     {"fields", PaintFields},
    {"forest", PaintForest},     {"lake", PaintLake},         {"meadow", PaintMeadow},   {"peaks", PaintPeaks},
    {"savanna", PaintSavanna},   {"snow", PaintSnowVillage},  {"spires", PaintSpires},   {"tropic", PaintTropic}};

/// Reads a list whose lines start with a name and end with a family and a palette.
std::vector<Landscape> ReadLandscapes(const std::filesystem::path& assets, const char* file, std::size_t columns) {
    const std::map<std::string, Palette> palettes = ReadPalettes(assets / "palettes.txt");
    std::vector<Landscape> landscapes;
    std::set<std::string> names;
    std::string lastFamily;
    std::string lastPalette;
    for (const AssetLine& line : ReadAsset(assets / file)) {
        const std::vector<std::string> fields = Split(line.text);
        if (fields.size() != columns) line.Fail("expected {} columns", columns);
        // Counted from the end, because the lists differ in width: columns 2 and 3 of four, 1 and
        // 2 of three. The check above keeps these indices in range.
        const std::string& family = fields[columns - 2];
        const std::string& palette = fields[columns - 1];
        if (!kFamilies.contains(family)) line.Fail("unknown family \"{}\"", family);
        if (!palettes.contains(palette)) line.Fail("unknown palette \"{}\"", palette);
        if (!names.insert(fields[0]).second) line.Fail("\"{}\" is listed twice", fields[0]);
        // Only the line directly before is compared, so a family or palette may return after one
        // line in between.
        if (family == lastFamily || palette == lastPalette) line.Fail("\"{}\" looks like its neighbour", fields[0]);
        landscapes.push_back({fields[0], kFamilies.at(family), palettes.at(palette)});
        lastFamily = family;
        lastPalette = palette;
    }
    return landscapes;
}

/// Darkens the foot of the picture, where white captions stand.
void ShadeForeground(Canvas& canvas) {
    const Colour shade = canvas.palette.near;
    // Every stop keeps the same colour and varies only in opacity, so the fade has no tint of its
    // own. Halfway between 1830 and 2060 it is about 0.315.
    canvas.Wash({{1680, Faded(shade, 0)},
                 {1830, Faded(shade, 0.15f)},
                 {2060, Faded(shade, 0.48f)},
                 {kHeight, Faded(shade, 0.6f)}});
}

}  // namespace

Picture Landscape::Paint(const Drawings& drawings) const {
    Canvas canvas(name, palette, drawings);
    // Rolled before the family paints, so the number of rolls a family makes cannot change the
    // outcome.
    const bool flipped = canvas.random.Chance(0.5);
    family(canvas);
    ShadeForeground(canvas);
    // The air comes after the shade, so what drifts in front is not darkened by it.
    PaintAir(canvas);
    Picture picture = std::move(canvas.Develop());
    if (flipped) picture.FlipSideways();
    return picture;
}

std::vector<Landscape> ReadSceneries(const std::filesystem::path& assets) {
    return ReadLandscapes(assets, "sceneries.txt", 4);
}

std::vector<Landscape> ReadHomes(const std::filesystem::path& assets) {
    std::vector<Landscape> homes = ReadLandscapes(assets, "homes.txt", 3);
    // Only the count is checked; the order of the months rests on the file.
    if (homes.size() != kMonths) Fail("{}: expected one line for each month", (assets / "homes.txt").string());
    return homes;
}

}  // namespace lumi::content
