/*
 * Exercises the small widgets and mesh effects on a live canvas, by taps, typed keys and passing
 * time, or by reading the mesh that a graphic builds. Stroke and Type feed input, Wait lets slides
 * and delayed callbacks run, and the checks then look at positions, active nodes and what the
 * listeners heard. Where a widget destroys itself, the test holds a Ref, which turns false when it
 * is gone.
 */
#include "engine/ui/Screen.h"
#include "frame/effects/EncourageEffect.h"
#include "frame/effects/LineSpaceEffect.h"
#include "frame/graphics/CircleImage.h"
#include "frame/graphics/MeshEffects.h"
#include "frame/widgets/FrameAnimator.h"
#include "frame/widgets/InputFieldNoEmoji.h"
#include "frame/widgets/RemindMark.h"
#include "frame/widgets/ScreenAdaptate.h"
#include "frame/widgets/SwitchButton.h"
#include "skin/Controls.h"
#include "support/EngineTest.h"

namespace lumi {
namespace {

class WidgetTest : public EngineTest {
protected:
    // Fields such as fillPercent are set directly, so the mesh is marked dirty first to have it
    // built from their present values.
    static const Mesh& MeshOf(Graphic& graphic) {
        graphic.SetMeshDirty();
        return graphic.CurrentMesh(nullptr, 1, 1);
    }

    // Keys wait in the input queue; the frame hands them to the focused field.
    static void Type(std::string_view keys) {
        lumi::Run::Get<InputQueue>().Type(keys);
        Frame();
    }
};

TEST_F(WidgetTest, ASwitchTellsItsOwnerOnceAndIgnoresTapsWhileItSlides) {
    auto& toggle = *Instantiate([](Node& root) { MakeSwitch(root, "Switch"); }, canvas).Child(0).Get<SwitchAniButton>();
    std::vector<bool> heard;
    toggle.AddListener(true, {&toggle, [&](bool on) { heard.push_back(on); }});
    Frame();
    EXPECT_EQ(toggle.m_Handler->AnchoredPosition().x, 50);

    Stroke({kMiddle});
    // This tap arrives during the slide and is dropped, so one change to off is heard. Asking for
    // the state it already has returns false and tells no one.
    Stroke({kMiddle});
    Wait(0.3f);
    EXPECT_EQ(toggle.m_Handler->AnchoredPosition().x, -50);
    EXPECT_TRUE(toggle.m_OffMark->ActiveSelf() && !toggle.m_OnMark->ActiveSelf());
    EXPECT_FALSE(toggle.ChangeState(false));
    EXPECT_THAT(heard, testing::ElementsAre(false));

    Stroke({kMiddle});
    // Hiding the switch in mid-slide must not leave it locked: the tap after it is shown again is
    // heard.
    toggle.SetActive(false);
    toggle.SetActive(true);
    Stroke({kMiddle});
    EXPECT_THAT(heard, testing::ElementsAre(false, true, false));
}

TEST_F(WidgetTest, ATextFieldCountsCharactersAndDropsEmoji) {
    const auto field = skin::TextField(canvas, "Name", "Your name", 4);
    field.With<InputFieldNoEmoji>();
    std::vector<std::string> ended;
    field->onEndEdit.Add({&*field, [&](const std::string& text) { ended.push_back(text); }});
    Type("not yet");
    Stroke({kMiddle});
    // Emoji are dropped before the limit of four is applied, and ë counts as one character though
    // it takes two bytes, so "more" no longer fits.
    Type("Z😀o✅ë!more");
    EXPECT_EQ(field->GetText(), "Zoë!");
    // Two backspaces remove "!" and "ë", "e" makes "Zoe", and the newline ends the edit, so "late"
    // reaches no field. The tap elsewhere ends a second edit with the same text.
    Type("\b\be\nlate");
    Stroke({kMiddle});
    Stroke({{10, 10}});
    EXPECT_THAT(ended, testing::ElementsAre("Zoe", "Zoe"));
    EXPECT_EQ(WithoutEmoji("a\xff\ue000b"), "ab");
}

TEST_F(WidgetTest, APraiseBannerPicksItsPictureAndCallsBackBeforeItGoes) {
    // Numbers count from one, so 3 takes picture 2; 0, -2 and 6 have no picture and fall back to
    // the first.
    for (const auto& [number, picture] : {std::pair{1, 0}, {3, 2}, {0, 0}, {-2, 0}, {6, 0}}) {
        const Ref<EncourageEffect> banner = Instantiate<EncourageEffect>(BuildEncourageEffect, canvas);
        int calls = 0;
        banner->ShowEffect(number, "GREAT", {&canvas, [&] { ++calls; }});
        EXPECT_EQ(banner->BannerImage->GetSprite(), banner->BannerSpriteList[picture]);
        Wait(2.05f);
        EXPECT_NEAR(banner->GetNode().Position().y, -0.3f, 1e-3f);
        EXPECT_EQ(calls, 0);
        Wait(0.1f);
        EXPECT_EQ(calls, 1);
        EXPECT_FALSE(banner);
    }
}

TEST_F(WidgetTest, ALightStripIsReadyAgainAfterItsBurst) {
    auto& strip = Instantiate<LineSpaceEffect>(BuildLineSpaceEffect, canvas);
    strip.ShowLightParticle(kBlack);
    EXPECT_EQ(strip.m_Particles.back()->GetColor(), kBlack);
    strip.GetNode().SetLocalPosition({200, 200});
    strip.PlayBombParticle();
    EXPECT_TRUE(strip.m_BombParticleObj->ActiveSelf() && !strip.m_LightParticleObj->ActiveSelf());
    // After the burst the strip is back at its origin with the burst hidden, so it can be placed
    // and lit again.
    Wait(2.1f);
    EXPECT_FALSE(strip.m_BombParticleObj->ActiveSelf());
    EXPECT_EQ(strip.GetNode().LocalPosition(), Vector2(0));
}

TEST_F(WidgetTest, AHiddenRemindMarkRestsAtItsStart) {
    const auto mark = MakeRemindMark(canvas, "Mark");
    mark->Show();
    // Shown twice on purpose: a motion left running by either call would carry the mark off its
    // start by the last check.
    mark->Show();
    Wait(0.3f);
    EXPECT_NE(mark.GetNode().AnchoredPosition(), mark->m_StartAnchoredPos);
    mark->Hide();
    Wait(0.3f);
    EXPECT_EQ(mark.GetNode().AnchoredPosition(), mark->m_StartAnchoredPos);
}

TEST_F(WidgetTest, OnlyAScreenNarrowerThanTheReferenceMatchesItsHeight) {
    auto& adaptation = canvas.Add<ScreenAdaptate>();
    // 1080 / 2340 is about 0.46, narrower than the reference, so height decides (1); 1080 / 1920
    // is about 0.56 and width decides (0).
    for (const auto& [height, match] : {std::pair{2340, 1}, {1920, 0}}) {
        Screen::SetWindowSize(1080, height);
        adaptation.AutoSetAdaptate();
        EXPECT_EQ(canvas.GetCanvas()->MatchWidthOrHeight(), match);
    }
}

TEST_F(WidgetTest, AFrameAnimationRaisesItsEventOnceARound) {
    const auto animator = Make<Image>(canvas, "Frames").With<FrameAnimator>();
    animator->Frames = {Sprite::Rounded(1), Sprite::Rounded(2), Sprite::Rounded(3), Sprite::Rounded(4)};
    animator->ActionFrame = 2;
    animator->Delay = 1;
    int events = 0;
    animator->FrameEvent.Add({&*animator, [&] { ++events; }});
    animator->Play();
    // The delay of one second passes before the first round; two events in the next 0.7 s show
    // that the rounds repeat.
    Wait(1.1f);
    EXPECT_EQ(events, 0);
    Wait(0.6f);
    EXPECT_EQ(events, 2);
}

TEST_F(WidgetTest, ACircleImageIsCutIntoSegmentsAndTouchedOnlyThere) {
    const auto circle = Make<CircleImage>(canvas, "Head", Sprite::Circle());
    struct Case {
        bool fill;
        float percent;
        std::size_t vertices, triangles;
    };
    // A full circle has 20 rim points. Filled, it adds a centre: 21 vertices, 20 triangles; at
    // half, 10 points span 9 triangles. A ring doubles each point: 0.99 * 20 is cut to 19, giving
    // 38 vertices and 18 quads, or 36 triangles, while the full ring closes with 20 quads.
    for (const Case& shape : {Case{true, 1, 21, 20}, {true, 0.5f, 11, 9}, {false, 0.99f, 38, 36}, {false, 1, 40, 40}}) {
        circle->fill = shape.fill;
        circle->fillPercent = shape.percent;
        EXPECT_EQ(MeshOf(*circle).vertices.size(), shape.vertices);
        EXPECT_EQ(MeshOf(*circle).indices.size(), shape.triangles * 3);
    }
    // The last case left a closed ring: a point on the band hits, the hole in the middle and the
    // corner outside the rim do not.
    EXPECT_TRUE(circle->HitTest({47, 1}));
    EXPECT_FALSE(circle->HitTest({0, 1}));
    EXPECT_FALSE(circle->HitTest({48, 48}));
}

TEST_F(WidgetTest, MeshEffectsTintAndTrimAnImage) {
    const auto image = Make<Image>(canvas, "Image");
    const auto gradient = image.With<ColorGradualChange>();
    gradient->color = kBlack;
    // The gradient adds two vertices in the middle to the quad's four. It must stop here on
    // failure, since vertex 2 is read next.
    ASSERT_EQ(MeshOf(*image).vertices.size(), 6);
    EXPECT_EQ(MeshOf(*image).vertices[2].color, kBlack);
    gradient->isMid = false;
    for (const Vertex& vertex : MeshOf(*image).vertices)
        EXPECT_EQ(vertex.color, vertex.position.y > 0 ? kBlack : kWhite);

    const auto head = Make<Image>(canvas, "Head", Sprite::Load("Textures/head/head_0"));
    head.With<PolygonImage>();
    const auto& vertices = MeshOf(*head).vertices;
    // More than a quad's four corners means that the mesh follows an outline, and the check also
    // guards the call to front().
    ASSERT_GT(vertices.size(), 4);
    EXPECT_GT(vertices.front().position.x, -40);
}

}  // namespace
}  // namespace lumi
