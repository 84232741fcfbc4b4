#pragma once

#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Color.h"
#include "engine/core/Enum.h"
#include "engine/core/Math.h"

namespace lumi {

LUMI_NAMED_ENUM(AdFormat, Interstitial, RewardedVideo, Banner, MediumRectangle);

struct AdInfo {
    std::string unitId;
    std::string networkName;
    std::string placement;
    /// In US dollars.
    double revenue = 0;
};

struct AdError {
    int code = 0;
    std::string message;
};

/// What the service tells of one ad unit.
struct AdListener {
    Callback<void(const AdInfo&)> loaded;
    Callback<void(const AdError&)> loadFailed;
    Callback<void(const AdInfo&, const AdError&)> displayFailed;
    Callback<void(const AdInfo&)> displayed;
    Callback<void(const AdInfo&)> clicked;
    Callback<void(const AdInfo&)> hidden;
    Callback<void(const AdInfo&)> rewardReceived;
    Callback<void(const AdInfo&)> revenuePaid;
};

/// The ad-mediation service. Full-screen ads are loaded and then shown once; banners and rectangles stay.
class AdsSdk {
public:
    struct Options {
        std::string key;
        bool verboseLogging = false;
        bool handlesExceptions = false;
    };

    struct Unit {
        AdFormat format;
        std::string id;
    };

    virtual ~AdsSdk() = default;

    virtual std::string Name() const = 0;
    virtual void Configure(const Options& options) = 0;
    virtual void SetHasUserConsent(bool consents) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void Initialize(Action onInitialized) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void Listen(const Unit& unit, AdListener listener) = 0;

    virtual void Load(const Unit& unit) = 0;
    virtual bool IsReady(const Unit& unit) const = 0;
    virtual void Show(const Unit& unit, const std::string& placement) = 0;

    /// The view starts hidden; `anchor` is a share of the screen.
    virtual void CreateView(const Unit& unit, Vector2 anchor, Color background) = 0;
    virtual void SetViewShown(const Unit& unit, bool shown) = 0;
    virtual void DestroyView(const Unit& unit) = 0;

    /// Every ad that earned something, for other services to subscribe to.
    Signal<const AdInfo&> onImpression;
};

}  // namespace lumi
