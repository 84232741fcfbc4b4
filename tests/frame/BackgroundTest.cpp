/*
 * Watches the landscape behind the game start from the local month, dissolve into another and
 * survive switches that overlap. The fixture sets the clock before it builds the manager, and the
 * tests then wait out parts of a dissolve and read the layers under EffectLayerParent from back to
 * front.
 */
#include "engine/platform/Clock.h"
#include "frame/background/EffectLayerManager.h"
#include "frame/bus/EventManager.h"
#include "support/EngineTest.h"

namespace lumi {
namespace {

class BackgroundTest : public EngineTest {
protected:
    BackgroundTest() {
        // Still November in UTC.
        lumi::Run::Provide(std::make_shared<Clock>(*DateTime::Parse("2026-11-30T23:00:00Z"), TimeSpan::FromHours(2)));
        // The manager chooses its first landscape by the clock, so the clock has to be in place by
        // now. 23:00 UTC plus two hours is 01:00 on 1 December, which gives home_12.
        manager = Instantiate<EffectLayerManager>(BuildEffectLayerManager);
        Frame();
    }

    /// From back to front.
    std::vector<float> Alphas() const {
        std::vector<float> alphas;
        for (const auto& layer : manager->EffectLayerParent->GetAllInChildren<CanvasGroup>()) {
            alphas.push_back(layer->Alpha());
        }
        return alphas;
    }

    bool BackLayerHasWeather() const { return manager->EffectLayerParent->Child(0).Find("Weather")->ActiveSelf(); }

    Ref<EffectLayerManager> manager;
};

using testing::ElementsAre;

TEST_F(BackgroundTest, ItBeginsWithTheLocalMonthAndIgnoresTheSameOrAnUnknownPath) {
    // Neither call may add a layer, even with a dissolve asked for, so a single opaque one
    // remains.
    manager->LoadEffectLayer("home/home_12", true);
    manager->LoadSceneryEffectLayer("Nowhere");
    EXPECT_EQ(manager->CurShowEffectPath(), "home/home_12");
    EXPECT_THAT(Alphas(), ElementsAre(1));

    for (bool covered : {true, false}) {
        // The event's value says whether the landscape is covered, so the layers are active
        // exactly when it is false.
        Raise(EventName::UI_EVENT_EFFECTLAYER_STATE, covered);
        EXPECT_NE(manager->EffectLayerParent->ActiveSelf(), covered);
    }
}

TEST_F(BackgroundTest, TheOldLandscapeDissolvesOverTheNewOne) {
    manager->LoadSceneryEffectLayer("Pinewood", true);
    // After 0.9 seconds the new layer already lies at the back, but the old one still covers it at
    // full alpha.
    Wait(0.9f);
    EXPECT_THAT(Alphas(), ElementsAre(1, 1));
    EXPECT_EQ(manager->EffectLayerParent->Child(0).Name(), "bg_Pinewood");
    EXPECT_FALSE(manager->m_SceneryParticle->IsPlaying());
    Wait(1);
    EXPECT_TRUE(manager->m_SceneryParticle->IsPlaying());
    EXPECT_FALSE(BackLayerHasWeather());
    // At 3.2 seconds the old layer is transparent but still present; by 3.7 it is gone.
    Wait(1.3f);
    EXPECT_THAT(Alphas(), ElementsAre(1, 0));
    EXPECT_TRUE(BackLayerHasWeather());
    Wait(0.5f);
    EXPECT_THAT(Alphas(), ElementsAre(1));
}

TEST_F(BackgroundTest, SwitchesThatOverlapEndWithTheLastLandscapeAlone) {
    for (const auto& [scenery, dissolves] : {std::pair{"Pinewood", false}, {"Beacon", true}, {"Daybreak", false}}) {
        manager->LoadSceneryEffectLayer(scenery, dissolves);
        // The next switch comes long before a dissolve could end, yet there must never be a third
        // layer.
        Wait(0.2f);
        EXPECT_EQ(Alphas().size(), 2);
    }
    // Outlasts the 3.7 seconds a single switch needed, so leftovers of the earlier switches would
    // show by now.
    Wait(4);
    EXPECT_THAT(Alphas(), ElementsAre(1));
    EXPECT_EQ(manager->EffectLayerParent->Child(0).Name(), "bg_Daybreak");
    EXPECT_TRUE(BackLayerHasWeather());
}

}  // namespace
}  // namespace lumi
