/*
 * Builds a button in two steps, a bare touch area and then a face hung under it as children, so
 * the face does not decide how far touches reach.
 */
#include "skin/ButtonFaces.h"

namespace lumi::skin {

Placed<lumi::Button> TapArea(const NodeRef& parent, std::string name) {
    return Make<TouchArea>(parent, std::move(name)).With<lumi::Button>();
}

Placed<lumi::Button> TapArea(const NodeRef& parent, std::string name, Vector2 size) {
    const auto button = TapArea(parent, std::move(name)).Size(size.x, size.y);
    const Vector2 reach = glm::max(size, kTouchSize);
    // An 80 by 200 button gets a 120 by 200 child; one already large enough gets none.
    if (reach != size) Make<TouchArea>(button, "Reach").Size(reach.x, reach.y);
    return button;
}

void PillFace(const NodeRef& button, std::string text, Color color, Vector2 size) {
    Gloss(button, color);
    // Type is 42% of the height but at least 34: 100 high gives 42, 70 gives 34.
    const TextStyle style = GlossLetters(kLight.Sized(std::max(34.0f, size.y * 0.42f)), color);
    Label(button, "Text", style, std::move(text)).Stretch(size.y / 4, 8, size.y / 4, 8);
}

void CrossFace(const NodeRef& button) {
    Pill(button, "Face", kCoral).Stretch();
    Symbol(button, "Icon", "close", 58);
}

}  // namespace lumi::skin
