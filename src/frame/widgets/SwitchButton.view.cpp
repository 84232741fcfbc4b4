/*
 * Assembles the sliding switch from a track, two marks and a handle, and hands each to the field
 * through which `SwitchAniButton` moves or repaints it.
 */
#include "frame/widgets/SwitchButton.h"

#include "engine/ui/Text.h"
#include "skin/Pieces.h"

namespace lumi {

Placed<SwitchAniButton> MakeSwitch(const NodeRef& parent, std::string name) {
    const auto toggle = Make<SwitchAniButton>(parent, std::move(name)).Size(190, skin::kTouchSize);
    toggle.With<Button>();
    toggle.With<TouchArea>();
    // The pictures are set first because the images below start out with the "off" ones.
    toggle->m_BgOn = Sprite::Circle().Tinted(skin::kGreen);
    toggle->m_BgOff = Sprite::Circle().Tinted(skin::kSlate);
    toggle->m_SpriteOn = Sprite::Circle();
    toggle->m_SpriteOff = Sprite::Circle().Tinted(skin::kCream);

    toggle->m_Backgroud = Make<Image>(toggle, "Backgroud", toggle->m_BgOff).Size(190, 90);
    const TextStyle mark = skin::kLight.Sized(32);
    // Each mark sits on the side the handle leaves free: when on, the handle stands at 50 and this
    // mark at -36.
    toggle->m_OnMark = Make<Text>(toggle, "OnMark", "ON", skin::LettersOn(mark, skin::kGreen)).At(-36, 0).Size(84, 60);
    toggle->m_OffMark =
        Make<Text>(toggle, "OffMark", "OFF", skin::LettersOn(mark, skin::kSlate)).At(36, 0).Size(84, 60);
    toggle->m_Handler = Group(toggle, "Handler").Size(74);
    Make<Image>(toggle->m_Handler, "Shadow", Sprite::Circle(), skin::kInk.WithAlpha(0.25f)).Size(74).At(0, -4);
    // The image is a child of the handle, so it slides along with its shadow.
    toggle->m_Image = Make<Image>(toggle->m_Handler, "Image", toggle->m_SpriteOff).Size(74);
    return toggle;
}

}  // namespace lumi
