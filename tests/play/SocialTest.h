#pragma once

#include "data/net/ServerAddress.h"
#include "data/player/PlayerDataModule.h"
#include "economy/profile/PlayerInfoPanel.h"
#include "frame/dialogs/UIManager.h"
#include "sdk/local/LocalSocial.h"
#include "server/PlayerStore.h"
#include "support/GameTest.h"

namespace lumi {

/// A player at level 30 who opens the profile, with the social network's stand-in at hand.
class SocialTest : public GameTest {
public:
    static PlayerDataModule& Player() { return PlayerDataModule::Instance(); }
    static LocalSocial& Social() { return Run::Get<LocalSocial>(); }

    /// From the home screen's profile button.
    void StartAtProfile() {
        StartAtLevel(30);
        Tap("UserBtn", 1.5);
        ASSERT_TRUE(IsOpen(PlayerInfoPanel::kPath));
    }

    /// Adds players to the game's server, each with a head picture of the server's own.
    void SeedPlayers(int count, int topScore) {
        server::PlayerStore store(folder.Path() / "server.db");
        for (int i = 0; i < count; ++i) {
            server::Player player = store.FindOrAdd("seed" + std::to_string(i));
            player.name = "Player " + std::to_string(i + 1);
            player.head = "head_" + std::to_string(i % 19);
            player.score = topScore - 10 * i;
            player.socialPicture = fmt::format("{}/{}/picture", ServerOrigin(), 500 + i);
            player.showsSocialPicture = i % 2 == 0;
            store.Save(player);
        }
    }

    void OpenProfile() {
        UIManager::Instance().ShowUI(PlayerInfoPanel::kPath);
        Wait(1);
    }
};

}  // namespace lumi
