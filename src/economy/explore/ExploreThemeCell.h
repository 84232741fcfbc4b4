#pragma once

#include <array>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace lumi {

class ExploreLevelGroup;
class ExploreSceneryItem;
struct GameScenery;

/// Told the row and the scenery that was tapped.
using ExploreRowClick = Callback<void(int rowIndex, int sceneryId)>;

/// A row of five sceneries. The open row holds the level group under its sceneries and grows to fit it.
class ExploreThemeCell : public Component {
public:
    static constexpr Vector2 NotOpenSize{1080, 545};

    void RefreshItem(int index, int unlockedScenery, int checkedScenery, bool needInit, bool state, bool isShowAni,
                     ExploreRowClick callback);

    Ref<Text> m_TitleText;
    Ref<Image> m_Backgrpund;
    std::array<Ref<ExploreSceneryItem>, 5> m_SceneryItemList;
    /// Grows downwards from the row's top.
    Ref<Node> m_Rect;
    Ref<Node> m_LevelGroupRect;
    std::array<Sprite, 6> m_BgSpriteList;
    int m_Index = 0;
    int m_UnlockedScenery = 0;
    bool m_State = false;
    Vector2 OpenSize = NotOpenSize;
    ExploreRowClick Callback;
    Ref<ExploreLevelGroup> m_LevelGroup;

private:
    void UpdateThemeCell(int checkedScenery);
    void GetLevelGroup(const GameScenery& scenery);
    void OnSceneryClick(int sceneryId);
};

}  // namespace lumi
