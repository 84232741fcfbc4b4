/*
 * Writes reports into a temporary folder and judges `ReportFile` by the size and last line of what
 * reaches the disk. The time is an argument of each write, so batches age without real waiting.
 * The first test covers when a batch goes out, the second how a full file is replaced and later
 * continued.
 */
#include "sdk/local/ReportFile.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "support/TempFolder.h"

namespace lumi {
namespace {

namespace fs = std::filesystem;

struct ReportFileTest : testing::Test {
    // A file not yet created counts as empty, since `file_size` would throw for it.
    static std::size_t SizeOf(const fs::path& path) { return fs::exists(path) ? fs::file_size(path) : 0; }

    static std::string LastLine(const fs::path& path) {
        std::ifstream file(path);
        std::string line;
        for (std::string next; std::getline(file, next);) line = next;
        return line;
    }

    TempFolder folder;
    fs::path path = folder.Path() / "reports" / "ads.jsonl";
};

TEST_F(ReportFileTest, HoldsReportsBackUntilABatchIsFullOrOld) {
    ReportFile file(path);
    file.Write(100, "event", "AdView", {{"value", 0.5}, {"count", 3}, {"place", "Shop"}});
    EXPECT_EQ(SizeOf(path), 0u);
    file.Write(109, "event", "AdView", {});
    EXPECT_EQ(SizeOf(path), 0u);
    // Ten seconds after the batch began it goes out whole.
    file.Write(110, "event", "AdClick", {});
    EXPECT_GT(SizeOf(path), 0u);
    // Empty values leave no "values" key in the line at all.
    EXPECT_EQ(nlohmann::json::parse(LastLine(path)),
              nlohmann::json({{"time", 110}, {"kind", "event"}, {"name", "AdClick"}}));

    // A busy moment writes every eight kilobytes.
    const std::size_t before = SizeOf(path);
    int written = 0;
    // The time stays at 200, so only size can send this batch. The cap of 100 writes ends the loop
    // if nothing ever goes out. With eight kilobytes per batch, more than 40 writes means a line
    // takes roughly 200 bytes or less.
    while (SizeOf(path) == before) {
        file.Write(200, "event", "Click_Home_Setting", {{"param", std::string(100, 'x')}});
        ASSERT_LT(++written, 100);
    }
    EXPECT_GT(written, 40);
}

TEST_F(ReportFileTest, AFullFileMakesWayForANewOneAndKeepsOnlyTheOneBefore) {
    {
        // The inner scope destroys the writer before the sizes are read, so reports still held
        // back are on disk by then.
        ReportFile file(path);
        for (int report = 0; report < 30000; ++report) {
            file.Write(report, "event", "Play_CrossGame_Level", {{"param", std::to_string(report)}});
        }
        // One report that could fill a file on its own is dropped.
        file.Write(30000, "event", "Huge", {{"param", std::string(ReportFile::kMaxBytes, 'x')}});
    }
    EXPECT_LE(SizeOf(path), ReportFile::kMaxBytes);
    EXPECT_LE(SizeOf(path.string() + ".old"), ReportFile::kMaxBytes);
    // More than half full shows that the file was not replaced far too early.
    EXPECT_GT(SizeOf(path.string() + ".old"), ReportFile::kMaxBytes / 2);
    EXPECT_EQ(std::distance(fs::directory_iterator(path.parent_path()), fs::directory_iterator()), 2);
    // Report 30000 was the oversized one, so the last line kept is 29999.
    EXPECT_EQ(nlohmann::json::parse(LastLine(path))["values"]["param"], "29999");

    // A file that a later run goes on with counts what it already holds.
    const std::size_t held = SizeOf(path);
    {
        ReportFile file(path);
        file.Write(0, "event", "AdView", {});
    }
    // Growth shows that the second writer appended instead of starting the file over.
    EXPECT_GT(SizeOf(path), held);
    EXPECT_LE(SizeOf(path), ReportFile::kMaxBytes);
}

}  // namespace
}  // namespace lumi
