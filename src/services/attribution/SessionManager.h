#pragma once

#include <string>

#include "engine/platform/DateTime.h"
#include "engine/scene/Component.h"

namespace lumi {

/// Reports sessions of more than half an hour, and names the preferences that hold where the installation came from.
/// It comes with the loading scene and stays.
class SessionManager : public Component, public Published<SessionManager> {
public:
    static constexpr char SessionCountry[] = "SessionCountry";
    static constexpr char SessionInstallTime[] = "SessionInstallTime";
    static constexpr char SessionAdId[] = "SessionAdId";
    static constexpr char SessionPlatform[] = "SessionPlatform";
    static constexpr char SessionPackage[] = "SessionPackage";
    static constexpr char SessionInstallSite[] = "SessionInstallSite";
    static constexpr char SessionInstallNetwork[] = "SessionInstallNetwork";
    static constexpr char SessionKoCompaign[] = "SessionKoCompaign";
    static constexpr char SessionCampaignIdOrAdId[] = "SessionCampaignIdOrAdId";
    static constexpr char SessionInstallCreative[] = "SessionInstallCreative";
    static constexpr char SessionNetworkCampaign[] = "SessionNetworkCampaign";
    static constexpr char LogInstall[] = "LogInstall";
    static constexpr char AttrCache[] = "AttrCache";
    static constexpr char AdVersion[] = "AdVersion";

    /// Set while a full-screen ad shows: the pause that it causes does not end the session.
    bool adShow = false;

    static std::string GetCountry();

private:
    void Awake() override;
    void OnApplicationPause(bool paused) override;

    /// When the game last came to the foreground, in UTC.
    DateTime PaseTime;
};

}  // namespace lumi
