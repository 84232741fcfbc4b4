#pragma once

#include "engine/scene/Placed.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"

namespace lumi::skin {

/// A scroll view with an empty `Content()`, which the caller sizes. `T` may be a kind of `ScrollView`.
template <class T = ScrollView>
Placed<T> Scroller(const NodeRef& parent, std::string name, Axis axis = kVertical) {
    const auto view = Make<T>(parent, std::move(name), axis);
    view->CreateContent();
    return view;
}

/// A scroll view whose `Content()` stacks its children from the top and grows with them.
Placed<ScrollView> ScrollList(const NodeRef& parent, std::string name, float spacing = 20, Padding padding = {});

/// A well on cream in which the player types one line.
Placed<InputField> TextField(const NodeRef& parent, std::string name, std::string placeholder, int characterLimit = 0);

}  // namespace lumi::skin
