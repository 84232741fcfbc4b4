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

    std::string supportEmail = "support@lumivane.example";
    /// The store's page of details, to which the game's identifier is added as "?id=".
    std::string storeUrl = "https://store.lumivane.example/details";
    std::string privacyUrl = "https://lumivane.example/privacy";
    std::string termsUrl = "https://lumivane.example/terms";
};

}  // namespace lumi
