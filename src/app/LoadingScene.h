#pragma once

namespace lumi {

class Node;

/// The first scene: the components that live for the whole run, and the loading screen.
void BuildLoadingScene(Node& root);

}  // namespace lumi
