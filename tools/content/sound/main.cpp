// Synthesises the game's sound effects and its music into Sounds/<name>.wav.

#include <sndfile.hh>

#include "common/Maker.h"
#include "sound/Effects.h"
#include "sound/Mastering.h"
#include "sound/Music.h"

namespace lumi::content {
namespace {

void WriteWave(const std::filesystem::path& path, const Clip& clip) {
    SndfileHandle file(path.c_str(), SFM_WRITE, SF_FORMAT_WAV | SF_FORMAT_PCM_16, Frame::length(), kSampleRate);
    const auto frames = static_cast<sf_count_t>(clip.size());
    // A failed open shows in error(), a write cut short in the number of frames returned. The
    // samples are read from the first frame's x onwards, so the floats of all frames must lie side
    // by side, interleaved by channel.
    if (file.error() || file.writef(&clip.front().x, frames) != frames) {
        Fail("cannot write {}: {}", path.string(), file.strError());
    }
}

void MakeSounds(const Folders& folders) {
    const std::filesystem::path folder = folders.data / "Sounds";
    std::filesystem::create_directories(folder);

    std::vector<Sound> sounds = ComposeEffects();
    sounds.push_back(ComposeMusic());
    for (Sound& sound : sounds) {
        // Mastering changes the clip in place, so it comes before the check and the file, which
        // both take the finished sound.
        Master(sound);
        Check(sound);
        WriteWave(folder / (sound.name + ".wav"), sound.clip);
    }
}

}  // namespace
}  // namespace lumi::content

int main(int argc, char** argv) {
    return lumi::content::RunMaker(argc, argv, lumi::content::MakeSounds);
}
