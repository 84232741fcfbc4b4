/*
 * Fills a list with one button for each bonus word and remembers the word picked. LookUp stores
 * the choice and closes the panel, and OnCloseOver then opens the dictionary on it, so the two
 * dialogs follow each other.
 */
#include "crossword/bonus/BonusWordPanel.h"

#include "crossword/WordRegionBase.h"
#include "crossword/dictionary/DictionaryPanel.h"
#include "engine/core/Strings.h"
#include "engine/ui/Text.h"
#include "frame/dialogs/UIManager.h"
#include "frame/widgets/ButtonTouchEffect.h"
#include "services/analytics/AnalyticsManager.h"

namespace lumi {

void BonusWordPanel::Start() {
    m_DictionaryBtn->AddListener({this, [this] { LookUp(m_ExtraList.empty() ? "" : m_ExtraList.front()); }});
    m_CloseBtn->AddListener({this, &UIBase::CloseSelf});
    // Decided once, from the list as it is when Start runs.
    m_DictionaryBtn->SetActive(!m_ExtraList.empty());
    AnalyticsManager::Instance().SendEvent(AnalyticsEvents::Show_Game_ExtralWord);
}

void BonusWordPanel::OnShow(const Params& params) {
    if (params.empty()) return;
    m_ExtraList = params[0].As<std::vector<std::string>>();
    for (const std::string& word : m_ExtraList) {
        Node& item = Instantiate(m_ItemObj, m_Parent);
        item.GetAllInChildren<Text>().at(0)->SetText(ToUpper(word));
        // The word is captured by value because the listener outlives the loop.
        item.GetAllInChildren<ButtonTouchEffect>().at(0)->AddListener({this, [this, word] { LookUp(word); }});
    }
}

void BonusWordPanel::LookUp(std::string word) {
    m_CheckedExtra = std::move(word);
    CloseSelf();
}

void BonusWordPanel::OnCloseOver() {
    // Closing without a pick leaves m_CheckedExtra empty, and no dictionary opens.
    if (!m_CheckedExtra || !UIManager::CheckInstance()) return;
    // The dictionary turns through every word of the level, answers too, when there is a board.
    const auto& board = WordRegionBase::Instance();
    UIManager::Instance().ShowUI(DictionaryPanel::kPath,
                                 {board ? board->GetAllFindWords() : m_ExtraList, *m_CheckedExtra});
}

}  // namespace lumi
