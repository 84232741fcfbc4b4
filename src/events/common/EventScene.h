#pragma once

#include <string>
#include <vector>

#include "data/records/Activity.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Placed.h"
#include "engine/scene/Scene.h"
#include "skin/Theme.h"

// What the scenes of the three event modes have in common.

namespace lumi {

class ButtonTouchEffect;
class MoneyButton;
class Text;

/// Shows the scenery of the player's crossword level behind the scene.
void LoadEventBackground();

/// "LEVEL 2": the place of the level in play within the event's run.
std::string RunLevelTitle(ActivityType type);

/// Goes home and opens the event list there. It waits for a scene load that is still settling.
void ReturnToEventList(bool playHomeAni = false);

void OpenShop();
/// Opens the dictionary on the found words, at the page of `word` when one is given.
void OpenDictionary(const std::vector<std::string>& foundWords, const std::string& word = {});

/// Flies a copy of the effect between two world positions, runs `onArrival`, and lets it glow for one more second.
void FlyHintEffect(const Template& effect, const NodeRef& parent, Vector2 from, Vector2 to, float time,
                   Action onArrival);

/// The row at the top of an event scene, in its resting place.
struct EventTopBar {
    /// "CloseBtn" and "WordOnlineBtn", anchored at the top left corner.
    Ref<ButtonTouchEffect> close;
    Ref<ButtonTouchEffect> dictionary;
    /// "LevelText", anchored at the middle of the top edge.
    Ref<Text> level;
    /// "MoneyButton", at anchored x 0 from the top right corner.
    Ref<MoneyButton> money;
};

EventTopBar MakeEventTopBar(const NodeRef& parent);

/// How long each piece of an event scene's frame takes to come in or to go.
inline constexpr float kFrameTime = 0.3f;

/// Where a mode's top bar rests and where it waits off the screen, in anchored units. Each mode slides its own
/// pieces its own way; the places of a piece that a mode does not move are left out.
struct TopBarPlaces {
    float closeX = 0, closeOffX = 0;
    float moneyX = 0, moneyOffX = 0;
    float levelY = 0, levelOffY = 0;
    float dictionaryX = 0, dictionaryOffX = 0;
};

/// The swipe mode fades its title and grows its dictionary button, so only the sides move.
inline constexpr TopBarPlaces kSwipeTopBar{.closeX = 79.5f, .closeOffX = -170, .moneyX = 0, .moneyOffX = 350};
/// The search mode grows its dictionary button.
inline constexpr TopBarPlaces kSearchTopBar{
    .closeX = 79.5f, .closeOffX = -80.5f, .moneyX = 0, .moneyOffX = 380, .levelY = -78, .levelOffY = 160};
/// The line mode rests its bar where `MakeEventTopBar` puts it.
inline constexpr TopBarPlaces kLineTopBar{.closeX = skin::kTopBarInset,
                                          .closeOffX = -230,
                                          .moneyX = 0,
                                          .moneyOffX = 350,
                                          .levelY = -skin::kTopBarInset,
                                          .levelOffY = 350,
                                          .dictionaryX = 206,
                                          .dictionaryOffX = -84};

/// Grows the dictionary button in or shrinks it away; it takes taps only once it has grown.
void ShowDictionaryButton(const Ref<ButtonTouchEffect>& button, bool shown);

/// A star with a trail of sparks, for `FlyHintEffect`.
void BuildHintEffect(Node& root);

}  // namespace lumi
