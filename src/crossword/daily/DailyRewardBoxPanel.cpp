/*
 * Keeps the dealt cards and their paid flags as text in the player prefs and runs the panel from
 * that record. Starting reads the record or deals a new one, the gift's jump leads into the card
 * routine, and a card that pays while it shows has the record written again. Cards report by
 * events: one counts a paid card, the other switches the buttons of all cards together.
 */
#include "crossword/daily/DailyRewardBoxPanel.h"

#include <algorithm>

#include "crossword/daily/DailyRewardBoxCell.h"
#include "engine/motion/Tweens.h"
#include "engine/platform/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/ParticleSystem.h"
#include "frame/audio/AudioModule.h"
#include "frame/bus/EventManager.h"
#include "frame/define/GameDefine.h"
#include "frame/dialogs/UIManager.h"
#include "frame/prefs/PlayerPrefsUtil.h"
#include "frame/util/Util.h"
#include "frame/widgets/ButtonTouchEffect.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/config/FirebaseRemoteConfig.h"

namespace lumi {
namespace {

std::optional<OwedRewardCards> Owed() {
    return OwedRewardCards::Parse(PlayerPrefsUtil::GetString(GameDefine::OwedRewardCards));
}

}  // namespace

void DailyRewardBoxPanel::Deal() {
    const auto cards = DealRewardCards(FirebaseRemoteConfig::Instance().IsRevampTheEconomy(), Rng());
    PlayerPrefsUtil::SetString(GameDefine::OwedRewardCards,
                               OwedRewardCards{cards, std::vector<bool>(cards.size())}.ToText());
}

bool DailyRewardBoxPanel::OwesCards() {
    return Owed().has_value();
}

void DailyRewardBoxPanel::OnShow(const Params& Parm) {
    // The board passes the box's node when it has one; without it the gift is not moved here.
    if (Parm.empty()) return;
    const auto* box = Parm.front().TryAs<Ref<Node>>();
    if (!box || !*box) return;
    GiftObj->SetPosition((*box)->Position());
    GiftObj->SetLocalScale((*box)->WorldScale() / GiftObj->Parent()->WorldScale());
}

void DailyRewardBoxPanel::Start() {
    Listen(EventName::DAILY_REWARD_BOX_CARD_BTN_STATE, this, &DailyRewardBoxPanel::RefreshCardBtnEnable);
    Listen(EventName::DAILY_REWARD_BOX_CLICK_CARD, this, &DailyRewardBoxPanel::ClickCard);
    CloseBtn->AddListener({this, &DailyRewardBoxPanel::ClickCloseBtn});
    TipBtn->AddListener({this, [this] {
                             TipPanel1->SetActive(false);
                             TipPanel2->SetActive(true);
                         }});
    BackgroundBtn->onClick.Add({this, [this] {
                                    TipPanel1->SetActive(false);
                                    TipPanel2->SetActive(false);
                                    PlaySound("click");
                                }});
    CardGroup->SetActive(false);
    GiftObj->SetActive(true);
    FillReward();
    ShowGiftAni();
}

// The cards owed, or a new deal; those paid before a game ended count as opened.
void DailyRewardBoxPanel::FillReward() {
    // Dealing comes first because `value()` throws on an empty optional. A panel opened from the
    // board finds its cards already dealt.
    if (!OwesCards()) Deal();
    const OwedRewardCards owed = Owed().value();
    RewardDataList = owed.cards;
    m_Paid = owed.paid;
    // With one card paid earlier the count starts at 1, so two more bring it to 3 and the panel
    // closes itself.
    ClickCardIndex = static_cast<int>(std::ranges::count(m_Paid, true));
}

void DailyRewardBoxPanel::ShowGiftAni() {
    GiftObj->SetActive(true);
    GiftObj->SetLocalScale(0.2f);
    GiftParticle->Play();
    GiftLightParticle->Play();
    // The scaling is inserted at 0 and runs beside the jump without making the sequence longer:
    // 0.5 s of jump and 0.2 s of rest put the callback at 0.7 s.
    m_Gift = Sequence(this)
                 .Append(JumpTo(GiftObj, Space::World, RewardCG->Position(), 1, 1, 0.5f))
                 .Insert(0, ScaleTo(GiftObj, 1.0f, 0.2f))
                 .AppendInterval(0.2f)
                 .AppendCallback({this, [this] {
                                      StartRoutine(ShowCardAni());
                                      GiftObj->SetActive(false);
                                  }});
}

Routine DailyRewardBoxPanel::ShowCardAni() {
    co_await EndOfFrame();
    CardGroup->SetActive(true);
    for (std::size_t i = 0; i < CardList.size() && i < RewardDataList.size(); ++i) {
        CardList[i]->ShowZMAni(RewardDataList[i], m_Paid[i]);
        co_await Seconds(0.08f);
    }
    // A card's own sequence ends 2.4 s after it is dealt (2.1 + 0.3), so this wait lets even the
    // last one finish turning face down before the cards are gathered.
    co_await Seconds(2.5f);

    std::vector<Vector2> places;
    // The places are read before the cards gather, since afterwards all of them stand in the
    // middle. The fixed indexes 0, 1 and 2 need a list of at least three cards.
    for (const Ref<DailyRewardBoxCell>& card : CardList) places.push_back(card->GetNode().Position());
    for (const std::size_t i : {std::size_t{0}, std::size_t{2}}) {
        MoveTo(CardList[i]->GetNode(), Space::World, places[1], 0.2f);
    }
    co_await Seconds(0.5f);

    // Only the places are shuffled. `CardList` keeps its order, so index i still means the same
    // card in `RewardDataList` and `m_Paid`, which `KeepOwed` relies on.
    Util::Reshuffle(places);
    for (std::size_t i = 0; i < CardList.size(); ++i) MoveTo(CardList[i]->GetNode(), Space::World, places[i], 0.2f);
    // Outlasts the 0.2 s moves, so the cards have come to rest when this routine enables their
    // buttons.
    co_await Seconds(0.3f);
    RefreshCardBtnEnable({.Value = true});
    CloseBtn->GetNode().SetActive(true);
    for (const Ref<DailyRewardBoxCell>& card : CardList) {
        if (!card->IsOpened()) card->WatchAds->SetActive(true);
    }
}

void DailyRewardBoxPanel::ClickCard() {
    ++ClickCardIndex;
    // The count is held at 3, and the kill leaves a single pending close if the event comes again.
    if (ClickCardIndex > 2) {
        ClickCardIndex = 3;
        m_DelayClose.Kill();
        m_DelayClose = DelayedCall(1, {this, &DailyRewardBoxPanel::ClickCloseBtn});
    }
    AnalyticsManager::Instance().SendEvent(AnalyticsEvents::Daily_Open_Card_Index, std::to_string(ClickCardIndex));
    KeepOwed();
}

// In the frame the card pays, so that a game killed after it neither pays the card again nor loses the others.
void DailyRewardBoxPanel::KeepOwed() {
    // A card sets its opened flag before it raises the click event, so the flag can be read here.
    // The "or" keeps a card that was already marked as paid.
    for (std::size_t i = 0; i < CardList.size() && i < m_Paid.size(); ++i)
        m_Paid[i] = m_Paid[i] || CardList[i]->IsOpened();
    // Once nothing is owed the key goes, so `OwesCards` turns false even if the game ends before
    // the panel closes.
    if (std::ranges::count(m_Paid, false) == 0) return PlayerPrefsUtil::DeleteKey(GameDefine::OwedRewardCards);
    PlayerPrefsUtil::SetString(GameDefine::OwedRewardCards, OwedRewardCards{RewardDataList, m_Paid}.ToText());
}

// A panel that the player closes forfeits its unopened cards; a game that ends with it open does not.
void DailyRewardBoxPanel::OnCloseOver() {
    PlayerPrefsUtil::DeleteKey(GameDefine::OwedRewardCards);
}

void DailyRewardBoxPanel::RefreshCardBtnEnable(const EventInfo& info) {
    const auto* enable = info.Value.TryAs<bool>();
    if (!enable) return;
    // One card waiting for its video switches off the others too; a card already opened ignores
    // the call.
    for (const Ref<DailyRewardBoxCell>& card : CardList) card->ControllerBtnEnable(*enable);
}

void DailyRewardBoxPanel::ClickCloseBtn() {
    UIManager::Instance().CloseUI(kPath);
}

}  // namespace lumi
