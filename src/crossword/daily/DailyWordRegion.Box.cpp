// The reward box that today's puzzle hides on one crossing cell.

#include "crossword/daily/DailyWordRegion.h"
#include "crossword/board/LetterCell.h"
#include "crossword/daily/DailyDataMoudle.h"
#include "crossword/daily/DailyRewardBox.h"
#include "crossword/daily/DailyRewardBoxPanel.h"
#include "crossword/level/HintPicker.h"
#include "engine/platform/Random.h"
#include "frame/dialogs/UIManager.h"

namespace lumi {

bool DailyWordRegion::IsTodaysPuzzle() const {
    const auto day = DailyDataMoudle::FormatDateTime(m_CurDailyData.Key);
    return day && *day == m_CurDateTime.Date();
}

void DailyWordRegion::ShowRewardBoxAni() {
    LevelHistory* history = History();
    if (!history || m_CurDailyData.Over == 1 || !IsTodaysPuzzle()) return;
    LetterCell* cell = nullptr;
    const bool isNew = !history->specialCell;
    if (history->specialCell) {
        if (const auto position = IntVector2::Parse(*history->specialCell)) {
            cell = GetLetterCellByIntVector2(*position, true);
        }
    } else {
        const auto choice = BoardForHints().GetUnShowOverlapNoCoverCell(Rng());
        cell = choice ? CellOf(*choice) : nullptr;
    }
    if (!cell) return;
    if (cell->IsDataShow) {
        // A word kept by a game killed before its letter reached the box: the box opens now.
        if (!isNew) OpenRewardBox();
        return;
    }

    auto& box = Instantiate<DailyRewardBox>(m_DailyRewardBoxPrefab, m_EffectParent);
    m_CurRewardBox = box;
    box.Show(cell->V2Index, cell->GetNode().Position(), cell->Mul());
    if (isNew) {
        history->specialCell = cell->V2Index.ToShortString();
        SaveLevelHistory(false);
    }
}

void DailyWordRegion::OpenRewardBox() {
    const Ref<DailyRewardBox> box = m_CurRewardBox;
    // The cards are owed in the frame that takes the box off the board. They fly from the box, when there is one.
    DailyRewardBoxPanel::Deal();
    UIManager::Instance().ShowUI(DailyRewardBoxPanel::kPath, box ? Params{Ref<Node>(box->m_TurntableRect)} : Params{});
    if (LevelHistory* history = History()) history->specialCell.reset();
    SaveLevelHistory(false);
    if (box) box->GetNode().Destroy();
    m_CurRewardBox = nullptr;
}

}  // namespace lumi
