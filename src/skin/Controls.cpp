/*
 * Assembles a scrolling list and a one-line input from engine parts, wiring up the children that
 * each component works on: the scroll view's content, and the input's placeholder, text and caret.
 */
#include "skin/Controls.h"

#include "engine/ui/Image.h"
#include "skin/Theme.h"

namespace lumi::skin {

Placed<ScrollView> ScrollList(const NodeRef& parent, std::string name, float spacing, Padding padding) {
    const auto list = Scroller(parent, std::move(name));
    list->Content().Add<VerticalLayout>(
        LineOptions{.spacing = spacing, .padding = padding, .alignment = kTop, .fit = FitSize::Height});
    return list;
}

Placed<InputField> TextField(const NodeRef& parent, std::string name, std::string placeholder, int characterLimit) {
    constexpr float kRadius = 32;
    constexpr float kMargin = 36;
    const auto well = Make<Image>(parent, std::move(name), Sprite::Rounded(kRadius), kWhite).Size(640, kTouchSize);
    well->SetRaycastTarget(true);
    Make<Image>(well, "Border", Sprite::Outline(kRadius, 4), kTeal).Stretch();

    const auto field = well.With<InputField>(characterLimit);
    field->m_Placeholder =
        Make<Text>(well, "Placeholder", std::move(placeholder), kNote.Sized(40)).Stretch(kMargin, 0, kMargin, 0);
    // The same margins as the placeholder, so that both keep to one box, clear of the well's
    // rounded ends.
    field->m_Text = Make<Text>(well, "Text", "", kAmount).Stretch(kMargin, 0, kMargin, 0);
    // A child of the text rather than of the well, so its place is measured within the text's
    // margins.
    field->m_Caret = Make<Image>(field->m_Text, "Caret", Sprite::Circle(), kTeal).Size(5, 58).Hidden();
    return field;
}

}  // namespace lumi::skin
