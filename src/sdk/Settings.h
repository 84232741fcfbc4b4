#pragma once

#include <map>
#include <string>

namespace lumi {

/// What the optional settings file can change; the run holds one (`Run::Get<Settings>()`). With these defaults nothing
/// leaves the machine. app/SettingsReader.cpp names the key of each field.
struct Settings {
    /// The whole base address of the game's server. When empty, the game starts one of its own on loopback.
    std::string serverUrl;
    /// Goes into the signature of every request.
    std::string salt = "lantern";
    /// False plays as if there were no network.
    bool online = true;

    /// Whether the ad service has ads to give.
    bool adsFill = true;
    /// Whether the player is where consent must be asked.
    bool consentRegion = false;
    /// Remote values by key; numbers and truth values as their JSON text.
    std::map<std::string, std::string> remoteConfig;

    /// What the attribution service says of this installation, and the link that led to it.
    std::string attribution = R"({"attribution": false})";
    std::string deepLink;

    /// Such as "https://ads.example". When empty, the game's server stands in.
    std::string consentHost;
    std::string pictureHost;

    // The game's accounts with the outside services. Keys are never logged.
    std::string adsKey;
    std::string interstitialUnitId = "0000000000000001";
    std::string rewardedUnitId = "0000000000000002";
    std::string bannerUnitId = "0000000000000003";
    std::string mrecUnitId = "0000000000000004";
    std::string analyticsKey;
    std::string offerwallKey;
    std::string socialAppId;

    std::string supportEmail = "support@lumivane.example";
    /// The store's page of details, to which the game's identifier is added as "?id=".
    std::string storeUrl = "https://store.lumivane.example/details";
    std::string privacyUrl = "https://lumivane.example/privacy";
    std::string termsUrl = "https://lumivane.example/terms";
};

}  // namespace lumi
