/*
 * Swaps the landscape behind the screens. A request builds the new layer, ends a switch that is
 * still running, moves the current layer to `LastEffectLayer` and fades that out by a cross-fade
 * or a dissolve. The first layer has nothing to replace and simply stays. `LastEffectLayer` is set
 * only while a switch runs, and both kinds of switch end by destroying it and clearing the
 * reference.
 */
#include "frame/background/EffectLayerManager.h"

#include <fmt/core.h>

#include "engine/motion/Tweens.h"
#include "engine/platform/Clock.h"
#include "frame/audio/AudioModule.h"
#include "frame/background/EffectLayerHepler.h"
#include "frame/bus/EventManager.h"
#include "frame/widgets/ScreenAdaptate.h"

namespace lumi {
namespace {

constexpr float kCrossFadeTime = 0.5f;
constexpr float kDissolveDelay = 1;
constexpr float kDissolveTime = 2;
constexpr float kDissolveAftermath = 0.5f;

void ShowParticles(const Ref<Node>& layer, bool shown) {
    for (const auto& particles : layer->GetAllInChildren<ParticleSystem>()) particles->SetActive(shown);
}

}  // namespace

void EffectLayerManager::Awake() {
    Instance() = this;
    Listen(EventName::UI_EVENT_EFFECTLAYER_STATE, this, &EffectLayerManager::RefreshLayerState);
    GetNode().KeepAcrossScenes();
}

void EffectLayerManager::SceneChanged() {
    if (auto* adaptation = GetNode().Get<ScreenAdaptate>()) adaptation->AutoSetAdaptate();
}

void EffectLayerManager::RefreshLayerState(const EventInfo& info) {
    // The event's value is true while a full-screen dialog is open, so the landscape is hidden
    // then.
    EffectLayerParent->SetActive(!info.Value.As<bool>());
}

void EffectLayerManager::LoadSceneryEffectLayer(const std::string& sceneryName, bool isPlayAni) {
    LoadEffectLayer("bg/bg_" + sceneryName, isPlayAni);
}

void EffectLayerManager::LoadMonthdEffectLayer() {
    LoadEffectLayer(fmt::format("home/home_{}", LocalNow().Month()));
}

void EffectLayerManager::LoadEffectLayer(const std::string& prefabPath, bool isPlayAni, SortLayer layerName) {
    if (prefabPath == m_CurShowEffectPath) return;
    // Built before anything is given up: for an unknown path the old layer, its path and a running
    // switch all stay as they are.
    const Ref<Node> layer = CreateLayer(prefabPath, layerName);
    if (!layer) return;

    // Must come before the exchange, which would otherwise overwrite the reference to a layer that
    // is still fading out, and leave that layer undestroyed.
    FinishSwitch();
    LastEffectLayer = std::exchange(CurEffectLayer, layer);
    m_CurShowEffectPath = prefabPath;
    if (!LastEffectLayer) return;

    ShowParticles(LastEffectLayer, false);
    if (isPlayAni) {
        StartRoutine(Dissolve());
    } else {
        CrossFade();
    }
}

Ref<Node> EffectLayerManager::CreateLayer(const std::string& path, SortLayer layerName) {
    // A registered template takes precedence over the plain landscape of the same path.
    const Template* registered = FindTemplate(fmt::format("{}/{}", EffectLayerPath, path));
    const Template build = registered ? *registered : LandscapeTemplate(path);
    if (!build) return {};

    Node& layer = Instantiate(build, EffectLayerParent);
    layer.GetOrAdd<CanvasGroup>().SetAlpha(1);
    for (const auto& particles : layer.GetAllInChildren<ParticleSystem>()) {
        particles->GetNode().GetOrAdd<Canvas>().SetSorting(layerName, 0);
    }
    return layer;
}

void EffectLayerManager::CrossFade() {
    CurEffectLayer->GetCanvasGroup()->SetAlpha(0);
    m_Fade = Sequence(this)
                 .Append(FadeTo(CurEffectLayer->GetCanvasGroup(), 1, kCrossFadeTime))
                 .Join(FadeTo(LastEffectLayer->GetCanvasGroup(), 0, kCrossFadeTime))
                 .OnComplete({this, &EffectLayerManager::FinishSwitch});
}

// Takes 3.5 seconds in all: 1 of waiting, 2 of fading, and 0.5 before the old layer is destroyed.
Routine EffectLayerManager::Dissolve() {
    // The new layer keeps its alpha of 1 and lies beneath the old one, so it shows through as that
    // fades.
    CurEffectLayer->SetAsFirstSibling();
    ShowParticles(CurEffectLayer, false);
    const auto* helper = LastEffectLayer->Get<EffectLayerHepler>();
    // A registered template may build a layer without the helper; the flakes are then given an
    // empty sprite.
    m_SceneryParticle->TakeColorsFrom(helper ? helper->GetTexture2D() : Sprite());
    co_await Seconds(kDissolveDelay);

    PlaySound("scenery_switch");
    m_SceneryParticle->Play();
    m_Fade = FadeTo(LastEffectLayer->GetCanvasGroup(), 0, kDissolveTime);
    co_await Seconds(kDissolveTime);

    ShowParticles(CurEffectLayer, true);
    co_await Seconds(kDissolveAftermath);
    std::exchange(LastEffectLayer, nullptr)->Destroy();
}

// Also cuts a switch short when the next one is asked for, so that there are never more than two layers.
void EffectLayerManager::FinishSwitch() {
    if (!LastEffectLayer) return;
    StopAllRoutines();
    m_Fade.Kill();
    m_SceneryParticle->Stop();
    std::exchange(LastEffectLayer, nullptr)->Destroy();
    // A cross-fade that was cut short leaves this layer partly transparent, so its alpha is
    // completed here.
    CurEffectLayer->GetCanvasGroup()->SetAlpha(1);
}

}  // namespace lumi
