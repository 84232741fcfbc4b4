/*
 * Plays an ad service with sheets and a banner strip, keeping one slot per ad format for its
 * listener, load state and view. Load fills the slot, Show empties it, and Display opens the sheet
 * and sends the listener its events, so a further Show needs another Load. A view follows two
 * flags instead, what the game wants shown and what has loaded, and is activated only when both
 * hold.
 */
#include "sdk/local/LocalAds.h"

#include "engine/scene/Scene.h"
#include "sdk/Settings.h"
#include "sdk/local/Sheet.h"

namespace lumi {
namespace {

constexpr char kNetworkName[] = "House";
const AdError kNoFill{1, "There is no ad to give"};
const AdError kNotDisplayed{2, "The ad could not be displayed"};

}  // namespace

void LocalAds::Initialize(Action onInitialized) {
    Answer([=, this] {
        m_Initialized = true;
        onInitialized();
    });
}

void LocalAds::Load(const Unit& unit) {
    ++m_Slots[unit.format].loadRequests;
    Answer([=, this] {
        Slot& slot = m_Slots[unit.format];
        slot.loaded = Reachable() && Run::Get<Settings>().adsFill;
        // A view that was on the screen goes dark here when its reload fails.
        if (slot.view) slot.view->SetActive(slot.shown && slot.loaded);
        slot.loaded ? slot.listener.loaded({unit.id, kNetworkName}) : slot.listener.loadFailed(kNoFill);
    });
}

bool LocalAds::IsReady(const Unit& unit) const {
    return m_Slots.contains(unit.format) && m_Slots.at(unit.format).loaded;
}

void LocalAds::Show(const Unit& unit, const std::string& placement) {
    // Taken before the answer, so IsReady is false at once and a second Show without a new Load
    // ends in displayFailed. The ad is used up even when `fails` stops it from displaying.
    const bool wasLoaded = std::exchange(m_Slots[unit.format].loaded, false);
    const AdInfo ad{unit.id, kNetworkName, placement, revenue};
    Answer([=, this] {
        wasLoaded && !fails ? Display(unit.format, ad) : m_Slots[unit.format].listener.displayFailed(ad, kNotDisplayed);
    });
}

void LocalAds::Display(AdFormat format, const AdInfo& ad) {
    const AdListener listener = m_Slots[format].listener;
    const Action hide{this, [=] { listener.hidden(ad); }};
    // The reward comes before `hidden`. Dismissing the video early runs `hide` alone, so the game
    // hears `hidden` without a reward.
    const auto reward = [=] {
        listener.rewardReceived(ad);
        hide();
    };
    if (format == AdFormat::RewardedVideo) {
        Sheet::Open({.name = "StandInVideo",
                     .title = "Video",
                     .icon = "video",
                     .heading = "Your reward is on its way",
                     .body = "Watch to the end to earn it.",
                     .onAccept = {this, reward},
                     .seconds = kVideoSeconds,
                     .onDismiss = hide});
    } else {
        Sheet::Open({.name = "StandInInterstitial",
                     .title = "Ad Break",
                     .icon = "star",
                     .heading = "Rest your eyes a moment",
                     .body = "Tap anywhere to play on.",
                     .onDismiss = hide,
                     .dismissedByAnyTap = true});
    }
    listener.displayed(ad);
    // Paid on display, not on completion: a video dismissed early has still earned its revenue.
    listener.revenuePaid(ad);
    onImpression(ad);
}

void LocalAds::CreateView(const Unit& unit, Vector2 anchor, Color background) {
    DestroyView(unit);
    Node& view = Instantiate([&](Node& root) { BuildBannerStrip(root, anchor, background); });
    view.KeepAcrossScenes();
    // Stays inactive until SetViewShown asks for it and an ad has loaded, in whichever order the
    // two happen.
    view.SetActive(false);
    m_Slots[unit.format].view = view;
    m_Slots[unit.format].shown = false;
    Load(unit);
}

void LocalAds::SetViewShown(const Unit& unit, bool shown) {
    Slot& slot = m_Slots[unit.format];
    slot.shown = shown;
    if (!slot.view) return;
    slot.view->SetActive(shown && slot.loaded);
    // As a real banner does, one that has nothing to show yet tries again when it is asked for.
    if (shown && !slot.loaded) Load(unit);
}

void LocalAds::DestroyView(const Unit& unit) {
    // The slot lets go of the view first, so a Load answered later finds none to activate.
    if (const Ref<Node> view = std::exchange(m_Slots[unit.format].view, nullptr)) view->Destroy();
}

void LocalAdvertisingId::Request(Callback<void(const Identifier&)> onAnswer) {
    Answer([=] { onAnswer({.error = "not supported on this platform"}); });
}

}  // namespace lumi
