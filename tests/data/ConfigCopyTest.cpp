/*
 * Spoils the player's config.db between two launches and checks that the dictionary answers again
 * after the next one, by looking up a common word.
 */
#include <fstream>

#include "data/database/SqliteManager.h"
#include "engine/scene/Scene.h"
#include "support/GameTest.h"

namespace lumi {
namespace {

struct ConfigCopyTest : GameTest {
    void Restart() {
        Launch();
        // Empty scenes stand in for the real ones, since only the start of the game matters here.
        for (const char* name : {"Home", "CrossGame"}) RegisterScene(name, [](Node&) {});
        Wait(0.2);
    }

    static bool KnowsWords() { return SqliteManager::Instance()->FindDefinition("house").has_value(); }

    void Damage(const std::string& with) {
        // The game must have quit before its file is overwritten.
        Quit();
        std::ofstream(folder.Path() / "config.db", std::ios::binary | std::ios::trunc) << with;
    }
};

TEST_F(ConfigCopyTest, ADamagedOrMissingCopyOfTheDictionaryIsMadeAgain) {
    Restart();
    ASSERT_TRUE(KnowsWords());
    EXPECT_FALSE(SqliteManager::Instance()->FindDefinition("qzxv"));

    // A header with nothing after it, a page of zero bytes and an empty file.
    for (const std::string& damage : {std::string("SQLite format 3"), std::string(4096, '\0'), std::string()}) {
        Damage(damage);
        Restart();
        EXPECT_TRUE(KnowsWords()) << damage.size();
    }

    Quit();
    std::filesystem::remove(folder.Path() / "config.db");
    Restart();
    EXPECT_TRUE(KnowsWords());
}

}  // namespace
}  // namespace lumi
