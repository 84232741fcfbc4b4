#include "server/PlayerStore.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <fstream>

#include "support/TempFolder.h"

namespace lumi::server {
namespace {

namespace fs = std::filesystem;

constexpr unsigned kOwnerOnly = 0600;

/// Sets the process's umask for as long as it lives.
class Umask {
public:
    explicit Umask(mode_t mask) : m_Was(umask(mask)) {}
    Umask(const Umask&) = delete;
    ~Umask() { umask(m_Was); }

private:
    mode_t m_Was;
};

unsigned PermissionsOf(const fs::path& file) {
    return static_cast<unsigned>(fs::status(file).permissions() & fs::perms::mask);
}

/// The store holds every player's login secret: the file and the logs beside it are its owner's alone, whether it is
/// made now under any umask or was left readable by all.
TEST(PlayerStore, TheDatabaseAndItsLogsAreReadByTheirOwnerAlone) {
    const TempFolder folder;
    const fs::path earlier = folder.Path() / "earlier.db";
    {
        const Umask mask(0022);
        Sqlite(earlier).Execute("CREATE TABLE t (x)");
        std::ofstream(earlier.string() + "-shm").put('\0');
        ASSERT_EQ(PermissionsOf(earlier), 0644u);
    }
    for (const mode_t mask : {0000, 0022, 0077, 0277}) {
        const Umask set(mask);
        const fs::path file = mask == 0022 ? earlier : folder.Path() / ("players-" + std::to_string(mask) + ".db");
        PlayerStore store(file);
        store.Save(store.FindOrAdd("the secret"));
        for (const char* suffix : {"", "-wal", "-shm"}) {
            const fs::path part = file.string() + suffix;
            ASSERT_TRUE(exists(part)) << part;
            EXPECT_EQ(PermissionsOf(part), kOwnerOnly) << std::oct << part << " under umask " << mask;
        }
    }
}

}  // namespace
}  // namespace lumi::server
