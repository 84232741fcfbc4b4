/*
 * Loads the level data at the start and hands out colours, heads, sounds and pictures by index or
 * name. The object makes itself the shared instance in `Awake`, ahead of the loading in `Start`,
 * and stays when scenes change. A colour index out of range or an unknown head name falls back to
 * the first entry.
 */
#include "data/assets/DataManager.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>

#include "data/levels/DataFile.h"
#include "data/levels/DataModule.h"
#include "engine/platform/Audio.h"
#include "engine/platform/Random.h"
#include "engine/scene/Node.h"
#include "frame/util/Util.h"

namespace lumi {
namespace {

constexpr Color kWordColors[DataManager::kIridelCount] = {
    Color::Hex(0xea4161), Color::Hex(0x4ea5e8), Color::Hex(0xdbc02d), Color::Hex(0x3cd460),
    Color::Hex(0x6963ec), Color::Hex(0xeda933), Color::Hex(0xaf55e3),
};
constexpr float kCellCornerRadius = 18;

constexpr const char* kLineColors[] = {"#D6444E", "#9CC654", "#56A1D5", "#A863D3", "#DD9B46",
                                       "#DEC14B", "#8178D8", "#4ABFC3", "#56C889", "#D171B7"};

// Together the two lists hold each number from 0 to 18 once. The head count is the sum of their
// sizes, so a gap or a duplicate would make `GetHeadSprite` search the wrong range.
constexpr int kBoysHeadIndex[] = {0, 2, 4, 5, 6, 7, 9, 11, 12, 13, 14, 15, 17};
constexpr int kGirlsHeadIndex[] = {1, 3, 8, 10, 16, 18};
constexpr int kHeadCount = std::size(kBoysHeadIndex) + std::size(kGirlsHeadIndex);

}  // namespace

void DataManager::Awake() {
    Instance() = this;
    GetNode().KeepAcrossScenes();
}

void DataManager::Start() {
    LoadGameData();
}

void DataManager::LoadGameData() {
    DataModule& data = DataModule::Instance();
    // Makes a repeated call harmless: the files are read only while the data is empty.
    if (data.IsFilled()) return;
    data.InitCommonGameData(ReadDataFile(DataModule::kMainFile));
    data.InitDailyGameData(ReadDataFile(DataModule::kDailyFile));
    data.InitSearchGameData();
    data.InitSwipeGameData();
    data.InitLineGameData();
}

Color DataManager::GetIridelColor(int index) {
    // Both -1 and `kIridelCount` give colour 0.
    return kWordColors[index >= 0 && index < kIridelCount ? index : 0];
}

Sprite DataManager::GetIridelSprite(int index) {
    return Sprite::Rounded(kCellCornerRadius).Tinted(GetIridelColor(index));
}

std::vector<std::string> DataManager::GetRandomColor(int count) {
    std::vector<std::string> shuffled(std::begin(kLineColors), std::end(kLineColors));
    Util::Reshuffle(shuffled);
    std::vector<std::string> colors;
    // A negative count would turn into a huge unsigned size and make `reserve` throw.
    colors.reserve(std::max(count, 0));
    // The first ten colours differ, then the same order starts again: of twelve, the last two
    // repeat the first two.
    for (int index = 0; index < count; ++index) colors.push_back(shuffled[index % shuffled.size()]);
    return colors;
}

int DataManager::GetHeadSpriteLen() {
    return kHeadCount;
}

std::string DataManager::GetHeadName(int index) {
    return fmt::format("head_{}", index);
}

// The name may come from another player, so it is only ever compared, never made into a path.
Sprite DataManager::GetHeadSprite(std::string_view name) {
    // Searches downwards and stops at 0 without comparing, so a name that matches nothing gives
    // head 0.
    int index = kHeadCount - 1;
    while (index > 0 && GetHeadName(index) != name) --index;
    return Sprite::Load("Textures/head/" + GetHeadName(index));
}

std::string DataManager::GetRandomHead(bool isBoy) {
    return GetHeadName(isBoy ? Rng().Pick(kBoysHeadIndex) : Rng().Pick(kGirlsHeadIndex));
}

Ref<AudioClip> DataManager::GetAudioClip(std::string_view name) {
    return Run::Get<Audio>().Clip(name);
}

Sprite DataManager::GetCacheTex2D(std::string_view path) {
    // Pictures are loaded by a name without extension, so "Textures/bg/bg_a.jpg" becomes
    // "Textures/bg/bg_a". An empty path gives an empty sprite and loads nothing.
    return path.empty() ? Sprite() : Sprite::Load(std::filesystem::path(path).replace_extension().string());
}

Sprite DataManager::GetExploreSceneryBackground(std::string_view sceneryName) {
    // The extension is cut off again by the call, but it protects a scenery name with a dot, which
    // would otherwise lose its own last part.
    return GetCacheTex2D(fmt::format("Textures/bg/bg_{}.jpg", sceneryName));
}

}  // namespace lumi
