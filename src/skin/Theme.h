#pragma once

#include "engine/ui/TextStyle.h"

// The game's colours and type.

namespace lumi::skin {

inline constexpr Color kInk = Color::Hex(0x1a1f33);
inline constexpr Color kCream = Color::Hex(0xfff8ec);
inline constexpr Color kNight = Color::Hex(0x16284a);
inline constexpr Color kTeal = Color::Hex(0x1479a8);
inline constexpr Color kGreen = Color::Hex(0x1f9d55);
inline constexpr Color kAmber = Color::Hex(0xf5a623);
inline constexpr Color kCoral = Color::Hex(0xea4161);
/// Cards and wells on cream.
inline constexpr Color kSand = Color::Hex(0xefe3cb);
/// The card that matters now.
inline constexpr Color kHighlight = Color::Hex(0xffefbd);
/// Quiet text on cream or sand.
inline constexpr Color kUmber = Color::Hex(0x6b5d45);
/// What cannot be used yet.
inline constexpr Color kSlate = Color::Hex(0x6f7789);
inline constexpr Color kGold = Color::Hex(0xffe39a);
/// The dark glass of what floats over a landscape.
inline constexpr Color kGlass = kNight.WithAlpha(0.6f);
/// What dims the screen behind a dialog.
inline constexpr Color kDim = Color::Hex(0x0b1020, 0.72f);
inline constexpr Color kTextShadow = Color::Hex(0x0b1020, 0.45f);

// On cream.
inline constexpr TextStyle kHeading{.size = 56, .color = kInk};
inline constexpr TextStyle kAmount{.size = 44, .color = kInk};
inline constexpr TextStyle kBody{.size = 40, .color = kInk, .weight = FontWeight::Medium, .wraps = true};
inline constexpr TextStyle kNote{.size = 34, .color = kUmber};

// On a landscape, on glass or on a colour.
inline constexpr TextStyle kDisplay{.size = 140, .shadow = kTextShadow, .shadowOffset = {0, -8}};
inline constexpr TextStyle kTitle{.size = 56, .shadow = kTextShadow};
inline constexpr TextStyle kLight{.size = 44};
inline constexpr TextStyle kCaption{.size = 32, .shadow = kTextShadow};

/// How far the lip of a panel or a button shows below its face.
inline constexpr float kLip = 10;
/// How much darker the lip of a button is than its face.
inline constexpr float kLipShade = 0.68f;
/// From the top and the sides of the screen to the centres of the buttons along its top.
inline constexpr float kTopBarInset = 82;
/// The least side of a touch area.
inline constexpr float kTouchSize = 120;

}  // namespace lumi::skin
