/*
 * Assembles the button and fills the component's fields. What should pulse and shake hangs under
 * ShakeRect, while the sparkles and the layer for flying coins hang on the root, so that neither
 * effect moves them.
 */
#include "crossword/bonus/ExtraWordBtn.h"

#include "frame/widgets/ButtonTouchEffect.h"
#include "frame/widgets/Buttons.h"
#include "skin/Effects.h"

namespace lumi {

Placed<ExtraWordBtn> MakeExtraWordBtn(const NodeRef& parent, std::string name, Ref<PiggyBank> piggyBank) {
    const auto extra = Make<ExtraWordBtn>(parent, std::move(name)).Size(136).At(kBottomLeft, 0, 0);
    extra->m_PiggyBank = std::move(piggyBank);
    extra->m_ShakeRect = Group(extra, "ShakeRect");

    const auto button = skin::RoundButton(extra->m_ShakeRect, "Btn", "star");
    extra->m_Btn = button;
    const auto count = skin::Pill(button, "Count", skin::kCream).Size(84, 46).At(kBottom, 0, 0);
    extra->m_NumText = skin::Label(count, "NumText", skin::kAmount.Sized(32), "0").Stretch(10, 0, 10, 0);

    extra->m_ParticleEffect = skin::SparkleBurst(extra, "ParticleEffect", 150);
    extra->m_EffectRect = Make<Canvas>(extra, "EffectRect", SortLayer::UpUI);
    // A recipe rather than a node: ExtraWordBtn hands it to NewFlyer once for each coin it sends
    // off.
    extra->m_CoinPrefab = [](Node& root) { Placed(root).Size(84).With<Image>(skin::IconSprite("coin")); };
    return extra;
}

}  // namespace lumi
