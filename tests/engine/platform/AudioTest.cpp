#include "engine/platform/Audio.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "support/TempFolder.h"

namespace lumi {
namespace {

/// What the process writes to standard error meanwhile.
std::string StandardErrorOf(const std::function<void()>& run) {
    const TempFolder folder;
    const std::string file = (folder.Path() / "stderr").string();
    std::fflush(stderr);
    const int kept = dup(STDERR_FILENO);
    std::FILE* into = std::fopen(file.c_str(), "w");
    dup2(fileno(into), STDERR_FILENO);
    run();
    std::fflush(stderr);
    dup2(kept, STDERR_FILENO);
    close(kept);
    std::fclose(into);
    std::stringstream text;
    text << std::ifstream(file).rdbuf();
    return text.str();
}

// A device that cannot be opened costs the player one plain warning, not a page of the sound system's errors.
TEST(Audio, ADeviceThatCannotOpenSaysSoInOneLine) {
    setenv("SDL_AUDIODRIVER", "alsa", 1);
    setenv("AUDIODEV", "no-such-device", 1);
    const std::string said = StandardErrorOf([] {
        const Audio audio(Audio::Output::Device);
        EXPECT_TRUE(audio.IsSilent());
    });
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("AUDIODEV");
    EXPECT_THAT(said, testing::HasSubstr("No sound"));
    EXPECT_THAT(said, testing::Not(testing::HasSubstr("ALSA lib")));
}

}  // namespace
}  // namespace lumi
