#pragma once

#include "skin/ButtonFaces.h"

// The skin's pieces that are tapped. All but `TapArea` carry the game's press effect, so each can fill a
// `Ref<ButtonTouchEffect>` field as well as a `Ref<Button>` one; that effect is why they stand here, over the skin.

namespace lumi::skin {

/// A button that shows only what is put into it. However small, it takes touches over `kTouchSize` each way.
Placed<lumi::Button> Pressable(const NodeRef& parent, std::string name, Vector2 size);

/// A glossy pill with a text, which `CaptionOf` finds.
Placed<lumi::Button> Button(const NodeRef& parent, std::string name, std::string text, Color color = kGreen,
                            Vector2 size = {460, 128});
/// The same with an icon before the text.
Placed<lumi::Button> IconButton(const NodeRef& parent, std::string name, std::string_view icon, std::string text,
                                Color color = kGreen, Vector2 size = {460, 128});

/// A disc of dark glass with a colour icon, and a caption below it unless that is empty.
Placed<lumi::Button> RoundButton(const NodeRef& parent, std::string name, std::string_view icon,
                                 std::string caption = {}, float size = 136);
/// A disc of dark glass with a white symbol.
Placed<lumi::Button> SymbolButton(const NodeRef& parent, std::string name, std::string_view symbol, float size = 104);
/// The arrow at the top left of a screen.
Placed<lumi::Button> BackButton(const NodeRef& parent, std::string name = "BackBtn");
/// The coral cross on the upper right corner of a panel.
Placed<lumi::Button> CloseButton(const NodeRef& parent, std::string name = "CloseBtn");

/// One of a row of tabs over a landscape; `ShowTab` shows whether it is the chosen one.
Placed<lumi::Button> Tab(const NodeRef& parent, std::string name, std::string text, Vector2 size = {300, 96});
void ShowTab(const NodeRef& tab, bool chosen);

/// The text of a button, tab or ribbon.
Ref<Text> CaptionOf(const NodeRef& piece);
/// Paints a glossy button or ribbon anew.
void Recolor(const NodeRef& piece, Color color);

}  // namespace lumi::skin
