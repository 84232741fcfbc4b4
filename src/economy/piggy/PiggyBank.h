#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/scene/Placed.h"

namespace lumi {

class Animator;
class ButtonTouchEffect;
class Image;
class ParticleSystem;
class Text;

/// Saves the coins of bonus words, up to a cap, and gives them up for a rewarded video. It is hidden while empty.
class PiggyBank : public Component {
public:
    static constexpr Vector2 kRestPosition{-109, -136};
    static constexpr float kRestScale = 0.8f;

    /// Stores the new balance at once; the label follows through `ShowAddCoinsNum`.
    void AddPiggyBankCoins(int coinsNum);
    /// Takes a coin that has landed, worth `addNum`. Without any worth it shows the stored balance.
    void ShowAddCoinsNum(const NodeRef& coinObj, float addNum);
    /// -1 stands for the stored balance.
    void UpdateCoinsNum(int num);
    void UpdateActive();
    void OnClickPiggyBank();
    /// Breaks the bank and sends the coins that the video paid to the counter.
    void AddCoins();
    /// Set, the bank plays its video as soon as one has loaded.
    bool m_IsLoadingAd = false;

    Ref<Node> m_Rect;
    Ref<ButtonTouchEffect> m_PiggyBankBtn;
    Ref<Text> m_PiggyBankText;
    Ref<Animator> m_PiggyAni;
    Ref<ParticleSystem> m_PiggyParticle;
    Ref<Node> m_LightObj;
    Ref<Image> m_PiggyBankImage;
    /// The bank's colour while it is full.
    Color m_LightMat = kWhite;
    Ref<Node> m_loadAd;
    /// Where coins land.
    Ref<Node> m_CoinParent;
    Ref<Node> m_EndPosition;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    void AutoPlayPiggyBankAd();
    void PlayVideo();
    void OnVideoReward(bool earned);
    void BounceOff(Node& coin);
    void PayOut();

    float m_ShowCoinsValue = 0;
    /// From the granted reward until the coins have been sent, so that the bank pays once.
    bool m_IsBreaking = false;
    /// What the video paid, which the breaking bank sends to the counter.
    int m_BrokenCoins = 0;
};

/// A bank about 150 by 170 on the screen, resting 109 in from the parent's right edge and 286 above its bottom, level
/// with a board's bonus-word button. Shown anchored x `kRestPosition.x`, hidden 110.
Placed<PiggyBank> MakePiggyBank(const NodeRef& parent, std::string name);

}  // namespace lumi
