/*
 * Decides when a tutorial runs and remembers that it has been shown. The swipe guide starts after
 * the level's opening animation, and ParaGuide is called again for each further word until none is
 * left, which ends it. The swipe check asks CheckSwipeWordResult whether a word may count in the
 * meantime. The tip on bonus words is separate: it blocks the line drawer from Start until it is
 * confirmed or destroyed.
 */
#include "crossword/guide/GuideCrossModeController.h"

#include "crossword/WordRegionBase.h"
#include "crossword/board/LineWord.h"
#include "crossword/wheel/LineDrawer.h"
#include "crossword/wheel/Pan.h"
#include "engine/ui/Canvas.h"
#include "frame/bus/EventManager.h"
#include "frame/prefs/PlayerPrefsUtil.h"
#include "frame/widgets/ButtonTouchEffect.h"

namespace lumi {

void GuideCrossModeController::Awake() {
    Instance() = this;
    Listen(EventName::GAME_PLAY_START_ANIMATION_COMPLETE, this, &GuideCrossModeController::ShowStartAnimationComplete);
}

void GuideCrossModeController::OnDestroy() {
    EndGuide();
    // Another controller may already have registered itself, and its entry must not be cleared.
    if (Instance() == this) Instance() = nullptr;
}

bool GuideCrossModeController::CheckFirstLevelGuide(const std::string& levelId) const {
    const auto& region = WordRegionBase::Instance();
    // Without a region the level counts as a current one. The preference defaults to true, so a
    // new player gets the guide.
    return (!region || !region->IsPlayOldLevel) && levelId == SlideWordGuideLevel &&
           PlayerPrefsUtil::GetBool(FirstLevelSlideWordGuide, true);
}

void GuideCrossModeController::ShowStartAnimationComplete() {
    const auto& region = WordRegionBase::Instance();
    // The level is kept here because the preference is cleared with the first word. Later words
    // depend on this field alone.
    if (region && CheckFirstLevelGuide(region->GetGameLevel())) m_CurGuideLevel = SlideWordGuideLevel;
    if (!m_CurGuideLevel.empty()) ParaGuide();
}

void GuideCrossModeController::ParaGuide() {
    // Set before the word is looked up, because EndGuide does nothing unless the guide is running.
    m_IsRuning = true;
    if (m_CurGuideLevel != SlideWordGuideLevel) return;
    const auto& region = WordRegionBase::Instance();
    LineWord* word = region ? region->GetNextNeedLinkWord() : nullptr;
    // No word left, or one too short to swipe, ends the guide and removes its overlay.
    if (!word || word->Answer.size() < 2) return EndGuide();

    std::vector<Ref<PanLetter>> letters = region->GetPan().GetAnswerPanLetter(word->Answer);
    if (letters.size() >= 2) {
        m_CurGuideAnswer = word->Answer;
        // The overlay is reused from word to word, so its Index goes on counting and the tip's
        // wording changes.
        if (!m_SlidePanletter) {
            auto& overlay = Instantiate<GuideSlidePanLetter>(SlidePanLetterGuidePrefab, *this);
            overlay.GetNode().SetLocalScale(1);
            overlay.GetNode().SetAnchoredPosition({0, 0});
            m_SlidePanletter = overlay;
        }
        m_SlidePanletter->Begin(word->Answer, word->GetAllShowLetterCell(), std::move(letters), TipPreview);
    }
    PlayerPrefsUtil::SetBool(FirstLevelSlideWordGuide, false);
}

bool GuideCrossModeController::CheckSwipeWordResult(const std::string& answer) const {
    // Everything is accepted unless a guided word is set. With one set, only an exact match
    // passes, including upper and lower case.
    if (m_CurGuideLevel != SlideWordGuideLevel || !m_IsRuning || m_CurGuideAnswer.empty()) return true;
    return answer == m_CurGuideAnswer;
}

bool GuideCrossModeController::ShowBonusLimitGuide(Action onClosed) {
    const auto& region = WordRegionBase::Instance();
    // A false result means that no tip was opened and `onClosed` will not run, so the caller has
    // to go on by itself.
    if ((region && region->IsPlayOldLevel) || !PlayerPrefsUtil::GetBool(BonusWordLimitGuide, true)) return false;
    auto& tip = Instantiate<ShowTipGuide>(BonusLimitGuidePrefab, *this);
    tip.GetNode().SetLocalScale(1);
    tip.GetNode().SetAnchoredPosition({0, 0});
    tip.Begin({ExtralWordBtn}, std::move(onClosed));
    m_Tip = tip;
    PlayerPrefsUtil::SetBool(BonusWordLimitGuide, false);
    return true;
}

void GuideCrossModeController::EndGuide() {
    if (!m_IsRuning) return;
    m_IsRuning = false;
    m_CurGuideLevel.clear();
    m_CurGuideAnswer.clear();
    if (m_SlidePanletter) {
        m_SlidePanletter->Stop();
        m_SlidePanletter->GetNode().Destroy();
    }
    // The next guide then creates a new overlay, which begins with the first wording again.
    m_SlidePanletter = nullptr;
}

// Objects should come without a canvas of their own, since OnDestroy removes whichever canvas it
// finds on them.
void ShowTipGuide::Begin(std::vector<Ref<Node>> objects, Action callback) {
    m_RevisionCanvasArray = std::move(objects);
    m_Callback = std::move(callback);
    for (const Ref<Node>& object : m_RevisionCanvasArray) {
        if (object) object->GetOrAdd<Canvas>().SetSorting(SortLayer::UpUI, 10);
    }
}

void ShowTipGuide::Start() {
    GotIT->AddListener({this, &ShowTipGuide::Confirm});
    if (const auto& drawer = LineDrawer::Instance()) drawer->SetIsCanDrawLine(false);
}

void ShowTipGuide::Confirm() {
    // Swiping is allowed again before the callback, so that code run from there finds the drawer
    // enabled.
    if (const auto& drawer = LineDrawer::Instance()) drawer->SetIsCanDrawLine(true);
    if (const auto& guide = GuideCrossModeController::Instance()) guide->EndGuide();
    m_Callback();
    GetNode().Destroy();
}

void ShowTipGuide::OnDestroy() {
    // Swiping must never stay blocked, however the tip went away.
    if (const auto& drawer = LineDrawer::Instance()) drawer->SetIsCanDrawLine(true);
    // The objects belong to the game and outlive the tip, so they have to return to their normal
    // sorting. Those destroyed meanwhile are skipped.
    for (const Ref<Node>& object : m_RevisionCanvasArray) {
        if (Canvas* canvas = object ? object->Get<Canvas>() : nullptr) canvas->DestroyComponent();
    }
}

}  // namespace lumi
