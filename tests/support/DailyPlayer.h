#pragma once

#include "crossword/board/LetterCell.h"
#include "crossword/board/LineWord.h"
#include "crossword/daily/Calendar.h"
#include "crossword/daily/DailyDataMoudle.h"
#include "crossword/daily/DailyGamePanel.h"
#include "crossword/daily/DailyWordRegion.h"
#include "crossword/daily/DayItem.h"
#include "crossword/wheel/Pan.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "frame/game/GameSceneManager.h"
#include "support/GameTest.h"

namespace lumi {

/// The real game, on the daily puzzle's calendar.
class DailyTest : public GameTest {
public:
    /// Starts the game (again) and goes from the home screen to the daily puzzle.
    void OpenDaily() {
        StartAtLevel(20);
        Tap("DailyGameBtn", 3);
        ASSERT_EQ(ActiveSceneName(), "DailyGame");
    }

    DailyGamePanel& Panel() const { return *All<DailyGamePanel>().at(0); }
    Calendar& Month() const { return *Panel().m_Calendar; }
    /// Taps the cell of a day of the shown grid.
    void TapDay(DateTime day) {
        TapAt(CenterOf(*Month().GetDayItem(DailyDataMoudle::GetDateKey(day))));
        Wait(0.5);
    }
    static DailyWordRegion& Board() { return *dynamic_cast<DailyWordRegion*>(WordRegionBase::Instance().Get()); }

    /// Swipes a word across the wheel, letter by letter, and lets its letters land.
    void SwipeWord(const std::string& word) {
        std::vector<Vector2> points;
        std::vector<const PanLetter*> used;
        for (const char letter : word) {
            for (const Ref<PanLetter>& slot : Board().GetPan().Letters()) {
                if (std::tolower(slot->Letter()) != std::tolower(letter) || std::ranges::count(used, slot.Get()))
                    continue;
                used.push_back(slot.Get());
                points.push_back(CenterOf(*slot));
                break;
            }
        }
        Stroke(points);
        Wait(1.2);
    }

    /// The open words, shortest first.
    static std::vector<Ref<LineWord>> OpenWords() {
        std::vector<Ref<LineWord>> open = Board().LineWords();
        std::erase_if(open, [](const Ref<LineWord>& word) { return word->IsDataShow; });
        std::ranges::stable_sort(open, {}, [](const Ref<LineWord>& word) { return word->CellCount(); });
        return open;
    }

    /// An open word through the butterfly's letter that completes the fewest other words with it.
    static std::string WordForStar() {
        const LetterCell* star = Board().CurStarCell();
        std::string best;
        int bestCollateral = 1000;
        for (const Ref<LineWord>& word : OpenWords()) {
            bool through = false;
            std::set<const LineWord*> others;
            for (int i = 0; i < word->CellCount(); ++i) {
                const LetterCell* cell = word->GetCell(i);
                through |= star && cell->V2Index == star->V2Index;
                const LetterCell* partner = cell->Partner();
                if (!partner) continue;
                const LineWord& other = partner->GetLineWord();
                int hidden = 0;
                for (int j = 0; j < other.CellCount(); ++j) hidden += std::ranges::count(other.HintList, j) == 0;
                if (!other.IsDataShow && hidden == 1 && std::ranges::count(other.HintList, partner->Index) == 0) {
                    others.insert(&other);
                }
            }
            if (through && std::ssize(others) < bestCollateral) {
                best = word->Answer;
                bestCollateral = static_cast<int>(others.size());
            }
        }
        return best;
    }

    /// Taps away an interstitial that covers the game, if one does.
    void DismissInterstitial() {
        if (!FindAll("StandInInterstitial").empty()) TapAt({540, 960});
        Wait(0.5);
    }
    static DailyData Stored(const std::string& key) {
        const auto found = DBManager::Instance().QueryDailyData({key});
        return found.contains(key) ? found.at(key) : DailyData{};
    }
};

}  // namespace lumi
