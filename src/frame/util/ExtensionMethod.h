#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Node.h"

// Small operations that every screen and mode uses.

namespace lumi {

/// Destroys the container's children; with `checkActive` the inactive ones stay.
void ClearTransformChild(const NodeRef& container, bool checkActive = false);

/// Swings a local coordinate out by `range` and from side to side, each swing `weaken` (between 0 and 1) times the one
/// before, until it is back where it began.
Sequence DoShakeLocalPosX(const NodeRef& node, float duration, float range, float weaken, Action onComplete = {});
Sequence DoShakeLocalPosY(const NodeRef& node, float duration, float range, float weaken, Action onComplete = {},
                          bool needPlay = true);
/// Pulses the scale out to `range` times itself, each pulse `weaken` nearer to 1.
Sequence DoShakeScale(const NodeRef& node, float duration, float range, float weaken, Action onComplete = {},
                      bool needPlay = true);

bool IsSameColor(Color a, Color b);

namespace ExtensionMethod {

/// The shorter word comes first, and words of one length in the order of their characters: -1, 0 or 1.
int Compare(std::string_view s1, std::string_view s2);
void Sort(std::vector<std::string>& words, bool isForward);
/// The length of all the words, with or without a space between each two.
int Total(std::span<const std::string> words, bool addSpace);

}  // namespace ExtensionMethod

/// Stores the value, and tells whether that changed anything.
template <class T>
bool SetProperty(T& current, const T& value) {
    if (current == value) return false;
    current = value;
    return true;
}

}  // namespace lumi
