/*
 * Drives Preferences against real files in a temporary folder by storing values, closing or
 * interrupting the object, and opening the folder again to see what was kept. Letting a
 * Preferences object go out of scope is itself a step, since values set without a commit are
 * expected to be stored by then. Some tests open a second Sqlite connection on the same file, to
 * count rows or plant a trigger that makes writes fail. The log is shared between steps, so
 * TakeLoggedErrors is called once to empty it before the step whose errors are counted.
 */
#include "engine/platform/Preferences.h"

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "engine/core/Log.h"
#include "engine/core/Run.h"
#include "engine/platform/Sqlite.h"
#include "engine/platform/WriteWatch.h"
#include "support/PowerCut.h"
#include "support/TempFolder.h"

namespace lumi {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Members are built in the order they are declared, so temp must stay before folder and folder
// before file. Nothing here creates the player folder itself; the tests do that by opening
// Preferences or planting files.
struct PreferencesTest : testing::Test {
    TempFolder temp;
    fs::path folder = temp.Path() / "player";
    fs::path file = folder / "preferences.db";
};

// A power cut takes back the commits that only reached the file, and none that waited for the disk.
TEST_F(PreferencesTest, APowerCutTakesTheCommitsThatDidNotWaitForTheDisk) {
    // The pass without the disk must come first. It leaves coins at 1 and no letters, so the
    // second pass starts from the same state; the other way round, letters would already be stored
    // as 2.
    for (const bool toDisk : {false, true}) {
        SCOPED_TRACE(toDisk);
        // The temporary closes at the end of the statement, which stores coins = 1 as the value a
        // power cut falls back to.
        Preferences(folder).SetInt("coins", 1);
        // The cut is played in a child process, so that it can end abruptly while the parent lives
        // on to look at the files.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            PowerCut power;
            Preferences prefs(folder);
            prefs.SetInt("coins", 2);
            prefs.SetInt("letters", 2);
            // This commit does not wait for the disk in either pass. With toDisk set, the later
            // CommitToDisk must carry it along too, which is why letters is expected to be 2.
            prefs.Commit();
            prefs.SetInt("coins", 3);
            // Both results travel to the parent in the exit status. _exit runs no destructors, so
            // prefs gets no chance to store anything while closing.
            const bool committed = toDisk ? prefs.CommitToDisk() : prefs.Commit();
            // The cut comes before the game can end in good order.
            _exit(committed && power.Cut() ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        const Preferences after(folder);
        // Without the disk both commits are lost: coins falls from 3 past 2 to 1, and letters was
        // never there, so it reads as the default 0.
        EXPECT_EQ(after.GetInt("coins"), toDisk ? 3 : 1);
        EXPECT_EQ(after.GetInt("letters"), toDisk ? 2 : 0);
    }
}

TEST_F(PreferencesTest, ValuesKeepTheirKindAcrossARestart) {
    // The length is given because the text holds a zero byte, at which a plain C string would end.
    // The quote, the byte 0xff and the line break test the quoting and the encoding.
    const std::string awkward("it's\0\xff\n", 7);
    {
        Preferences prefs(folder);
        prefs.SetInt("int", -7);
        // A float without a fraction could easily come back as an integer.
        prefs.SetFloat("float", 2);
        prefs.SetString("digits", "12");
        prefs.SetString("awkward", awkward);
        prefs.SetString("empty", "");
        prefs.SetInt("gone", 1);
        prefs.Commit();
        // Deleted after the commit, so it is the closing of prefs that has to store the removal.
        prefs.DeleteKey("gone");
    }
    const Preferences prefs(folder);
    EXPECT_EQ(prefs.GetInt("int"), -7);
    EXPECT_EQ(prefs.GetFloat("float"), 2);
    EXPECT_EQ(prefs.GetString("digits"), "12");
    // The text "12" is not converted: asking for it as an int gives the caller's default, 5.
    EXPECT_EQ(prefs.GetInt("digits", 5), 5);
    EXPECT_EQ(prefs.GetString("awkward"), awkward);
    // A stored empty text counts as a value, so the default is not used.
    EXPECT_EQ(prefs.GetString("empty", "default"), "");
    EXPECT_FALSE(prefs.HasKey("gone"));
}

TEST_F(PreferencesTest, ACrashLosesOnlyTheFrameUnderWay) {
    Preferences prefs(folder);
    prefs.SetInt("coins", 100);
    prefs.Commit();
    prefs.SetInt("coins", 0);

    // The copy is taken while prefs is still open, with coins = 0 set but not committed, as a
    // crash would leave the files. The whole folder is copied because SQLite may hold committed
    // pages in a file beside the database.
    fs::copy(folder, temp.Path() / "crashed");
    EXPECT_EQ(Preferences(temp.Path() / "crashed").GetInt("coins"), 100);
}

TEST_F(PreferencesTest, AFailedWriteStoresNothingIsLoggedOnceAndIsTriedAgain) {
    Preferences prefs(folder);
    Sqlite other(file);
    // The trigger refuses only the key letter, so coins may already be written when the commit
    // fails. RAISE(FAIL) keeps the earlier changes of the transaction, so Commit has to roll them
    // back itself for the table to be empty below.
    other.Execute(
        "CREATE TRIGGER full BEFORE INSERT ON preferences WHEN NEW.key = 'letter' "
        "BEGIN SELECT RAISE(FAIL, 'disk full'); END");
    TakeLoggedErrors();
    prefs.SetInt("coins", 1);
    prefs.SetInt("letter", 1);
    EXPECT_FALSE(prefs.Commit());
    // The second try fails for the same reason but must not log it again; otherwise a full disk
    // would fill the log with every commit.
    EXPECT_FALSE(prefs.Commit());
    EXPECT_THAT(TakeLoggedErrors(), testing::ElementsAre(HasSubstr("disk full")));
    EXPECT_TRUE(other.Query("SELECT * FROM preferences").empty());

    other.Execute("DROP TRIGGER full");
    // Both values outlived the failed commits, so one more Commit stores two rows without their
    // being set again.
    EXPECT_TRUE(prefs.Commit());
    EXPECT_EQ(other.Query("SELECT * FROM preferences").size(), 2u);
}

// A test that stops the game right after a write must hear of every commit that reached the disk, and of no other.
TEST_F(PreferencesTest, TheWriteWatchHearsOfEachCommitThatKeptAChange) {
    const lumi::Run run;
    int heard = 0;
    // The callback holds heard by reference, so the counter must outlive every commit made in this
    // test.
    lumi::Run::Provide(std::make_shared<WriteWatch>(WriteWatch{[&](std::string_view what) {
        EXPECT_EQ(what, "preferences");
        ++heard;
    }}));
    Preferences prefs(folder);
    prefs.SetInt("coins", 1);
    prefs.Commit();
    // Setting the value already stored is no change, so the next commit has nothing to keep and
    // the watch stays silent.
    prefs.SetInt("coins", 1);
    prefs.Commit();
    EXPECT_EQ(heard, 1);

    Sqlite other(file);
    other.Execute("CREATE TRIGGER full BEFORE INSERT ON preferences BEGIN SELECT RAISE(FAIL, 'disk full'); END");
    TakeLoggedErrors();
    prefs.SetInt("letter", 1);
    prefs.Commit();
    EXPECT_EQ(heard, 1);
    EXPECT_THAT(TakeLoggedErrors(), testing::SizeIs(1));
    other.Execute("DROP TRIGGER full");
    // The refused letter is still waiting, and this commit stores it: the failed try was not
    // counted, the repeated one is.
    prefs.Commit();
    EXPECT_EQ(heard, 2);
}

TEST_F(PreferencesTest, ADamagedFileIsSetAsideAndTheSpareCopyIsUsed) {
    // An fstream opened for reading and writing does not empty the file, so just 200 bytes are
    // overwritten from the given place on.
    const auto scribble = [&](int at) { std::fstream(file).seekp(at) << std::string(200, 'x'); };
    // In turn: a spoiled SQLite header, damage further in behind an intact header, a file cut
    // short, and an empty file.
    const std::function<void()> damages[] = {
        [&] { scribble(0); },
        [&] { scribble(4096); },
        [&] { fs::resize_file(file, 4500); },
        [&] { fs::resize_file(file, 0); },
    };
    Preferences(folder).SetInt("coins", 900);
    int count = 0;
    for (const auto& damage : damages) {
        // Each damage hits the database that the previous round restored, so the rounds also show
        // that a restored file can be restored again. The number in the set-aside name rises from
        // 1 to 4, and earlier files are not replaced.
        damage();
        EXPECT_EQ(Preferences(folder).GetInt("coins"), 900) << count;
        EXPECT_TRUE(fs::exists(file.string() + ".damaged-" + std::to_string(++count)));
    }

    // With the spare spoiled too there is nothing to go on from, and opening must give an empty
    // store instead of throwing.
    scribble(0);
    std::ofstream(folder / "preferences.spare.db") << "damaged as well";
    EXPECT_FALSE(Preferences(folder).HasKey("coins"));
}

// A folder where the spare copy or its draft goes, there at the start or made while the game runs, is kept aside
// once, and the copy is renewed without an error.
TEST_F(PreferencesTest, AFolderInTheSparesPlaceIsKeptAsideAndTheSpareRenewed) {
    const fs::path spare = folder / "preferences.spare.db";
    // Whatever stands at the path is removed first, since it may be a regular spare by then. The
    // note inside tells later which folder was moved where. The first call also creates the player
    // folder, before Preferences has been opened.
    const auto plantFolder = [](const fs::path& at, const std::string& note) {
        fs::remove(at);
        fs::create_directories(at);
        std::ofstream(at / "note") << note;
    };
    plantFolder(spare, "there at the start");
    TakeLoggedErrors();
    {
        Preferences prefs(folder);
        prefs.SetInt("coins", 5);
        prefs.Sync();
        plantFolder(spare, "made while playing");
        plantFolder(spare.string() + ".new", "in the draft's place");
        prefs.SetInt("coins", 6);
        prefs.Sync();
        // Neither committed nor synced: closing prefs must bring this last value into the spare as
        // well, which the final check reads as 7.
        prefs.SetInt("coins", 7);
    }
    EXPECT_THAT(TakeLoggedErrors(), testing::IsEmpty());
    // If there is no such file, the stream fails and the note stays empty, so the comparison below
    // fails without an exception.
    const auto noteIn = [&](const std::string& name) {
        std::string note;
        std::getline(std::ifstream(folder / name / "note"), note);
        return note;
    };
    EXPECT_EQ(noteIn("preferences.spare.db.damaged-1"), "there at the start");
    EXPECT_EQ(noteIn("preferences.spare.db.damaged-2"), "made while playing");
    EXPECT_EQ(noteIn("preferences.spare.db.new.damaged-1"), "in the draft's place");

    // The renewed spare holds the last values: it is what a lost database goes on from.
    ASSERT_TRUE(fs::is_regular_file(spare));
    // The side files go too, so that the value can come from the spare alone.
    for (const char* ending : {"", "-wal", "-shm"}) fs::remove(file.string() + ending);
    EXPECT_EQ(Preferences(folder).GetInt("coins"), 7);
}

TEST_F(PreferencesTest, RefusesAFolderInUseOrOneThatCannotBeWritten) {
    // Must stay alive through both checks: it holds the folder in use, and its database is the
    // regular file under which no folder can be made.
    const Preferences first(folder);
    EXPECT_THAT([&] { Preferences second(folder); }, ThrowsMessage<std::runtime_error>(HasSubstr("Another game")));
    EXPECT_THAT([&] { Preferences below(file / "x"); }, ThrowsMessage<std::runtime_error>(HasSubstr("Cannot write")));
}

}  // namespace
}  // namespace lumi
