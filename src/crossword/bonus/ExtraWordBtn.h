#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/motion/Tween.h"
#include "engine/scene/Placed.h"
#include "engine/scene/Scene.h"

namespace lumi {

class ButtonTouchEffect;
class ParticleSystem;
class PiggyBank;
class Text;

/// The bonus-word button of a board. It counts the level's bonus words, opens their list, and at the end of the level
/// pays for them into the piggy bank, which slides in and out with it.
class ExtraWordBtn : public Component {
public:
    using WordsGetter = Callback<std::vector<std::string>()>;

    /// For each level: the button waits at `extraAniPos` until it slides in. Both positions are anchored ones.
    void Init(WordsGetter getExtraList, Vector2 extraDefaultPos, Vector2 extraAniPos);
    void UpdateExtraNum();
    void UpdateExtraNum(int extraNum);

    void ShowEnterAni(float delayTime, float aniTime);
    void ShowExitAni(float delayTime, float aniTime, bool piggyBank);
    /// A new bonus word has arrived.
    void ShowFindExtra();
    /// A bonus word was found again.
    void ShowExtraRepeat();
    /// Stores the level's coins at once, flies them to the piggy bank and then runs `callback`.
    void CollectExtraCoins(Action callback);
    void OnClickExtraBtn();

    Ref<Node> m_EffectRect;
    Ref<Node> m_ShakeRect;
    Ref<ButtonTouchEffect> m_Btn;
    Ref<Text> m_NumText;
    Ref<ParticleSystem> m_ParticleEffect;
    /// May be empty.
    Ref<PiggyBank> m_PiggyBank;
    Template m_CoinPrefab;
    float m_PiggyBankDefaultX = -109;
    float m_PiggyBankAniX = 110;

protected:
    void Awake() override;

private:
    void Slide(Vector2 position, std::optional<float> piggyBankX, Ease ease, float delay, float duration);
    Routine FlyCoins(int words, Action callback);

    WordsGetter m_GetExtraList;
    Vector2 m_ExtraDefaultPos{0};
    Vector2 m_ExtraAniPos{0};
    Tween m_Seq;
};

/// A round button, 140 across, anchored to the parent's lower left corner.
Placed<ExtraWordBtn> MakeExtraWordBtn(const NodeRef& parent, std::string name, Ref<PiggyBank> piggyBank = {});

}  // namespace lumi
