/*
 * Plays random player input and service trouble into a running game test. Each call of `Act` rolls
 * once for the kind of move, and the moves draw their places, lengths and waits from the same
 * generator, so adding or reordering a draw changes the whole run that a seed gives. Upset
 * services and a moved clock carry over from one move to the next; `Calm` mends the services and
 * the connection.
 */
#include "support/Monkey.h"

#include "engine/input/Input.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Device.h"
#include "engine/ui/Screen.h"
#include "sdk/local/LocalAds.h"
#include "sdk/local/LocalAnalytics.h"
#include "sdk/local/LocalOfferwall.h"
#include "sdk/local/LocalRemoteConfig.h"
#include "sdk/local/LocalShare.h"
#include "sdk/local/LocalSocial.h"
#include "sdk/local/LocalStore.h"

namespace lumi {

// Keeps plain pointers and owns none of the services, so they have to outlive the monkey.
Monkey::Monkey(GameTest& test, std::uint32_t seed) : m_Test(test), m_Random(seed) {
    m_Services = {&Run::Get<LocalAds>(),         &Run::Get<LocalAdvertisingId>(),
                  &Run::Get<LocalOfferwall>(),   &Run::Get<LocalRemoteConfig>(),
                  &Run::Get<LocalShare>(),       &Run::Get<LocalStore>(),
                  &Run::Get<LocalSocial>(),      &Run::Get<LocalGameAnalytics>(),
                  &Run::Get<LocalAttribution>(), &Run::Get<LocalEngineAnalytics>()};
}

void Monkey::Act() {
    // The bounds below add up: 45 in 100 are taps, 20 drags, 10 back keys, 3 pauses, 3 clock
    // jumps, 5 service upsets, and the last 14 just wait. A roll of 77 pauses.
    const int roll = Below(100);
    if (roll < 45) return Tap();
    if (roll < 65) return Drag();
    if (roll < 75) {
        m_Test.Script().Back();
        return m_Test.Wait(Between(0, 0.5f));
    }
    if (roll < 78) return Pause();
    if (roll < 81) return JumpClock();
    if (roll < 86) return UpsetServices();
    m_Test.Wait(Between(0, 2));
}

// Leaves the clock where the jumps took it, and does not lift a finger that `Drag` left down.
void Monkey::Calm() {
    for (LocalService* service : m_Services) {
        service->fails = false;
        service->latency = 0.05f;
        service->Resume();
    }
    ThisDevice().reachable = true;
    m_Test.Script().Resume();
}

Vector2 Monkey::AnyPlace() {
    const Vector2 size = Screen::WindowSize();
    // Most taps land on something that takes them, the rest anywhere, the edges and beyond included.
    if (Below(4) > 0) {
        std::vector<Ref<Node>> targets = ActiveNodes();
        std::erase_if(targets, [](const Ref<Node>& node) { return !IsShown(*node) || !IsTouchable(*node); });
        if (!targets.empty()) return GameTest::CenterOf(targets[Below(static_cast<int>(targets.size()))]);
    }
    // Also reached when nothing on the screen can be touched. Braces evaluate from left to right,
    // so x is drawn before y.
    return {Between(-20, size.x + 20), Between(-20, size.y + 20)};
}

void Monkey::Tap() {
    const Vector2 place = AnyPlace();
    m_Test.Script().Down(place);
    // A double tap now and then, as an impatient player makes.
    if (Below(5) == 0) {
        m_Test.Script().Up();
        m_Test.Script().Down(place);
    }
    m_Test.Script().Up();
    m_Test.Wait(Between(0, 1));
}

void Monkey::Drag() {
    Vector2 place = AnyPlace();
    m_Test.Script().Down(place);
    // From 1 to 12 moves; the count is drawn once.
    for (int moves = 1 + Below(12); moves > 0; --moves) {
        // Half the moves jump to a new place, the others step up to 200 along each axis and may
        // leave the window.
        place = Below(2) ? AnyPlace() : place + Vector2(Between(-200, 200), Between(-200, 200));
        m_Test.Script().Move(place);
    }
    // Now and then the finger is still down when something else happens.
    if (Below(6) == 0) return;
    m_Test.Script().Up();
    m_Test.Wait(Between(0, 1));
}

void Monkey::Pause() {
    m_Test.Script().Pause();
    m_Test.Wait(Between(0, 30));
    m_Test.Script().Resume();
    m_Test.Wait(Between(0, 1));
}

void Monkey::JumpClock() {
    Clock& clock = Run::Get<Clock>();
    const double hours[] = {-25, -1, 0.5, 1, 6, 23.9, 24, 24 * 7, 24 * 40};
    // Jumps start from the clock's present time, so they add up: 24 hours and then -25 leave it an
    // hour back.
    clock.SetUtc(clock.Utc().AddSeconds(hours[Below(std::size(hours))] * 3600));
    m_Test.Wait(Between(0, 1));
}

void Monkey::UpsetServices() {
    LocalService& service = *m_Services[Below(static_cast<int>(m_Services.size()))];
    switch (Below(5)) {
        case 0:
            service.fails = !service.fails;
            break;
        case 1:
            service.Stall();
            break;
        case 2:
            service.Resume();
            break;
        case 3:
            service.latency = Between(0, 8);
            break;
        default:
            // The service drawn above plays no part here, since the connection belongs to the
            // whole device.
            ThisDevice().reachable = !ThisDevice().reachable;
            break;
    }
}

}  // namespace lumi
