
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <random>

#include "data/player/PlayerDataModule.h"
#include "engine/core/Log.h"
#include "engine/platform/Sqlite.h"
#include "engine/scene/Scene.h"
#include "frame/define/GameDefine.h"
#include "support/Bot.h"
#include "support/Soak.h"

namespace lumi {
namespace {

namespace fs = std::filesystem;

constexpr int kCoins = 777;

/// Ways a file can come out of a crash, a bad disk or a meddling hand.
enum class Harm { Emptied, Halved, Scrambled, HeaderLost, Replaced, MadeAFolder };
constexpr Harm kHarms[] = {Harm::Emptied,    Harm::Halved,   Harm::Scrambled,
                           Harm::HeaderLost, Harm::Replaced, Harm::MadeAFolder};

void Damage(const fs::path& file, Harm harm, std::mt19937& random) {
    const auto size = fs::file_size(file);
    switch (harm) {
        case Harm::Emptied:
            fs::resize_file(file, 0);
            break;
        case Harm::Halved:
            fs::resize_file(file, size / 2);
            break;
        case Harm::Scrambled:
        case Harm::HeaderLost: {
            std::fstream bytes(file, std::ios::in | std::ios::out | std::ios::binary);
            const std::uintmax_t from = harm == Harm::HeaderLost ? 0 : size / 3;
            bytes.seekp(static_cast<std::streamoff>(from));
            for (std::uintmax_t i = from; i < std::min(size, from + 512); ++i) bytes.put(static_cast<char>(random()));
            break;
        }
        case Harm::Replaced:
            std::ofstream(file, std::ios::trunc) << "{\"not\": \"what was here\"";
            break;
        case Harm::MadeAFolder:
            fs::remove(file);
            fs::create_directory(file);
            break;
    }
}

/// A player at level 31 with some coins and a level in progress, whose game has saved and ended.
struct DamageTest : GameTest {
    void PlayAndQuit() {
        Store(GameDefine::CurrentLevel, "30");
        Store(GameDefine::PlayerMoney, kCoins);
        Start();
        Bot bot(*this);
        ASSERT_EQ(bot.FinishMainLevel(), "");
        m_Coins = PlayerDataModule::Instance().Money();
        CrossPlayOneWord();
        Quit();
    }

    /// Leaves the level in progress, so that its history is stored.
    void CrossPlayOneWord() {
        Bot bot(*this);
        bot.Step();
        Wait(1);
    }

    /// Starts the game and checks that it reached a screen, logging no error; the bot can play on.
    void StartAndPlay() {
        Start();
        EXPECT_THAT(TakeLoggedErrors(), testing::IsEmpty());
        EXPECT_NE(ActiveSceneName(), "Loading");
        Bot bot(*this);
        EXPECT_EQ(bot.FinishMainLevel(), "");
    }

    int m_Coins = 0;
};

// Stored values, damaged one at a time: texts cut short, emptied, replaced by nonsense or by numbers, and numbers
// turned to text or pushed to their ends. The game starts and plays, and keeps the player's coins and level when
// they were not what was damaged.
TEST_F(DamageTest, EachStoredValueDamagedStillStartsAndPlays) {
    PlayAndQuit();
    const fs::path pristine = folder.Path().string() + ".pristine";
    fs::copy(folder.Path(), pristine, fs::copy_options::recursive);
    std::vector<std::pair<std::string, SqlValue>> stored;
    {
        Sqlite database(folder.Path() / "preferences.db", Sqlite::Mode::ReadOnly);
        for (const SqlRow& row : database.Query("SELECT key, value FROM preferences")) {
            stored.emplace_back(row.Text(0), row.cells[1]);
        }
    }
    ASSERT_GT(stored.size(), 20u);
    const auto damages = [](const SqlValue& value) -> std::vector<SqlValue> {
        if (const auto* text = std::get_if<std::string>(&value)) {
            return {std::string(),
                    text->substr(0, text->size() / 2),
                    std::string("{\"[") + *text,
                    std::string("\xff\xfe\x00garbage", 10),
                    std::int64_t{-2147483648},
                    std::string(5000, '9')};
        }
        return {std::string("not a number"), std::int64_t{-1}, std::int64_t{2147483647}, 1e300};
    };
    std::mt19937 random(SoakSize("SEED", 5));
    std::ranges::shuffle(stored, random);
    stored.resize(std::min<std::size_t>(stored.size(), SoakSize("DAMAGED_KEYS", 6)));
    for (const auto& [key, value] : stored) {
        auto ways = damages(value);
        if (SoakSize("ALL_DAMAGES", 0) == 0) ways = {ways[random() % ways.size()]};
        for (const SqlValue& damaged : ways) {
            SCOPED_TRACE(key);
            fs::remove_all(folder.Path());
            fs::copy(pristine, folder.Path(), fs::copy_options::recursive);
            Sqlite(folder.Path() / "preferences.db")
                .Execute("UPDATE preferences SET value = ? WHERE key = ?", {damaged, key});
            StartAndPlay();
            if (key != GameDefine::CurrentLevel) {
                EXPECT_EQ(PlayerDataModule::Instance().CurrentLevelNumber(), 32);
            }
            if (key != GameDefine::PlayerMoney) {
                EXPECT_GE(PlayerDataModule::Instance().Money(), m_Coins);
            }
            Quit();
        }
    }
    fs::remove_all(pristine);
}

// With the disk full the game still starts and plays, and says that it cannot save; what it had saved before is kept.
TEST_F(DamageTest, AFullDiskLetsTheGamePlayAndKeepsWhatWasSaved) {
    PlayAndQuit();
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // No file may grow past what it holds now, nor any new one be written.
        signal(SIGXFSZ, SIG_IGN);
        const rlimit full{0, 0};
        setrlimit(RLIMIT_FSIZE, &full);
        int status = 0;
        try {
            Start();
            status = ActiveSceneName() == "Loading" ? 4 : 0;
            Bot bot(*this);
            // Its faults include the logged "Cannot save the game", which is what should be said.
            bot.FinishMainLevel();
            if (status == 0 && PlayerDataModule::Instance().CurrentLevelNumber() != 32) status = 5;
            game.reset();
        } catch (const std::exception& error) {
            fmt::print(stderr, "The game did not start on a full disk: {}\n", error.what());
            status = 3;
        }
        _exit(status);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);

    StartAndPlay();
    EXPECT_GE(PlayerDataModule::Instance().CurrentLevelNumber(), 32);
    EXPECT_GE(PlayerDataModule::Instance().Money(), m_Coins);
}

struct DamagedFile : DamageTest, testing::WithParamInterface<const char*> {};

// Each file of the data folder, damaged in each way: the game starts and plays, and what the file did not hold is
// kept. A damaged saved game goes on from its last good copy.
TEST_P(DamagedFile, TheGameStartsAndKeepsWhatWasNotDamaged) {
    PlayAndQuit();
    const fs::path pristine = folder.Path().string() + ".pristine";
    fs::copy(folder.Path(), pristine, fs::copy_options::recursive);
    std::mt19937 random(SoakSize("SEED", 5));
    for (const Harm harm : kHarms) {
        SCOPED_TRACE(static_cast<int>(harm));
        fs::remove_all(folder.Path());
        fs::copy(pristine, folder.Path(), fs::copy_options::recursive);
        const fs::path file = folder.Path() / GetParam();
        ASSERT_TRUE(fs::exists(file));
        Damage(file, harm, random);
        StartAndPlay();
        EXPECT_EQ(PlayerDataModule::Instance().CurrentLevelNumber(), 32);
        EXPECT_GE(PlayerDataModule::Instance().Money(), m_Coins);
        Quit();
        // A folder in the spare copy's place is kept aside, and a new copy takes its place.
        if (harm == Harm::MadeAFolder && file.filename() == "preferences.spare.db") {
            EXPECT_TRUE(fs::is_directory(file.string() + ".damaged-1"));
            EXPECT_TRUE(fs::is_regular_file(file));
        }
    }
    fs::remove_all(pristine);
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedFile,
                         testing::Values("preferences.db", "preferences.spare.db", "Database/db17.db", "config.db",
                                         "server.db", "reports/social.jsonl"),
                         [](const auto& info) {
                             std::string name = info.param;
                             std::erase_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
                             return name;
                         });

}  // namespace
}  // namespace lumi
