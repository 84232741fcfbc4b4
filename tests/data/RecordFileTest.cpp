/*
 * Damages or blocks the game's SQLite file between and during runs, and checks through DBManager
 * that scores can still be stored and read. The tests reach the file by its path in the game's
 * data folder, behind the back of the running game. Restart begins a new run on the same folder,
 * so whatever is read after it has outlived the run before.
 */
#include <fstream>

#include "data/database/DBManager.h"
#include "engine/platform/Sqlite.h"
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

    // The game is ended first so that it does not hold the database while its content is replaced.
    // The 8192 bytes written lack the SQLite header, so the file cannot be opened as a database.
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

// A file that refuses a write, as a full disk would, loses no record: it is read where it waits, in this game and the
// next, and reaches the file once the file takes it.
TEST_F(RecordFileTest, ARecordThatItsFileRefusesWaitsAndIsWrittenOnceTheFileTakesIt) {
    Restart();
    DBManager::Instance().SetDateScore("2026-03-01", 5, DateScore::kConfirmed);
    Wait(0.1);
    Sqlite file(folder.Path() / "Database" / "db17.db");
    // The trigger is part of the database file, so it still refuses this key after Restart. Other
    // keys are written as usual.
    file.Execute(
        "CREATE TRIGGER full BEFORE INSERT ON t_dateaddscore WHEN NEW.Key = '2026-03-02' "
        "BEGIN SELECT RAISE(FAIL, 'disk full'); END");
    // Reads through the test's own connection, which sees what is in the file and not what the
    // game keeps waiting. The column name has to match the table's spelling.
    const auto written = [&] { return file.Query("SELECT Socre FROM t_dateaddscore WHERE Key = '2026-03-02'"); };

    DBManager::Instance().SetDateScore("2026-03-02", 40, DateScore::kUnconfirmed);
    Wait(0.1);
    EXPECT_EQ(DBManager::Instance().QueryDateScore("2026-03-02"), 40);
    EXPECT_TRUE(written().empty());
    Restart();
    EXPECT_EQ(DBManager::Instance().QueryDateScore("2026-03-02"), 40);
    // The score of the 1st was stored as confirmed, so the waiting one is the single entry.
    ASSERT_EQ(DBManager::Instance().QueryUploadErrorDateScore().size(), 1u);

    file.Execute("DROP TRIGGER full");
    // Leaves the running game time to try again by itself; no call here asks for the write.
    Wait(6);
    ASSERT_EQ(written().size(), 1u);
    EXPECT_EQ(written()[0].Int(0), 40);
    EXPECT_FALSE(Prefs().HasKey("RecordsAwaitingWrite"));
}

}  // namespace
}  // namespace lumi
