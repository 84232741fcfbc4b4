#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "crossword/complete/SceneryGift.h"
#include "data/player/PlayerDataModule.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "frame/define/GameDefine.h"
#include "sdk/local/LocalStore.h"
#include "support/Bot.h"
#include "support/Soak.h"

namespace lumi {
namespace {

constexpr int kGroups = 4;

/// What the player has been given, as the game holds it.
struct Holdings {
    int level = 0;
    int coins = 0;
    std::array<int, 3> props{};
    /// Paid for in the store and not yet granted by the game.
    int pending = 0;

    /// A scenery's gift counts from the moment it is drawn: a game that ends before paying it pays it at its start.
    static Holdings Now() {
        const PlayerDataModule& player = PlayerDataModule::Instance();
        Holdings held{player.CurrentLevelNumber(),
                      player.Money(),
                      {player.GetPropNum(PropType::RandomHint), player.GetPropNum(PropType::CustomHint),
                       player.GetPropNum(PropType::RocketHint)},
                      static_cast<int>(Run::Get<LocalStore>().Pending().size())};
        if (const auto gift = SceneryGift::Owed()) {
            switch (gift->m_RewardType) {
                case GameRewardType::Coin:
                    held.coins += gift->m_Count;
                    break;
                case GameRewardType::Hint:
                    held.props[0] += gift->m_Count;
                    break;
                case GameRewardType::Bullseye:
                    held.props[1] += gift->m_Count;
                    break;
                case GameRewardType::Rocket:
                    held.props[2] += gift->m_Count;
                    break;
                default:
                    break;
            }
        }
        return held;
    }
    std::string ToLine() const {
        return fmt::format("{} {} {} {} {} {}\n", level, coins, props[0], props[1], props[2], pending);
    }
    static std::optional<Holdings> FromLine(const std::string& line) {
        Holdings held;
        if (std::sscanf(line.c_str(), "%d %d %d %d %d %d", &held.level, &held.coins, &held.props[0], &held.props[1],
                        &held.props[2], &held.pending) != 6) {
            return std::nullopt;
        }
        return held;
    }
    bool operator==(const Holdings&) const = default;
};

void PrintTo(const Holdings& held, std::ostream* out) {
    *out << held.ToLine();
}

struct KillTest : GameTest, testing::WithParamInterface<int> {
    /// In a child process: plays levels and buys coins, telling the pipe what it holds after each frame, until it is
    /// killed, by the parent or by itself after `frames` frames.
    [[noreturn]] void PlayUntilKilled(int pipe, std::uint32_t seed, int frames) {
        int frame = 0;
        options.afterFrame = [&] {
            const std::string line = Holdings::Now().ToLine();
            if (write(pipe, line.data(), line.size()) < 0) _exit(2);
            if (++frame == frames) raise(SIGKILL);
        };
        std::mt19937 random(seed);
        try {
            Start();
            Bot bot(*this);
            for (;;) {
                if (random() % 3 == 0) Shop();
                bot.FinishMainLevel();
            }
        } catch (...) {
            _exit(3);
        }
    }

    /// Buys the first coin package from the shop of the crossword, if the shop can be reached.
    void Shop() {
        try {
            Tap("MoneyButton/ShoppingButton", 1);
            Tap("CoinItem1/BuyBtn", 0.5);
            Tap("AcceptButton", 1);
        } catch (const std::runtime_error&) {
        }
    }

    /// The last whole line that the child wrote.
    static std::optional<Holdings> LastReport(int pipe) {
        std::string text;
        char buffer[4096];
        for (ssize_t got; (got = read(pipe, buffer, sizeof buffer)) > 0;) text.append(buffer, got);
        const auto end = text.rfind('\n');
        if (end == text.npos) return std::nullopt;
        const auto start = text.rfind('\n', end - 1);
        return Holdings::FromLine(text.substr(start == text.npos ? 0 : start + 1, end));
    }
};

// The game is killed without its orderly end, at a frame of its own choosing or at any moment from outside: it always
// starts again, with what it had given the player, paid purchases granted once.
TEST_P(KillTest, AKilledGameStartsAgainWithNothingLostOrDoubled) {
    const int kills = SoakSize("KILLS", 20) / kGroups;
    std::mt19937 random(SoakSize("SEED", 3) * kGroups + GetParam());
    Store(GameDefine::CurrentLevel, "30");
    Store(GameDefine::PlayerMoney, 500);
    Start();
    for (int round = 0; round < kills; ++round) {
        SCOPED_TRACE(round);
        Quit();
        const bool fromOutside = round % 2 == 1;
        int pipes[2];
        ASSERT_EQ(pipe2(pipes, O_CLOEXEC), 0);
        const std::uint32_t seed = random();
        const int frames = 1 + static_cast<int>(random() % 1500);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipes[0]);
            PlayUntilKilled(pipes[1], seed, fromOutside ? -1 : frames);
        }
        close(pipes[1]);
        if (fromOutside) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20 + random() % 800));
            ::kill(child, SIGKILL);
        }
        const auto last = LastReport(pipes[0]);
        close(pipes[0]);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the player ended with " << WEXITSTATUS(status);

        // The game starts again, and grants at its start what was paid for and not yet granted.
        Start();
        ASSERT_NE(ActiveSceneName(), "Loading");
        ASSERT_TRUE(WaitUntil([] { return Run::Get<LocalStore>().Pending().empty(); }, 5));
        const Holdings now = Holdings::Now();
        if (!last) continue;
        if (fromOutside) {
            // The frame that was cut short may have been saved or not.
            EXPECT_GE(now.level, last->level);
            EXPECT_LE(now.level, last->level + 1);
        } else if (last->pending == 0) {
            EXPECT_EQ(now, *last) << "killed after frame " << frames;
        } else {
            EXPECT_EQ(now.level, last->level);
            EXPECT_GT(now.coins, last->coins) << "a paid purchase was not granted";
        }
        std::vector<std::string> errors = TakeLoggedErrors();
        EXPECT_THAT(errors, testing::IsEmpty());
    }
}

// The kills are shared among groups, which run side by side.
INSTANTIATE_TEST_SUITE_P(Groups, KillTest, testing::Range(0, kGroups));

}  // namespace
}  // namespace lumi
