/*
 * Declares the builders that lay out the three coin dialogs.
 */
#pragma once

namespace lumi {

class Node;

void BuildFreeCoinsPanel(Node& root);
void BuildCoinsRewardPanel(Node& root);
void BuildHandselCoinsPanel(Node& root);

}  // namespace lumi
