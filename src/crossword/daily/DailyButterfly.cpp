/*
 * Moves the butterfly between cells and off the board. The three movements share one sequence, and
 * each kills the running one before it starts its own, so two never steer the node at once. Each
 * also sets the state, which triggers the matching animation, and the flights report back through
 * a callback at their end.
 */
#include "crossword/daily/DailyButterfly.h"

#include <cmath>

#include "engine/motion/Tweens.h"
#include "engine/platform/Random.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Image.h"

namespace lumi {
namespace {

// Reads "#RRGGBB" in either letter case; text of another length or with another character gives
// white.
Color ParseHtmlColor(std::string_view text) {
    if (text.size() == 7 && text[0] == '#') {
        unsigned value = 0;
        for (const char c : text.substr(1)) {
            const int digit = std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : (std::tolower(c) - 'a' + 10);
            // Letters past 'f' come out above 15 and punctuation below 0, so this one test refuses
            // both.
            if (digit < 0 || digit > 15) return kWhite;
            value = value * 16 + static_cast<unsigned>(digit);
        }
        return Color::Hex(value);
    }
    return kWhite;
}

}  // namespace

void DailyButterfly::Start() {
    if (ColorStr.empty()) return;
    // One colour is picked for all the images, so that the parts match. An empty list leaves them
    // as they were built.
    const Color color = ParseHtmlColor(Rng().Pick(ColorStr));
    for (const Ref<Image>& image : ButterColorImage) {
        if (image) image->SetColor(color);
    }
}

void DailyButterfly::OnDestroy() {
    sequence.Kill();
}

void DailyButterfly::RefreshState(FlyState State) {
    m_State = State;
    if (ButterFlyAni)
        ButterFlyAni->SetTrigger(State == FlyState::Fly ? "fly" : State == FlyState::Stop ? "stop" : "flyaway");
}

void DailyButterfly::Face(Vector2 target) {
    const Vector2 way = target - GetNode().Position();
    // From the target itself there is no direction to take an angle from, so the head is set
    // upright.
    if (way == Vector2(0)) return GetNode().SetRotation(0);
    // atan2 measures from the right, while the picture points up. A target straight to the right
    // gives 0 - 90 = -90, a quarter turn clockwise.
    GetNode().SetRotation(glm::degrees(std::atan2(way.y, way.x)) - 90);
}

void DailyButterfly::FlyLetterCellAni(const Perch& Letter, Vector2 StartPosition,
                                      Callback<void(DailyButterfly&, IntVector2)> Callback) {
    sequence.Kill();
    RefreshState(FlyState::Fly);
    // Set at take-off, so EqualsVector2 and Index answer with the target cell during the whole
    // flight.
    V2Index = Letter.V2Index;
    GetNode().SetLocalScale(Letter.mul);
    GetNode().SetPosition(StartPosition);
    Face(Letter.position);

    // Four units at speed 2 take 4 / 2 * 0.5 = 1 second. The turn back to upright starts at 0.1
    // and lasts 0.9, ending with the move; for flights under 0.1 seconds its length is held at 0.
    const float time = glm::distance(StartPosition, Letter.position) / FlySpeed * 0.5f;
    // Copied for the callback, since Letter is a reference and may be gone when the flight ends.
    const IntVector2 index = Letter.V2Index;
    sequence = Sequence(this)
                   .Append(MoveTo(GetNode(), Space::World, Letter.position, time))
                   .Insert(0.1f, TurnTo(GetNode(), 0, std::max(time - 0.1f, 0.0f)))
                   .AppendCallback({this, [this, Callback = std::move(Callback), index] {
                                        RefreshState(FlyState::Stop);
                                        Callback(*this, index);
                                    }});
}

void DailyButterfly::ChangeLetterCellAni(const Perch& Letter) {
    sequence.Kill();
    V2Index = Letter.V2Index;
    GetNode().SetPosition(Letter.position);
    GetNode().SetLocalScale(Letter.mul);
    // A flight cut short may have left the head tilted.
    GetNode().SetRotation(0);
    RefreshState(FlyState::Stop);
}

void DailyButterfly::FlyStarSliderAni(Vector2 EndPos, Callback<void(DailyButterfly&)> Callback) {
    sequence.Kill();
    RefreshState(FlyState::Leave);
    Face(EndPos);
    sequence = Sequence(this)
                   .Append(MoveTo(GetNode(), Space::World, EndPos, 1))
                   .AppendCallback({this, [this, Callback = std::move(Callback)] {
                                        // The callback receives a reference to this butterfly, so
                                        // it has to run before the node is destroyed.
                                        Callback(*this);
                                        GetNode().Destroy();
                                    }});
}

}  // namespace lumi
