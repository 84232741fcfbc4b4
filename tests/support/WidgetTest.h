#pragma once

#include "data/player/PlayerDataModule.h"
#include "engine/platform/Audio.h"
#include "engine/scene/Placed.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "support/GameTest.h"

namespace lumi {

/// The real game, with a canvas over its first screen on which a test tries one widget.
class WidgetTest : public GameTest {
public:
    /// Builds `make(canvas, name, more...)` on a new canvas and lets it start.
    template <class Builder, class... More>
    auto& Place(Builder make, std::string name, More... more) {
        if (!game) StartAtLevel(20);
        Ref<std::remove_reference_t<decltype(*make(NodeRef(), name, more...))>> widget;
        Instantiate([&](Node& root) { widget = *make(root.Add<Canvas>(SortLayer::UpUI, 100), name, more...); });
        Wait(0.1);
        return *widget;
    }

    static PlayerDataModule& Player() { return PlayerDataModule::Instance(); }
    /// How often it was started since the last call.
    static auto TimesPlayed(std::string_view sound) {
        return std::ranges::count(lumi::Run::Get<Audio>().TakeStartedSounds(), sound);
    }
};

}  // namespace lumi
