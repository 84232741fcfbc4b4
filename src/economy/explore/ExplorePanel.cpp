/*
 * Runs the Explore screen as a list of rows in which at most one scenery is open. m_Index and
 * m_CheckedSceneryId say which, with -1 and 0 for none; a tap changes them first and then tells
 * the scroll list to open or close the row. Cells are filled through RefreshThemeCell, which hands
 * a row the scenery ids and the tap callback.
 */
#include "economy/explore/ExplorePanel.h"

#include "data/levels/DataModule.h"
#include "data/player/PlayerDataModule.h"
#include "economy/explore/ExploreLevelGroup.h"
#include "economy/explore/ExploreMap.h"
#include "economy/explore/ExploreThemeCell.h"
#include "frame/scroll/ExpandCircularScrollRect.h"

namespace lumi {

void ExplorePanel::Start() {
    Instance() = this;
    FullScreenDialog::Start();
    for (const auto& [name, sprite] : m_BgList) m_BgDic[name] = sprite;
    m_Index = -1;
    m_CheckedSceneryId = 0;
    m_ThemeScrollRect->Init({this, &ExplorePanel::RefreshThemeCell});

    const DataModule& data = DataModule::Instance();
    m_CurrentSceneryId = ExploreMap::UnlockedSceneryId(data, PlayerDataModule::Instance().CurrentLevel());
    const int rows = ExploreMap::RowCount(static_cast<int>(data.GetSceneryList().size()));
    // This comes last, as the rows are filled from the ids and pictures set above.
    m_ThemeScrollRect->ShowList(rows, ExploreMap::StartRow(rows, m_CurrentSceneryId), false, -1);
}

void ExplorePanel::OnDestroy() {
    // A newer panel may have taken the place already, and must keep it.
    if (Instance().Get() == this) Instance() = {};
}

Sprite ExplorePanel::SceneryPicture(const std::string& name) const {
    const auto found = m_BgDic.find(name);
    return found == m_BgDic.end() ? Sprite() : found->second;
}

void ExplorePanel::RefreshThemeCell(Node& cell, int index, bool needInit, bool state, bool isShowAni) {
    cell.Get<ExploreThemeCell>()->RefreshItem(index, m_CurrentSceneryId, m_CheckedSceneryId, needInit, state, isShowAni,
                                              {this, &ExplorePanel::ClickThemeCell});
}

void ExplorePanel::ClickThemeCell(int rowIndex, int sceneryId) {
    // A second tap on the open scenery closes it.
    if (rowIndex == m_Index && sceneryId == m_CheckedSceneryId) {
        m_Index = -1;
        m_CheckedSceneryId = 0;
        return m_ThemeScrollRect->OnClickCell(rowIndex, false);
    }
    m_Index = rowIndex;
    m_CheckedSceneryId = sceneryId;
    const DataModule& data = DataModule::Instance();
    const GameScenery* scenery = data.GetSceneryUseSceneryID(std::to_string(sceneryId));
    // Set before OnClickCell, so that the height belongs to the scenery being opened: 13 levels
    // make four lines, 760. An unknown id gives 0.
    m_ThemeScrollRect->m_ExpandTipsHeight =
        ExploreMap::GroupHeight(scenery ? static_cast<int>(scenery->levelList.size()) : 0);
    m_ThemeScrollRect->OnClickCell(rowIndex, true);
}

}  // namespace lumi
