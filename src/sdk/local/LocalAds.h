#pragma once

#include <map>

#include "engine/scene/Node.h"
#include "sdk/AdsSdk.h"
#include "sdk/AdvertisingIdSdk.h"
#include "sdk/local/LocalService.h"

namespace lumi {

/// Ads of the game's own making: a three-second card that rewards when watched to its end, an interstitial that closes
/// at a tap, and a banner strip. While it `fails`, nothing loads and what is loaded does not display.
class LocalAds : public AdsSdk, public LocalService {
public:
    static constexpr float kVideoSeconds = 3;

    /// What each full-screen ad earns, in dollars.
    double revenue = 0.004;

    std::string Name() const override { return "StandInAds"; }
    void Configure(const Options&) override {}
    void SetHasUserConsent(bool consents) override { m_HasUserConsent = consents; }
    void SetUserId(const std::string& userId) override { m_UserId = userId; }
    void Initialize(Action onInitialized) override;
    bool IsInitialized() const override { return m_Initialized; }
    void Listen(const Unit& unit, AdListener listener) override { m_Slots[unit.format].listener = listener; }

    void Load(const Unit& unit) override;
    bool IsReady(const Unit& unit) const override;
    void Show(const Unit& unit, const std::string& placement) override;

    void CreateView(const Unit& unit, Vector2 anchor, Color background) override;
    void SetViewShown(const Unit& unit, bool shown) override;
    void DestroyView(const Unit& unit) override;

    bool HasUserConsent() const { return m_HasUserConsent; }
    const std::string& UserId() const { return m_UserId; }
    int LoadRequests(AdFormat format) { return m_Slots[format].loadRequests; }

private:
    struct Slot {
        AdListener listener;
        bool loaded = false;
        /// Of a view: whether the game wants it on the screen.
        bool shown = false;
        int loadRequests = 0;
        Ref<Node> view;
    };

    void Display(AdFormat format, const AdInfo& ad);

    std::map<AdFormat, Slot> m_Slots;
    bool m_Initialized = false;
    bool m_HasUserConsent = false;
    std::string m_UserId;
};

/// A desktop has no identifier for advertising, and says so.
class LocalAdvertisingId : public AdvertisingIdSdk, public LocalService {
public:
    void Request(Callback<void(const Identifier&)> onAnswer) override;
};

}  // namespace lumi
