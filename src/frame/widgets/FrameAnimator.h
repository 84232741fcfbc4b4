#pragma once

#include <vector>

#include "engine/ui/Image.h"

namespace lumi {

/// Shows a list of pictures in turn, over and over, on the image of its node.
class FrameAnimator : public Component {
public:
    void Init() { Rewind(PlayAwake); }
    void Play() { Rewind(true); }
    void Stop() { Rewind(false); }
    void Pause() { DoAnim = false; }
    void Resume() { DoAnim = true; }

    bool PlayAwake = false;
    std::vector<Sprite> Frames;
    /// Seconds a picture.
    float Speed = 0.1f;
    /// Seconds more before the very first change.
    float Delay = 0;
    /// The picture at which `FrameEvent` is raised.
    int ActionFrame = -1;
    Signal<> FrameEvent;

protected:
    void Awake() override;

private:
    void Update() override;
    void Rewind(bool play);

    Ref<Image> Container;
    int Ticked = 0;
    float time = 0;
    bool DoAnim = false;
};

}  // namespace lumi
