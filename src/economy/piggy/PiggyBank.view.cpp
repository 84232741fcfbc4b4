/*
 * Builds the piggy bank at the lower right of its parent and fills in its component's references.
 * The bank node carries the position and scale that the break animation changes, while the pig
 * image inside the button has its own scale for the gulp when a coin lands. The glow and the
 * spinner start hidden.
 */
#include "economy/piggy/PiggyBank.h"

#include "engine/motion/Tweens.h"
#include "engine/ui/Animator.h"
#include "frame/widgets/ButtonTouchEffect.h"
#include "frame/widgets/Buttons.h"
#include "skin/Effects.h"

namespace lumi {

Placed<PiggyBank> MakePiggyBank(const NodeRef& parent, std::string name) {
    // The holder is placed 286 + 136 = 422 above the parent's bottom, and the bank hangs 136 below
    // it, which brings the bank to 286.
    constexpr float kRestHeight = 286;
    // The bank hangs from a point at the parent's right edge, so that its resting place lies below the props.
    const auto place =
        Group(parent, "PiggyBankPlace").Size(0, 0).At(kBottomRight, 0, kRestHeight - PiggyBank::kRestPosition.y);
    const auto bank = Make<PiggyBank>(place, std::move(name))
                          .Size(180)
                          .At(kRight, PiggyBank::kRestPosition.x, PiggyBank::kRestPosition.y)
                          .Scaled(PiggyBank::kRestScale);
    bank->m_Rect = bank;
    bank->m_LightObj = skin::Halo(bank, "LightObj", 300).Hidden();

    const auto button = skin::Pressable(bank, "PiggyBankBtn", {180, 180});
    bank->m_PiggyBankBtn = button;
    const auto pigImage = skin::Icon(button, "PiggyBankImage", "piggy", 170).At(0, 10);
    bank->m_PiggyBankImage = pigImage;
    // The animation states capture this reference by value, so they can still reach the image
    // after the function has returned.
    const Ref<Node> pig = pigImage;
    bank->m_LightMat = Color::Hex(0xffe08a);
    const auto balance = skin::Pill(button, "Balance", skin::kCream).Size(176, 54).At(0, -84);
    skin::Icon(balance, "Video", "video", 46).At(kLeft, 34, 0);
    bank->m_PiggyBankText = skin::Label(balance, "PiggyBankText", skin::kAmount.Sized(38)).Stretch(60, 0, 10, 0);

    // `PlayLight` squashes the pig to 1.18 by 0.86 in 0.06 seconds, then springs back in 0.2. It
    // scales the image alone, so it cannot disturb the bank's resting scale of 0.8.
    bank->m_PiggyAni =
        pig->Add<Animator>()
            .AddState("Idle", [pig](const Sequence&) { pig->SetLocalScale(1); })
            .AddState("PlayLight", [pig](const Sequence& gulp) {
                gulp.Append(ScaleTo(pig, {1.18f, 0.86f}, 0.06f)).Append(ScaleTo(pig, 1, 0.2f).SetEase(Ease::OutBack));
            });
    // Turns while the bank waits for a video to load.
    bank->m_loadAd = skin::Spinner(button, "loadAd", 70, skin::kUmber).At(0, 10).Hidden();
    bank->m_CoinParent = Group(bank, "CoinParent").At(0, 40);
    bank->m_PiggyParticle = skin::SparkleBurst(bank->m_CoinParent, "PiggyParticle", 120);
    // The offset is in the bank's own units, so at the resting scale of 0.8 the bank jumps 432 to
    // the left and 384 up.
    bank->m_EndPosition = Group(bank, "EndPosition").At(-540, 480);
    return bank;
}

}  // namespace lumi
