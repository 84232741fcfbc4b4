#pragma once

#include "data/player/PlayerDataModule.h"
#include "economy/profile/PlayerInfoPanel.h"
#include "engine/scene/Scene.h"
#include "frame/dialogs/UIManager.h"
#include "sdk/local/LocalSocial.h"
#include "support/GameTest.h"

namespace lumi {

/// A player at level 30 who opens the profile, with the social network's stand-in at hand.
class SocialTest : public GameTest {
public:
    static PlayerDataModule& Player() { return PlayerDataModule::Instance(); }
    static LocalSocial& Social() { return Run::Get<LocalSocial>(); }

    void StartAtProfile() {
        Store("CurrentLevel", std::string("30"));
        Launch();
        // Where the profile is opened from, and where a login ends.
        if (!HasScene("Home")) RegisterScene("Home", [](Node&) {});
        Wait(4);
        OpenProfile();
    }

    void OpenProfile() {
        UIManager::Instance().ShowUI(PlayerInfoPanel::kPath);
        Wait(1);
    }
};

}  // namespace lumi
