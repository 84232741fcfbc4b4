#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Placed.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "skin/Theme.h"

// The pieces that only show something. Each makes a child of `parent`, centred on it and ready to be placed.

namespace lumi::skin {

/// One line high and 900 wide until it is sized; the text shrinks to fit that box.
Placed<Text> Label(const NodeRef& parent, std::string name, const TextStyle& style, std::string text = {});
/// How well letters must read on what lies around their strokes: 4.5:1, or 3:1 for large heavy type.
float ReadableContrast(const TextStyle& style);
/// Letters that read on a coloured ground: in ink where ink reaches 4.5:1 on it, otherwise in white edged in ink.
/// Every letter that stands on a colour takes its colour from here.
TextStyle LettersOn(const TextStyle& style, Color ground);
/// Letters whose colour is set (white on a button, a wheel's chosen letters): plain where that colour reaches
/// `ReadableContrast` on the ground, otherwise edged in ink, or in white when the letters are dark.
TextStyle LettersOn(const TextStyle& style, Color ground, Color letters);
/// Letters on a picture, whose colours are not known: white, or the given colour, edged in ink.
TextStyle LettersOnPicture(const TextStyle& style, Color letters = kWhite);

/// A drawing of Textures/icons by its name ("coin", "hint", "star"), or an emoji ("🎪").
Sprite IconSprite(std::string_view icon);
Placed<Image> Icon(const NodeRef& parent, std::string name, std::string_view icon, float size = 120);
/// A plain symbol of the icon font ("settings", "check", "lock").
Placed<Image> Symbol(const NodeRef& parent, std::string name, std::string_view symbol, float size = 64,
                     Color color = kWhite);

/// A rounded rectangle.
Placed<Image> Card(const NodeRef& parent, std::string name, Color color = kSand, float radius = 32);
/// A disc when square, otherwise a pill.
Placed<Image> Pill(const NodeRef& parent, std::string name, Color color);
/// An outline that fills its parent.
Placed<Image> Border(const NodeRef& parent, std::string name, Color color, float radius, float width);
/// A cream panel with a darker lip.
Placed<Node> Panel(const NodeRef& parent, std::string name, Color color = kCream);
/// A glossy pill with a darker lip, which fills its parent: the face of buttons and titles.
void Gloss(const NodeRef& parent, Color color);
/// The lightest part of a gloss of this colour, its shine, which letters on it must read on.
Color GlossShine(Color color);
/// Letters on a gloss of this colour: white, or ink on the light ones, edged where the gloss's shine needs it.
TextStyle GlossLetters(const TextStyle& style, Color color);
/// A title on a glossy pill.
Placed<Node> Ribbon(const NodeRef& parent, std::string name, std::string title, Color color = kTeal);

/// The coral dot that asks for attention, at the upper right of its parent.
Placed<Image> Badge(const NodeRef& parent, std::string name);
/// A white tick on a green disc.
Placed<Image> Tick(const NodeRef& parent, std::string name, float size = 90);
Placed<Slider> ProgressBar(const NodeRef& parent, std::string name, float maxValue = 1, Color fill = kGreen,
                           Color track = kGlass);
/// A ring of dots that turns for ever.
Placed<Node> Spinner(const NodeRef& parent, std::string name, float size = 140, Color color = kWhite);
/// A cream speech bubble whose tail points down from its pivot.
Placed<Node> Popup(const NodeRef& parent, std::string name, Vector2 size);

/// Darkens all of its parent and takes its touches.
Placed<Image> Dimmer(const NodeRef& parent, std::string name = "Mask", Color color = kDim);
/// A picture of the game's data that covers all of its parent.
Placed<Image> Landscape(const NodeRef& parent, std::string name, std::string_view path);

}  // namespace lumi::skin
