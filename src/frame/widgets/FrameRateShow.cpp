/*
 * Counts frames in an endless routine and writes the total about once a second.
 */
#include "frame/widgets/FrameRateShow.h"

#include <fmt/core.h>

#include "engine/core/Time.h"

namespace lumi {

void FrameRateShow::Start() {
    text->SetStyle(text->Style().Sized(50).Colored(kWhite));
    StartRoutine(CountFrames());
}

Routine FrameRateShow::CountFrames() {
    while (true) {
        int count = 0;
        // The surplus is not carried over: at 0.3 seconds a frame, 4 frames are counted over 1.2
        // seconds.
        for (float elapsed = 0; elapsed < 1; elapsed += Time::Delta()) {
            co_await EndOfFrame();
            ++count;
        }
        text->SetText(fmt::format("frame rate: {}", count));
    }
}

}  // namespace lumi
