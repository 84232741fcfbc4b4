/*
 * Shows the definitions of a list of words on a row of pages that is recycled, so the row never
 * holds more than kPages of them. A turn comes from a swipe, which the pages report through their
 * callbacks, or from an arrow. Both go through SetPassedPages, which moves the index, and then
 * Settle, which reorders the pages and slides the row to rest. OnShow has to find at least one
 * word before anything else may run, because the index arithmetic divides by the word count.
 */
#include "crossword/dictionary/DictionaryPanel.h"

#include <fmt/core.h>

#include <algorithm>

#include "crossword/dictionary/Definitions.h"
#include "crossword/dictionary/DicPage.h"
#include "engine/Engine.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/motion/Tweens.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "frame/bus/EventManager.h"
#include "frame/widgets/ButtonTouchEffect.h"
#include "services/analytics/AnalyticsManager.h"

namespace lumi {
namespace {

// Place 2 of 0 to 4 is the one in view, which leaves two filled pages on either side for a drag to
// uncover.
constexpr int kMiddle = DictionaryPanel::kPages / 2;
/// In canvas units a second.
constexpr float kFlingSpeed = 1250;
constexpr float kSettleTime = 0.2f;

// Drags arrive in screen pixels while the row is placed in canvas units. On a screen half as wide
// as the reference, 10 pixels become 20 units.
float ToUnits(float pixels) {
    return pixels * Canvas::kReferenceSize.x / Screen::Width();
}

}  // namespace

void DictionaryPanel::Start() {
    m_LeftBtn->AddListener({this, [this] { ClickNextBtn(true); }});
    m_RightBtn->AddListener({this, [this] { ClickNextBtn(false); }});
    m_CloseBtn->AddListener({this, &UIBase::CloseSelf});
    for (const auto& page : m_DicPageList) {
        page->OnDragStart = {this, &DictionaryPanel::OnDragStart};
        page->OnDragKeep = {this, &DictionaryPanel::OnDragKeep};
        page->OnDragEnd = {this, &DictionaryPanel::OnDragEnd};
    }
    AnalyticsManager::Instance().SendEvent(AnalyticsEvents::Show_Game_Dictionary);
}

// The ad refresh is raised only while the crossword scene is active, and not while the engine is
// shutting down.
void DictionaryPanel::OnDestroy() {
    if (!Engine::IsEnding() && ActiveSceneName() == "CrossGame") Raise(EventName::UI_EVENT_REFRESH_AD);
}

void DictionaryPanel::OnShow(const Params& params) {
    // Must be set before ShowPage, since RestX and every drag are measured in this spacing.
    m_PageSpacingX = m_LayoutGroup->CellSize().x + m_LayoutGroup->Spacing().x;
    if (params.empty()) return;
    const auto& words = params[0].As<std::vector<std::string>>();
    for (auto word = words.rbegin(); word != words.rend(); ++word) m_WordList.push_back(ToUpper(*word));
    if (m_WordList.empty()) return;

    m_DifDictionary = LookUpDefinitions(m_WordList);
    if (params.size() > 1) {
        const auto first = std::ranges::find(m_WordList, ToUpper(params[1].As<std::string>()));
        // A word that is not in the list makes `first` the end, so the index equals the count and
        // wraps to 0, the newest word.
        m_Index = Wrapped(static_cast<int>(first - m_WordList.begin()));
    }
    ShowPage();
}

void DictionaryPanel::ShowPage() {
    m_PageParent->SetActive(true);
    m_PageParent->SetAnchoredPosition({RestX(), 0});
    m_LeftBtn->SetActive(CanTurn());
    m_RightBtn->SetActive(CanTurn());
    for (int place = 0; place < kPages; ++place) FillPage(place);
    UpdatePagePoint();
}

void DictionaryPanel::FillPage(int place) {
    DicPage& page = *m_DicPageList[place];
    // With three words and index 0, place 0 asks for -2, which wraps to word 1. Short lists
    // therefore repeat across the row.
    page.UpdateMessage(GetDifinition(m_WordList[Wrapped(m_Index + place - kMiddle)], page.m_CreditSize));
}

void DictionaryPanel::UpdatePagePoint() {
    m_PageNumText->SetText(fmt::format("{} / {}", m_Index + 1, m_WordList.size()));
}

std::string DictionaryPanel::GetDifinition(const std::string& word, int creditSize) const {
    const auto found = m_DifDictionary.find(word);
    return found == m_DifDictionary.end() ? std::string() : FormatMessage(word, found->second, creditSize);
}

void DictionaryPanel::OnDragStart() {
    if (!CanTurn()) return;
    m_IsTouchPage = true;
    m_DragStartTime = Time::Elapsed();
}

void DictionaryPanel::OnDragKeep(float moveX) {
    if (!m_IsTouchPage) return;
    m_PageParent->SetAnchoredPosition({RestX() + ToUnits(moveX), 0});
    // The count follows the nearest page: 0 below half a spacing, 1 from there on. Dragging back
    // lowers it again.
    SetPassedPages(RoundToInt(ToUnits(moveX) / m_PageSpacingX));
}

void DictionaryPanel::OnDragEnd(float moveX) {
    if (!m_IsTouchPage) return;
    // Takes in the final position, and must come before the flag is cleared, or OnDragKeep would
    // return at once.
    OnDragKeep(moveX);
    m_IsTouchPage = false;
    // Compares the distance with what kFlingSpeed covers in the drag's time. 300 units in 0.2 s
    // beat 250, so a page turns although the drag rounds to none.
    const bool flung = std::abs(ToUnits(moveX)) > kFlingSpeed * (Time::Elapsed() - m_DragStartTime);
    if (m_DragPassNum == 0 && flung) SetPassedPages(moveX > 0 ? 1 : -1);
    Settle();
}

void DictionaryPanel::ClickNextBtn(bool isLeft) {
    if (!CanTurn()) return;
    SetPassedPages(isLeft ? 1 : -1);
    Settle();
}

void DictionaryPanel::SetPassedPages(int pages) {
    // Undoes the pages already counted before applying the new total, so repeated calls in one
    // drag do not add up. From index 3, passing 1 gives 2, and then passing 2 gives 2 + 1 - 2 = 1.
    m_Index = Wrapped(m_Index + m_DragPassNum - pages);
    m_DragPassNum = pages;
    UpdatePagePoint();
}

void DictionaryPanel::Settle() {
    // Comes before the slide, which has to start from the shifted position.
    UpdatePage();
    m_AutoMove = MoveXTo(m_PageParent, Space::Anchored, RestX(), kSettleTime).SetEase(Ease::Linear);
}

void DictionaryPanel::UpdatePage() {
    const int passed = std::exchange(m_DragPassNum, 0);
    // A turn of a whole row or more leaves the order alone and refills every page.
    const int moved = std::clamp(passed, -kPages, kPages);
    // For 1 the last page moves to the front and only place 0 is refilled. For -1 the first moves
    // to the back and only place 4 is.
    std::rotate(m_DicPageList.begin(), moved > 0 ? m_DicPageList.end() - moved : m_DicPageList.begin() - moved,
                m_DicPageList.end());
    for (int place = 0; place < kPages; ++place) {
        m_DicPageList[place]->GetNode().SetSiblingIndex(place);
        if (place < moved || place >= kPages + moved) FillPage(place);
    }
    // Offsets the reordering so that the pages in view do not jump. After an arrow click it puts
    // the row one spacing off, and the slide brings the new page in.
    m_PageParent->SetAnchoredPosition(m_PageParent->AnchoredPosition() - Vector2(m_PageSpacingX * passed, 0));
}

int DictionaryPanel::Wrapped(int index) const {
    const int count = static_cast<int>(m_WordList.size());
    // The remainder of a negative number is negative in C++, hence the added count: with 5 words,
    // -1 becomes 4. The list must not be empty.
    return (index % count + count) % count;
}

float DictionaryPanel::RestX() const {
    return -kMiddle * m_PageSpacingX;
}

}  // namespace lumi
