/*
 * Shows the number of bonus words, opens their list and turns them into piggy bank coins. The
 * number and the list come from the getter passed to Init, so Init has to run before the count, a
 * click or the payout. Entrance and exit share Slide, which moves the button and, on request, the
 * bank. The payout credits the bank first and only then starts the coin flights, which are mere
 * display.
 */
#include "crossword/bonus/ExtraWordBtn.h"

#include "crossword/bonus/BonusWordPanel.h"
#include "crossword/widgets/CoinFlight.h"
#include "economy/piggy/PiggyBank.h"
#include "engine/core/Log.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "frame/dialogs/UIManager.h"
#include "frame/util/ExtensionMethod.h"
#include "frame/widgets/ButtonTouchEffect.h"

namespace lumi {
namespace {

// The note in the bonus word dialog names the same 2 coins in its text, so both have to change
// together.
constexpr int kCoinsPerWord = 2;
// Caps the show: at 0.2 s between launches, 8 flights take 1.6 s to send off, however many words
// there are.
constexpr int kMostFlights = 8;
constexpr float kFlyTime = 0.5f;
constexpr float kFlyInterval = 0.2f;

}  // namespace

void ExtraWordBtn::Awake() {
    m_Btn->AddListener({this, &ExtraWordBtn::OnClickExtraBtn});
    if (!m_PiggyBank) return;
    Node& bank = m_PiggyBank->GetNode();
    // Only x is replaced, because the bank slides sideways and keeps the height it was laid out
    // at.
    bank.SetAnchoredPosition({m_PiggyBankAniX, bank.AnchoredPosition().y});
}

void ExtraWordBtn::Init(WordsGetter getExtraList, Vector2 extraDefaultPos, Vector2 extraAniPos) {
    m_GetExtraList = std::move(getExtraList);
    m_ExtraDefaultPos = extraDefaultPos;
    m_ExtraAniPos = extraAniPos;
    GetNode().SetAnchoredPosition(extraAniPos);
    m_ShakeRect->SetLocalScale(1);
    UpdateExtraNum();
}

void ExtraWordBtn::UpdateExtraNum() {
    UpdateExtraNum(static_cast<int>(m_GetExtraList().size()));
}

void ExtraWordBtn::UpdateExtraNum(int extraNum) {
    m_NumText->SetText(std::to_string(extraNum));
}

void ExtraWordBtn::ShowEnterAni(float delayTime, float aniTime) {
    // A bank that stands in its place already is left alone.
    const bool bankAway =
        m_PiggyBank && std::abs(m_PiggyBank->GetNode().AnchoredPosition().x - m_PiggyBankDefaultX) > 0.1f;
    // An empty x tells Slide to leave the bank alone. With the default fields a waiting bank
    // stands at 110, which is 219 from -109 and far beyond the tolerance of 0.1, so it slides in.
    Slide(m_ExtraDefaultPos, bankAway ? std::optional(m_PiggyBankDefaultX) : std::nullopt, Ease::OutBack, delayTime,
          aniTime);
}

void ExtraWordBtn::ShowExitAni(float delayTime, float aniTime, bool piggyBank) {
    Log("piggy anim {}", piggyBank ? "True" : "False");
    Slide(m_ExtraAniPos, piggyBank ? std::optional(m_PiggyBankAniX) : std::nullopt, Ease::InBack, delayTime, aniTime);
}

void ExtraWordBtn::Slide(Vector2 position, std::optional<float> piggyBankX, Ease ease, float delay, float duration) {
    // An exit may begin while the entrance still runs; without this, two tweens would pull at the
    // same position. The bank's own tweens are ended only if it is to move as well.
    KillTweens(GetNode());
    MoveTo(this, Space::Anchored, position, duration).SetEase(ease).SetDelay(delay);
    if (!m_PiggyBank || !piggyBankX) return;
    KillTweens(m_PiggyBank->GetNode());
    MoveXTo(m_PiggyBank, Space::Anchored, *piggyBankX, duration).SetEase(ease).SetDelay(delay);
}

void ExtraWordBtn::ShowFindExtra() {
    if (m_ParticleEffect) m_ParticleEffect->Play();
    UpdateExtraNum();
    // Jumps to the larger size and eases back; OutBack dips a little below 1 before it settles.
    m_ShakeRect->SetLocalScale(1.25f);
    ScaleTo(m_ShakeRect, 1, 0.35f).SetEase(Ease::OutBack);
}

void ExtraWordBtn::ShowExtraRepeat() {
    // A repeat may come while the last shake is running. Killing that one can leave the rect off
    // centre, so it is centred again before the next shake starts from there.
    m_Seq.Kill();
    m_ShakeRect->SetAnchoredPosition({0, 0});
    m_Seq = DoShakeLocalPosX(m_ShakeRect, 0.64f, 20, 0.6f);
}

void ExtraWordBtn::OnClickExtraBtn() {
    if (const auto words = m_GetExtraList(); !words.empty())
        UIManager::Instance().ShowUI(BonusWordPanel::kPath, {words});
}

void ExtraWordBtn::CollectExtraCoins(Action callback) {
    const int words = static_cast<int>(m_GetExtraList().size());
    // With no bank or no words the callback runs before this method returns, so the caller must be
    // ready for it by the time of the call.
    if (!m_PiggyBank || words == 0) return callback();
    m_PiggyBank->AddPiggyBankCoins(kCoinsPerWord * words);
    StartRoutine(FlyCoins(words, std::move(callback)));
}

Routine ExtraWordBtn::FlyCoins(int words, Action callback) {
    const int flights = std::min(words, kMostFlights);
    // 20 words make 8 flights of 2.5 words, each worth 5 coins; 3 words make 3 flights of one
    // word, each worth 2. The division is safe from zero because CollectExtraCoins turns away an
    // empty list.
    const float wordsPerFlight = static_cast<float>(words) / flights;
    const float worth = kCoinsPerWord * wordsPerFlight;
    for (int flight = 1; flight <= flights; ++flight) {
        Node& coin = NewFlyer(m_CoinPrefab, m_EffectRect, m_EffectRect->Position(), 0.8f);
        // Passes the number itself, since the getter still reports the full list. With 20 words
        // the second flight shows 15 and the eighth shows 0.
        UpdateExtraNum(RoundToInt(words - wordsPerFlight * flight));
        MoveTo(coin, Space::World, m_PiggyBank->m_CoinParent->Position(), kFlyTime)
            .SetEase(Ease::Linear)
            .OnComplete({this, [this, &coin, worth] { m_PiggyBank->ShowAddCoinsNum(coin, worth); }});
        co_await Seconds(kFlyInterval);
    }
    m_GetExtraList = nullptr;
    UpdateExtraNum();
    // The last coin set off 0.2 s before the loop ended, so after this wait 0.6 s have passed and
    // its flight of 0.5 s is over before the closing call.
    co_await Seconds(0.4f);
    m_PiggyBank->ShowAddCoinsNum({}, -1);
    callback();
}

}  // namespace lumi
