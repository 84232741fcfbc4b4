/*
 * Fills a row from the level data, then resizes it as it opens or closes. RefreshItem either sets
 * the whole row up through UpdateThemeCell or only moves the check mark. Both ways call
 * GetLevelGroup for the checked scenery, which brings the panel's level group into this row and
 * works out OpenSize. A tap changes nothing here: it goes out through Callback.
 */
#include "economy/explore/ExploreThemeCell.h"

#include "data/levels/DataModule.h"
#include "economy/explore/ExploreLevelGroup.h"
#include "economy/explore/ExploreMap.h"
#include "economy/explore/ExplorePanel.h"
#include "economy/explore/ExploreSceneryItem.h"
#include "engine/core/Strings.h"
#include "engine/motion/Tweens.h"

namespace lumi {
namespace {

constexpr float kResizeTime = 0.3f;

}  // namespace

void ExploreThemeCell::RefreshItem(int index, int unlockedScenery, int checkedScenery, bool needInit, bool state,
                                   bool isShowAni, ExploreRowClick callback) {
    m_State = state;
    if (!state) {
        // A checked scenery of 0 means that none is open, so the group is hidden. Otherwise
        // another row may be using the same group, and this one only drops its reference.
        if (checkedScenery == 0 && m_LevelGroup) m_LevelGroup->Hide();
        m_LevelGroup = {};
    }
    m_LevelGroupRect->SetActive(m_State);

    if (needInit) {
        m_Index = index;
        m_UnlockedScenery = unlockedScenery;
        Callback = std::move(callback);
        UpdateThemeCell(checkedScenery);
    } else {
        const DataModule& data = DataModule::Instance();
        for (int i = 0; i < ExploreMap::kSceneriesPerRow; ++i) {
            // Ids count from 1 and indexes from 0: with five to a row, row 2 starts at id 11,
            // which is read at index 10.
            const int id = ExploreMap::kSceneriesPerRow * m_Index + i + 1;
            const GameScenery* scenery = data.GetSceneryByIndex(id - 1);
            if (!scenery) continue;
            m_SceneryItemList[i]->SetChecked(id == checkedScenery);
            if (id == checkedScenery) GetLevelGroup(*scenery);
        }
    }

    // Read only now, because GetLevelGroup above may have changed OpenSize.
    const Vector2 size = m_State ? OpenSize : NotOpenSize;
    KillTweens(m_Rect);
    if (!isShowAni) {
        m_Rect->SetSizeDelta(size);
    } else if (glm::distance(m_Rect->Size(), size) > 1) {
        SizeTo(m_Rect, size, kResizeTime);
    }
}

void ExploreThemeCell::UpdateThemeCell(int checkedScenery) {
    const DataModule& data = DataModule::Instance();
    int firstLevel = 0;
    int lastLevel = 0;
    int present = 0;
    for (int i = 0; i < ExploreMap::kSceneriesPerRow; ++i) {
        const int id = ExploreMap::kSceneriesPerRow * m_Index + i + 1;
        const GameScenery* scenery = data.GetSceneryByIndex(id - 1);
        const ExploreSceneryItem::ClickAction click{this, &ExploreThemeCell::OnSceneryClick};
        if (!scenery) {
            // A gap at the end of the data still gets an Init, as a locked item without a name, so
            // nothing from an earlier row stays visible.
            m_SceneryItemList[i]->Init(id, "", false, false, click);
            continue;
        }
        ++present;
        if (id == checkedScenery) GetLevelGroup(*scenery);
        // The unlocked count is compared with the id: at 7, row 1 shows ids 6 and 7 open and 8 to
        // 10 locked.
        m_SceneryItemList[i]->Init(id, scenery->sceneryName, m_UnlockedScenery >= id, id == checkedScenery, click);
        if (i == 0 && !scenery->levelList.empty()) firstLevel = ParseInt(scenery->levelList.front().level).value_or(0);
        if (i > 0) lastLevel = scenery->lastLevel;
    }
    m_TitleText->SetText(ExploreMap::RowTitle(firstLevel, lastLevel, present));
    // The six backgrounds repeat, so row 7 takes sprite 1.
    m_Backgrpund->SetSprite(m_BgSpriteList[m_Index % m_BgSpriteList.size()]);
}

void ExploreThemeCell::GetLevelGroup(const GameScenery& scenery) {
    const Ref<ExplorePanel>& panel = ExplorePanel::Instance();
    if (!panel) return;
    m_LevelGroup = panel->m_LevelGroup;
    Node& group = m_LevelGroup->GetNode();
    group.SetParent(*m_LevelGroupRect, false);
    group.SetLocalScale(1);
    group.SetRotation(0);
    group.SetAnchoredPosition({0, 0});
    // Show returns the height that the levels need: 400 would make the open row 1080 by 945.
    OpenSize = NotOpenSize + Vector2(0, m_LevelGroup->Show(scenery));
}

void ExploreThemeCell::OnSceneryClick(int sceneryId) {
    Callback(m_Index, sceneryId);
}

}  // namespace lumi
