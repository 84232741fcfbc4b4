#include "frame/widgets/FrameAnimator.h"

#include "engine/core/Time.h"

namespace lumi {

void FrameAnimator::Awake() {
    Container = GetNode().Get<Image>();
    Init();
}

void FrameAnimator::Rewind(bool play) {
    Ticked = 0;
    time = 0;
    DoAnim = play;
    if (Container && !Frames.empty()) Container->SetSprite(Frames.front());
}

void FrameAnimator::Update() {
    if (!DoAnim || Frames.empty()) return;
    time += Time::Delta();
    if (Delay > 0) time -= std::exchange(Delay, 0);
    if (time <= Speed) return;

    // On the way round the time is kept, so the first picture shows for one frame only.
    Ticked = (Ticked + 1) % std::ssize(Frames);
    if (Ticked != 0) time = 0;
    if (Ticked == ActionFrame) FrameEvent();
    Container->SetSprite(Frames.at(Ticked));
}

}  // namespace lumi
