#pragma once

#include <string>

#include "engine/motion/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ParticleSystem.h"

namespace lumi {

struct EventInfo;

/// Shows the landscape behind every screen, and changes it by a cross-fade or a dissolve. It lives for the whole run,
/// so a new scene keeps the old landscape until it asks for its own.
class EffectLayerManager : public Component, public Published<EffectLayerManager> {
public:
    static constexpr std::string_view EffectLayerPath = "EffectLayer";

    /// Shows "bg/bg_<scenery>" or "home/home_<month>"; the path shown already, or an unknown one, changes nothing.
    /// `isPlayAni` asks for the dissolve, and `layerName` is where the layer's particles are drawn.
    void LoadEffectLayer(const std::string& prefabPath, bool isPlayAni = false,
                         SortLayer layerName = SortLayer::Default);
    void LoadSceneryEffectLayer(const std::string& sceneryName, bool isPlayAni = false);
    /// The home screen's landscape, by the local month.
    void LoadMonthdEffectLayer();
    void SceneChanged();

    const std::string& CurShowEffectPath() const { return m_CurShowEffectPath; }

    Ref<Node> EffectLayerParent;
    Ref<ParticleSystem> m_SceneryParticle;

protected:
    void Awake() override;
    void Start() override { LoadMonthdEffectLayer(); }

private:
    void RefreshLayerState(const EventInfo& info);
    Ref<Node> CreateLayer(const std::string& path, SortLayer layerName);
    void CrossFade();
    Routine Dissolve();
    void FinishSwitch();

    Ref<Node> CurEffectLayer;
    /// The layer that is being replaced.
    Ref<Node> LastEffectLayer;
    std::string m_CurShowEffectPath;
    Tween m_Fade;
};

/// The manager with its canvas, for a node at the top of the loading scene.
void BuildEffectLayerManager(Node& root);

}  // namespace lumi
