/*
 * Plays out node lifetimes, scene loads, routines, window changes and clicks on a live engine, and
 * checks the order and number of what happened. Witness writes its lifecycle calls into a list
 * owned by the test, and Actor supplies routines and a method that destroys its own node. Time
 * moves on through Frame and Wait, and Stroke feeds in the pointer.
 */
#include "engine/motion/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Screen.h"
#include "frame/bus/EventManager.h"
#include "support/EngineTest.h"

namespace lumi {
namespace {

using testing::ElementsAre;
using SceneTest = EngineTest;
using Notes = std::vector<std::string>;

// The list is borrowed and must outlive the node, since OnDestroy still writes to it.
struct Witness : Component {
    Witness(Notes* notes, std::string name) : notes(notes), name(std::move(name)) {}

    void Note(const char* what) { notes->push_back(name + " " + what); }
    void Awake() override { Note(other ? "awake, filled" : "awake"); }
    void Start() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    Notes* notes;
    std::string name;
    Ref<Node> other;
};

struct Actor : Component {
    Routine After(float seconds, Action action) {
        co_await Seconds(seconds);
        action();
    }

    Routine Twice(float seconds, Action action) {
        co_await After(seconds, action);
        co_await After(seconds, action);
    }

    void Vanish() {
        GetNode().Destroy();
        // The counter is written after Destroy, so the actor must stay in memory until the running
        // callback has returned.
        ++calls;
    }

    int calls = 0;
};

Routine LoadAndNote(std::string scene, Notes* notes) {
    co_await LoadSceneAsync(scene);
    notes->push_back("loaded");
}

TEST_F(SceneTest, ATemplateIsWholeBeforeItWakesAndHiddenNodesWakeWhenShown) {
    Notes notes;
    Node& made = Instantiate([&](Node& root) {
        auto& outer = root.Add<Witness>(&notes, "outer");
        outer.other = Make<Witness>(root, "Inner", &notes, "inner").Hidden();
    });
    EXPECT_EQ(made.Name(), "Witness");
    Frame();
    // Inner wakes when shown, but the tree is destroyed before the next frame, so no "inner start"
    // is noted.
    made.Child(0).SetActive(true);
    made.Destroy();
    Frame();
    EXPECT_THAT(notes, ElementsAre("outer awake, filled", "outer start", "inner awake", "outer disable",
                                   "outer destroy", "inner disable", "inner destroy"));
}

TEST_F(SceneTest, ALoadKeepsKeptNodesAndItsRoutineGoesOnBetweenCreationAndStart) {
    Notes notes;
    RegisterScene("Next", [&](Node& root) { Make<Witness>(root, "New", &notes, "new"); });
    const Ref<Node> old = canvas;
    const auto host = Make<Actor>(SceneRoot(), "Host");
    // The routine runs on the host, which must survive the old scene for "loaded" to be noted.
    host.GetNode().KeepAcrossScenes();
    host->StartRoutine(LoadAndNote("Next", &notes));
    Frame();
    EXPECT_THAT(notes, ElementsAre("new awake", "loaded", "new start"));
    EXPECT_FALSE(old);
    // The new scene's Witness still points at notes, so the engine has to end while the list
    // exists.
    Engine::End();
}

TEST_F(SceneTest, ANodeMayBeDestroyedFromItsOwnTweenRoutineListenerOrClick) {
    const std::function<void(Actor&, Action)> ways[] = {
        [](Actor& actor, Action vanish) { Sequence(actor).AppendCallback(vanish).Append(ScaleTo(actor, 2, 1)); },
        [](Actor& actor, Action vanish) { actor.StartRoutine(actor.Twice(0.05f, vanish)); },
        [](Actor& actor, Action) {
            // The listener is added twice, so the second is still due when the first destroys the
            // actor.
            Listen("Gone", &actor, &Actor::Vanish);
            Listen("Gone", &actor, &Actor::Vanish);
            Raise("Gone");
        },
        [](Actor& actor, Action vanish) {
            Placed(actor).With<TouchArea>().With<Button>()->onClick.Add(vanish);
            Stroke({kMiddle});
        }};
    for (const auto& way : ways) {
        const Ref<Actor> actor = Make<Actor>(canvas, "Actor");
        way(*actor, {actor.Get(), &Actor::Vanish});
        Wait(0.3f);
        EXPECT_FALSE(actor);
        Raise("Gone");
    }
}

TEST_F(SceneTest, RoutinesNestAndEndWithTheirHostOrTheObjectTheyBelongTo) {
    const auto host = Make<Actor>(canvas, "Host");
    const auto guest = Make<Actor>(canvas, "Guest");
    const Action count{&*host, [&] { ++host->calls; }};
    // The host runs the routine but it belongs to the guest, whose destruction must stop it before
    // the second call at 1 second.
    host->StartRoutine(guest->Twice(0.5f, count));
    Wait(0.5f);
    EXPECT_EQ(host->calls, 1);
    guest.GetNode().Destroy();
    const RoutineHandle own = host->StartRoutine(host->After(2, count));
    Wait(1);
    // The routine has run for 1 of its 2 seconds; hiding the host ends it, and showing the host
    // again does not revive it.
    host->SetActive(false);
    host->SetActive(true);
    EXPECT_FALSE(own.IsRunning());
    Wait(2);
    EXPECT_EQ(host->calls, 1);
}

TEST_F(SceneTest, AFailingCallbackIsLoggedAndTheFrameGoesOn) {
    const auto actor = Make<Actor>(canvas, "Actor");
    const Action fail{&*actor, [] { Ref<Node>()->Destroy(); }};
    // The first throw ends the routine before its second wait, so the two errors are one from here
    // and one from the delayed call.
    actor->StartRoutine(actor->Twice(0, fail));
    DelayedCall(0, fail);
    Wait(0.2f);
    EXPECT_EQ(TakeLoggedErrors().size(), 2u);
}

TEST_F(SceneTest, CanvasesFollowTheWindowAndReparentingKeepsThePlace) {
    const auto corner = Group(canvas, "Corner").At(kTopRight, -100, -100).Scaled(2).Rotated(30);
    const auto moved = Group(canvas, "Moved").At(40, 50);
    Screen::SetWindowSize(540, 1170);
    EXPECT_EQ(canvas.Size(), Vector2(1080, 2340));
    // The window is half the canvas's size: 100 in from the corner (1080, 2340) is (980, 2240) on
    // the canvas and (490, 1120) in the window.
    EXPECT_LT(glm::distance(Screen::FromWorld(corner->Position()), Vector2(490, 1120)), 0.01f);
    const Rect before = moved->WorldRect();
    moved->SetParent(*corner);
    EXPECT_LT(glm::distance(moved->WorldRect().min, before.min) + glm::distance(moved->WorldRect().max, before.max),
              1e-4f);
    Screen::SetWindowSize(1920, 960);
    EXPECT_EQ(Screen::Size(), Vector2(540, 960));
}

TEST_F(SceneTest, AClickGoesToTheTopmostGraphicAndADragCancelsIt) {
    Notes clicks;
    const auto add = [&](std::string name) {
        const auto button = Make<Button>(canvas, name);
        Make<TouchArea>(button, "Face").Size(400);
        button->onClick.Add({&*button, [&clicks, name] { clicks.push_back(name); }});
        return button;
    };
    const auto lower = add("lower");
    add("upper");
    Stroke({kMiddle});
    Stroke({kMiddle, kMiddle + 100.0f});
    lower.With<Canvas>(SortLayer::UpUI);
    Stroke({kMiddle});
    lower.With<CanvasGroup>()->SetBlocksRaycasts(false);
    Stroke({kMiddle});
    // Four strokes give three clicks: the later sibling is on top, the drag gives none, the sort
    // layer brings lower to the front, and once it no longer blocks raycasts the click reaches
    // upper.
    EXPECT_THAT(clicks, ElementsAre("upper", "lower", "upper"));
}

}  // namespace
}  // namespace lumi
