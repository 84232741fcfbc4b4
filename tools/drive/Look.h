#pragma once

#include <string>
#include <vector>

#include "engine/scene/Node.h"

// What a script can see of the running game.

namespace lumi {

/// In pixels from the window's top left.
Rect WindowRectOf(const Node& node);
/// False when the node is inactive, off the screen, clipped away, scaled to nothing or transparent.
bool IsShown(const Node& node);
/// Every active node, in tree order.
std::vector<Ref<Node>> ActiveNodes();
/// The paths of the open dialogs, newest first.
std::vector<std::string> OpenDialogs();

struct LiveCounts {
    int nodes = 0;
    int tweens = 0;
    int routines = 0;
    int listeners = 0;
};

LiveCounts CountLive();

}  // namespace lumi
