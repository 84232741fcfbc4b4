/*
 * Opens a sheet over the game, stops game time while it is up, and runs the chosen action on
 * closing.
 */
#include "sdk/local/Sheet.h"

#include "engine/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/motion/Tweens.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Slider.h"

namespace lumi {
namespace {

constexpr float kStartScale = 0.9f;
constexpr float kPopTime = 0.2f;

struct OpenSheets {
    int count = 0;
};

}  // namespace

void Sheet::Open(const SheetContent& content) {
    Instantiate([&](Node& root) { BuildSheet(root, content); });
}

void Sheet::Awake() {
    // Uses m_Card and m_Progress, which BuildSheet sets after adding the component, so the builder
    // must have finished.
    GetNode().KeepAcrossScenes();
    Input::Capture({this, &Sheet::Dismiss});
    ++Run::Get<OpenSheets>().count;
    Time::SetScale(0);
    Engine::Pause();

    m_Card->SetLocalScale(kStartScale);
    ScaleTo(m_Card, 1, kPopTime).SetEase(Ease::OutBack).IgnoreTimeScale();
    if (!m_Progress) return;
    m_Progress->SetValue(0);
    m_Progress->ValueTo(1, m_Content.seconds)
        .SetEase(Ease::Linear)
        .IgnoreTimeScale()
        .OnComplete({this, &Sheet::Accept});
}

void Sheet::Close(const Action& then) {
    // Keeps a second accept or dismissal from lowering the count twice.
    if (IsDoomed()) return;
    GetNode().Destroy();
    // With two sheets open, closing one leaves time stopped.
    if (--Run::Get<OpenSheets>().count == 0) Time::SetScale(1);
    Engine::Resume();
    then();
}

}  // namespace lumi
