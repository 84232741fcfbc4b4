#pragma once

#include <string>
#include <vector>

#include "data/records/Activity.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Placed.h"
#include "engine/scene/Scene.h"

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

/// A star with a trail of sparks, for `FlyHintEffect`.
void BuildHintEffect(Node& root);

}  // namespace lumi
