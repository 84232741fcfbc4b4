#include <fstream>

#include "data/database/DBManager.h"
#include "engine/scene/Scene.h"
#include "support/GameTest.h"

namespace lumi {
namespace {

struct RecordFileTest : GameTest {
    void Restart() {
        Launch();
        for (const char* name : {"Home", "CrossGame"}) RegisterScene(name, [](Node&) {});
        Wait(0.1);
    }
};

TEST_F(RecordFileTest, ADamagedDatabaseIsSetAsideAndMadeAnew) {
    Restart();
    DBManager::Instance().SetDateScore("2026-03-02", 40, DateScore::kUnconfirmed);
    DBManager::Instance().SetDateScore("2026-03-03", 15, DateScore::kUnconfirmed);
    Restart();
    EXPECT_EQ(DBManager::Instance().QueryDateScore("2026-03-02"), 40);
    EXPECT_EQ(DBManager::Instance().QueryDateScore(std::vector<std::string>{"2026-03-02", "2026-03-03"}), 55);

    Quit();
    const auto file = folder.Path() / "Database" / "db17.db";
    std::ofstream(file, std::ios::binary | std::ios::trunc) << std::string(8192, 'x');
    Restart();
    EXPECT_EQ(DBManager::Instance().QueryDateScore("2026-03-02"), 0);
    DBManager::Instance().SetDateScore("2026-03-04", 9, DateScore::kUnconfirmed);
    EXPECT_EQ(DBManager::Instance().QueryDateScore("2026-03-04"), 9);

    int setAside = 0;
    for (const auto& entry : std::filesystem::directory_iterator(file.parent_path())) {
        setAside += entry.path().filename().string().starts_with("db17.db") && entry.path() != file;
    }
    EXPECT_GE(setAside, 1) << "The damaged file is kept beside the new one";
}

}  // namespace
}  // namespace lumi
