/*
 * Declares the calls by which `AdsWrapper` drives an ad service; the wrapper adds the driver to
 * its own node, runs `Init` at once and forwards the rest.
 */
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace lumi {

/// The driver of an ad service, behind `AdsWrapper`. An implementation publishes itself when it is created.
class AdsImpl : public Component, public Published<AdsImpl> {
public:
    virtual void Init() = 0;
    // Optional: a driver that has no use for the id inherits this empty body.
    virtual void SetUserID(int /*uid*/) {}
    virtual void OnConsentUpdate(bool status) = 0;
    virtual void RequestRewardedVideo() = 0;
    virtual bool IsRewardedAvailable() const = 0;
    // The wrapper calls this only right after `IsRewardedAvailable` gave true.
    virtual void ShowRewardedVideo(const std::string& placement, Callback<void(bool)> rewardCallback,
                                   Action closeCallback) = 0;
    virtual void RequestInterstitial() = 0;
    virtual bool IsInterstitialReady() const = 0;
    virtual bool ShowInterstitial(const std::string& placement, Action closeHandler) = 0;
    virtual void ShowBanner(bool show) = 0;
    virtual void RemoveBanner() = 0;
    virtual void ShowMRec(bool show) = 0;
    virtual void RemoveMRec() = 0;
    virtual bool IsMRecReady() const = 0;
    virtual void ReporttCPA(double value) = 0;
};

}  // namespace lumi
