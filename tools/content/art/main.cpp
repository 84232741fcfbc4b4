// Makes the game's pictures: paints the landscapes and renders the hand-written drawings.

#include "art/Landscape.h"
#include "common/Files.h"

#include <SDL_image.h>

namespace lumi::content {
namespace {

constexpr int kThumbnailSize = 256;
constexpr int kThumbnailTop = 700;

void MakeLandscapes(const Folders& folders, const Drawings& drawings) {
    const std::filesystem::path textures = folders.data / "Textures";
    const std::vector<Landscape> sceneries = ReadSceneries(folders.assets);
    const std::vector<Landscape> homes = ReadHomes(folders.assets);

    // Each index writes files of its own, so the jobs share nothing but what they read.
    ParallelFor(sceneries.size(), [&](std::size_t index) {
        const Landscape& scenery = sceneries[index];
        const Picture picture = scenery.Paint(drawings);
        picture.Save(textures / fmt::format("bg/bg_{}.jpg", scenery.name));
        picture.Thumbnail(kThumbnailTop, kThumbnailSize).Save(textures / fmt::format("explore/{}.jpg", scenery.name));
    });
    ParallelFor(homes.size(), [&](std::size_t index) {
        // Homes are numbered from 1 in the order in which ReadHomes returns them, so a change in
        // that order changes which picture a number names.
        homes[index].Paint(drawings).Save(textures / fmt::format("home/home_{}.jpg", index + 1));
    });
}

void MakeDrawings(const Folders& folders, const Drawings& drawings) {
    std::vector<std::filesystem::path> files;
    // The folders are listed one by one, without those inside them, so a new folder of drawings
    // has to be added here.
    for (const std::filesystem::path folder : {".", "head", "icons", "sale"}) {
        // Paths are kept relative to the drawings, so the output has the same folders: head/a.svg
        // becomes Textures/head/a.png.
        for (const auto& file : ListFiles(folders.assets / "drawings" / folder, ".svg"))
            files.push_back(folder / file.filename());
    }
    ParallelFor(files.size(), [&](std::size_t index) {
        drawings.Render(files[index]).Save((folders.data / "Textures" / files[index]).replace_extension(".png"));
    });
}

void MakeArt(const Folders& folders) {
    // The codecs would otherwise be loaded on first use, by several threads at once.
    if (IMG_Init(IMG_INIT_JPG | IMG_INIT_PNG) == 0) Fail("cannot load the picture codecs: {}", IMG_GetError());
    // Both steps borrow these drawings, as landscapes may place them too.
    const Drawings drawings(folders.assets / "drawings");
    MakeDrawings(folders, drawings);
    MakeLandscapes(folders, drawings);
}

}  // namespace
}  // namespace lumi::content

int main(int argc, char** argv) {
    return lumi::content::RunMaker(argc, argv, lumi::content::MakeArt);
}
