/*
 * Lays the letters out on a circle of numbered slots, keeps the order in which they fill those
 * slots, and animates them. Load builds everything for one letter string, and Start connects the
 * swipe callbacks to the LineDrawer. The link between the parts is m_sequenceList, where entry i
 * is the slot of letter i: swipes and the preview speak in slots, while m_letterTexts and
 * m_letterString are indexed by letter. Shuffling therefore changes only that list and leaves the
 * slot positions alone. The two Fly routines run over several frames and check their targets again
 * after each wait.
 */
#include "crossword/wheel/Pan.h"

#include "crossword/WordRegionBase.h"
#include "crossword/board/LineWord.h"
#include "crossword/wheel/LineDrawer.h"
#include "crossword/wheel/TextTipPreview.h"
#include "crossword/wheel/WheelRules.h"
#include "engine/core/Strings.h"
#include "engine/motion/Tweens.h"
#include "engine/platform/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/audio/AudioModule.h"
#include "frame/dialogs/UIManager.h"
#include "frame/prefs/PlayerPrefsUtil.h"
#include "frame/widgets/ButtonTouchEffect.h"
#include "services/analytics/AnalyticsManager.h"
#include "skin/Pieces.h"

namespace lumi {
namespace {

constexpr int kTapsBeforeTip = 4;
constexpr float kFlyLetterSize = 120;
constexpr float kDiscMargin = 115;

// Without a region or a scenery the first theme's colours apply.
bool IsFirstTheme() {
    const auto& region = WordRegionBase::Instance();
    return !region || !region->CurGameScenery() || region->CurGameScenery()->themeId == 0;
}

}  // namespace

void PanLetter::SetText(char letter, Vector2 localPosition) {
    m_Letter = letter;
    m_localPosition = localPosition;
    GetNode().SetAnchoredPosition(localPosition);
    m_Text->SetText(ToUpper(std::string(1, letter)));
    ShowMask(false);
}

// Both control points are the same: the midpoint, pushed sideways by half the distance. From (0,
// 0) to (200, 0) the control is (100, 100), and for the way back it is (100, -100), so two letters
// that swap slots pass on opposite sides. The start is the current position, so a letter shuffled
// in mid-move carries on from where it is.
void PanLetter::Move(Vector2 target) {
    m_localPosition = target;
    const Vector2 start = GetNode().AnchoredPosition();
    const Vector2 middle = (start + target) / 2.0f;
    const Vector2 d = start - middle;
    const Vector2 control = middle + Vector2(d.y, -d.x);
    s.Kill();
    s = MoveOnCurve(*this, Space::Anchored, control, control, target, 0.25f).SetEase(Ease::InOutQuad);
}

void PanLetter::ShowMask(bool isShow) {
    m_TextBackground->SetActive(isShow);
    const auto& region = WordRegionBase::Instance();
    const Color mask = isShow && region ? region->CurIridelColor : HideBackgroundColor;
    m_TextBackground->SetColor(mask);
    // A chosen letter is white, edged where white alone would not read on its word's colour.
    const TextStyle style = m_Text->Style();
    m_Text->SetStyle(isShow ? skin::LettersOn(style, mask, kWhite)
                            : style.Colored(IsFirstTheme() ? FirstThemeTextColor : SecondThemeTextColor).Edged(kClear));
}

void PanLetter::SetTextColor(Color color) {
    m_Text->SetColor(color);
}

void PanLetter::SetBackgroundColor(Color color) {
    m_TextBackground->SetColor(color);
}

void Pan::Start() {
    m_ShuffleBtn->AddListener({this, &Pan::Shuffle}, false, "shuffle_letters");
    m_PanParentBtn->onClick.Add({this, &Pan::OnWheelTapped});
    // The drawer must be published by now, since the callbacks are handed over only here.
    if (const auto& drawer = LineDrawer::Instance()) {
        drawer->Init({this, &Pan::OnLetterSelected}, {this, &Pan::OnWordSelectedCompleted});
    }
}

void Pan::ClearData() {
    for (const Ref<PanLetter>& letter : m_letterTexts) {
        if (letter) letter->GetNode().Destroy();
    }
    m_letterTexts.clear();
    m_letterLocalPositions.clear();
    m_sequenceList.clear();
    ClickNoUseSafeNum = 0;
}

void Pan::Load(const std::string& letterString) {
    ClearData();
    sequence.Kill();
    GetNode().SetLocalScale(1);
    // The wheel stays hidden until DoScale enlarges it.
    GetNode().SetActive(false);
    m_TextPreview->Load();

    m_letterString = letterString;
    m_letterNum = static_cast<int>(letterString.size());
    const WheelRules::Shape shape = WheelRules::ShapeFor(m_letterNum);
    radius = shape.radius;
    scale = shape.scale;
    for (int slot = 0; slot < m_letterNum; ++slot) {
        m_letterLocalPositions.push_back(WheelRules::SlotPosition(slot, m_letterNum, radius));
    }
    if (const auto& drawer = LineDrawer::Instance())
        drawer->SetLetterPositions(SlotWorldPositions(), CentreWorldPosition());

    // The lookup uses m_letterString as its key and m_letterNum to check the stored order, so both
    // are set by this point.
    m_sequenceList = GetHistorySequence();
    for (int i = 0; i < m_letterNum; ++i) {
        auto& letter = Instantiate<PanLetter>(m_PrefabLetter, m_LetterParent);
        letter.GetNode().SetLocalScale(scale);
        letter.SetText(letterString[i], m_letterLocalPositions[m_sequenceList[i]]);
        m_letterTexts.emplace_back(letter);
    }
    GetPanWord();
    m_PanBackground->SetColor(IsFirstTheme() ? FirstThemeBgColor : SecondThemeBgColor);
    // The disc reaches a little beyond the letters, whatever their circle.
    m_PanBackground->GetNode().SetSizeDelta(Vector2(2 * (radius + kDiscMargin * scale)));
}

std::vector<Vector2> Pan::SlotWorldPositions() const {
    std::vector<Vector2> world;
    const Node& parent = *m_LetterParent;
    for (const Vector2 local : m_letterLocalPositions) world.push_back(parent.TransformPoint(local));
    return world;
}

std::vector<int> Pan::GetHistorySequence() {
    const std::string stored = PlayerPrefsUtil::GetString(m_letterString);
    // A stored order counts only if it is a full permutation for this number of letters. Otherwise
    // a new one is made, and CreateNewSequence saves it, so the next load of the same letters
    // shows the same arrangement.
    if (auto order = WheelRules::ParseOrder(stored, m_letterNum)) return *order;
    return CreateNewSequence(nullptr);
}

void Pan::SetHistorySequence(const std::vector<int>& list) {
    if (!m_letterString.empty()) PlayerPrefsUtil::SetString(m_letterString, WheelRules::OrderText(list));
}

std::vector<int> Pan::CreateNewSequence(const std::vector<int>* oldList) {
    std::vector<int> order = WheelRules::NewOrder(oldList, m_letterNum, Rng());
    SetHistorySequence(order);
    return order;
}

void Pan::GetPanWord() {
    std::string word(m_letterNum, ' ');
    // Turns the letter-to-slot list round into text in slot order. For "cat" with the sequence 2,
    // 0, 1, c goes to place 2, a to 0 and t to 1, which gives "atc". The preview indexes this text
    // by slot, so it must be rebuilt after each change of the sequence.
    for (int i = 0; i < m_letterNum; ++i) word[m_sequenceList[i]] = m_letterString[i];
    m_TextPreview->SetLetterString(word);
}

void Pan::Shuffle() {
    // The copy is needed twice: as the order the new one must differ from, and below to find the
    // letters that change slot.
    const std::vector<int> before = m_sequenceList;
    m_sequenceList = CreateNewSequence(&before);
    GetPanWord();
    for (int i = 0; i < m_letterNum; ++i) {
        if (m_sequenceList[i] != before[i]) m_letterTexts[i]->Move(m_letterLocalPositions[m_sequenceList[i]]);
    }
    AnalyticsManager::Instance().SendEvent(AnalyticsEvents::Click_CrossGame_Shuffle);
}

void Pan::ClickNoUseSafe() {
    const auto& region = WordRegionBase::Instance();
    if (!region || region->CurGameState != GameState::Start) return;
    // The fifth tap raises the count to 5, above the limit of 4, and shows the tip. The count then
    // starts again from zero, as it also does on a new load or when an answer flies.
    if (++ClickNoUseSafeNum > kTapsBeforeTip) {
        ClickNoUseSafeNum = 0;
        ShowToast("Swipe the letters");
    }
}

void Pan::OnWheelTapped() {
    // A tap that took a letter is counted once, when its one-letter word is judged.
    const auto& drawer = LineDrawer::Instance();
    if (drawer && !drawer->CurrentIndexes().empty()) return;
    ClickNoUseSafe();
}

void Pan::DoScale(bool isLargen, float time) {
    // An earlier shrink has to stop here, or its completion step could deactivate a wheel that is
    // opening again.
    sequence.Kill();
    Node& node = GetNode();
    CanvasGroup& group = node.GetOrAdd<CanvasGroup>();
    sequence = Sequence(this);
    if (isLargen) {
        node.SetActive(true);
        node.SetLocalScale(0.3f);
        group.SetAlpha(0);
        sequence.Append(ScaleTo(node, 1, time)).Join(FadeTo(Ref<CanvasGroup>(group), 1, time));
    } else {
        node.SetLocalScale(1);
        group.SetAlpha(1);
        sequence.Append(ScaleTo(node, 0.3f, time))
            .Join(FadeTo(Ref<CanvasGroup>(group), 0, time))
            .OnComplete({this, [this] { GetNode().SetActive(false); }});
    }
}

void Pan::OnLetterSelected(const std::vector<int>& slots) {
    for (int i = 0; i < std::ssize(m_letterTexts); ++i) {
        // Runs on each frame of a drag and sets both states, so a letter taken back loses its mask
        // here too. With the sequence 2, 0, 1 and slot 0 selected, letter 1 is the one masked.
        m_letterTexts[i]->ShowMask(std::ranges::find(slots, m_sequenceList[i]) != slots.end());
    }
}

void Pan::OnWordSelectedCompleted() {
    RefreshLetterMask(false);
}

void Pan::RefreshLetterMask(bool state) {
    for (const Ref<PanLetter>& letter : m_letterTexts) letter->ShowMask(state);
}

void Pan::HideLineAndLetterMask() {
    RefreshLetterMask(false);
    m_TextPreview->Rest();
}

Node& Pan::NewFlyLetter(const Template& prefab, const Ref<Node>& parent, Vector2 position, char letter) {
    auto& fly = Instantiate<FlyLetter>(prefab, parent);
    fly.GetNode().SetPosition(position);
    fly.GetNode().SetLocalScale(1);
    fly.SetText(letter);
    return fly.GetNode();
}

// The arguments are taken by value because the routine outlives the call that starts it. Nothing
// flies if the word, the parent or the start positions are missing.
Routine Pan::FlyAnswer(Ref<Node> parent, std::vector<Vector2> positions, Ref<LineWord> lineWord, float flyTime) {
    ClickNoUseSafeNum = 0;
    if (!lineWord || !parent || positions.empty()) co_return;
    // Scales a flying letter to the cell: a cell of 90 gives 0.75.
    const float f = lineWord->CellSize() / kFlyLetterSize;
    // Copied so that the loops do not depend on the word still existing after a wait.
    const std::string answer = lineWord->Answer;
    std::vector<Ref<FlyLetter>> letters;
    for (int j = 0; j < std::ssize(answer); ++j) {
        // Letters beyond the given positions start from the last one. The check for an empty list
        // above keeps size() - 1 from wrapping round.
        const Vector2 start = positions[std::min<std::size_t>(j, positions.size() - 1)];
        letters.emplace_back(NewFlyLetter(m_PrefabFlyAnswerLetter, parent, start, answer[j]).Get<FlyLetter>());
    }
    // All letters appear at once, then leave 0.03 seconds apart, so the fifth starts about 0.12
    // seconds after the first.
    for (int j = 0; j < std::ssize(answer); ++j) {
        if (!lineWord || !letters[j]) co_return;
        const Vector2 p = letters[j]->GetNode().Position();
        const Vector2 e = lineWord->GetCellPosition(j);
        // The curve ends along the word's own direction. From (0, 0) to a cell at (3, 6), a
        // horizontal word gets controls (0, 4) and (2, 6), so the letter rises first and slides in
        // sideways. A vertical word gets (1, 0) and (3, 4), so it moves sideways first and arrives
        // vertically.
        const Vector2 c1 = lineWord->IsHorizontal ? Vector2(p.x, p.y + 2.0f / 3 * (e.y - p.y))
                                                  : Vector2(p.x + 1.0f / 3 * (e.x - p.x), p.y);
        const Vector2 c2 = lineWord->IsHorizontal ? Vector2(p.x + 2.0f / 3 * (e.x - p.x), e.y)
                                                  : Vector2(e.x, p.y + 2.0f / 3 * (e.y - p.y));
        // The word is tested again on landing because it may be gone by the end of the flight. The
        // sound plays for the first letter only, once per word.
        letters[j]->FlyLetterAni({e, c1, c2}, flyTime, f, {this, [lineWord, j] {
                                                               if (j == 0) PlaySound("answer_put_on_panel");
                                                               if (lineWord) lineWord->PlayFindLetterAni(j, false);
                                                           }});
        co_await Seconds(0.03f);
    }
}

Routine Pan::FlyExtra(Ref<Node> parent, std::vector<Vector2> positions, Ref<Node> target, std::string extra,
                      float flyTime, Action onComplete) {
    if (!target || !parent || positions.empty()) co_return;
    std::vector<Ref<FlyLetter>> letters;
    for (int j = 0; j < std::ssize(extra); ++j) {
        const Vector2 start = positions[std::min<std::size_t>(j, positions.size() - 1)];
        letters.emplace_back(NewFlyLetter(m_PrefabFlyExtraLetter, parent, start, extra[j]).Get<FlyLetter>());
    }
    for (int j = 0; j < std::ssize(extra); ++j) {
        if (!target || !letters[j]) co_return;
        const Vector2 p = letters[j]->GetNode().Position();
        // Read again for each letter, so a target that moves between launches is followed.
        const Vector2 t = target->Position();
        const Vector2 c1(p.x + 2.0f / 3 * (t.x - p.x), p.y);
        const Vector2 c2(t.x, p.y + 1.0f / 3 * (t.y - p.y));
        // Only the first letter carries onComplete, so it runs once, when that letter lands. If
        // the routine returns early or extra is empty, it does not run.
        letters[j]->FlyLetterAni({t, c1, c2}, flyTime, 0.8f, j == 0 ? onComplete : Action());
        co_await EndOfFrame();
    }
}

// A character that occurs twice yields the same wheel letter twice, and one not on the wheel is
// skipped, so the result can be shorter than the input. The comparison is case-sensitive and uses
// the stored letter, not the upper-case text on display.
std::vector<Ref<PanLetter>> Pan::GetAnswerPanLetter(std::string_view letters) const {
    std::vector<Ref<PanLetter>> found;
    for (const char c : letters) {
        for (const Ref<PanLetter>& letter : m_letterTexts) {
            if (letter && letter->Letter() == c) {
                found.push_back(letter);
                break;
            }
        }
    }
    return found;
}

Vector2 Pan::GetLetterWorldPositon(const PanLetter& letter) const {
    return letter.GetNode().Position();
}

}  // namespace lumi
