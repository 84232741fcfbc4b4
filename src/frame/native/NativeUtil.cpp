/*
 * Turns menu actions into calls on the device or the share SDK. The texts and links are put
 * together on each call from the settings and `GameDefine`, and nothing is kept here between
 * calls.
 */
#include "frame/native/NativeUtil.h"

#include <fmt/core.h>

#include "engine/core/Run.h"
#include "engine/core/Strings.h"
#include "engine/platform/Device.h"
#include "frame/define/GameDefine.h"
#include "sdk/Settings.h"
#include "sdk/ShareSdk.h"
#include "services/attribution/SessionManager.h"

namespace lumi::InternationalizationDefine {

std::string PlayStore() {
    // Expects a store address without a query of its own, since the question mark is added here.
    return fmt::format("{}?id={}", Run::Get<Settings>().storeUrl, GameDefine::Identifier);
}

std::string ShareApp() {
    return fmt::format("{} is so amazing! Try it: {}", GameDefine::ProductName, PlayStore());
}

}  // namespace lumi::InternationalizationDefine

namespace lumi::NativeUtil {
namespace {

// The line breaks at the start leave room above the report for the player's own words.
std::string DeviceReport() {
    const Device& device = ThisDevice();
    return fmt::format(
        "\n\n----------------------\nVersion: {}\nCountry: {}\nLanguage: {}\nDevice: {}\nOS: {}\nScreen: {}\n",
        GameDefine::Version(), SessionManager::GetCountry(), device.language, device.name, device.operatingSystem,
        device.ScreenResolution());
}

}  // namespace

void SendEmail() {
    // Each field is escaped on its own, so that nothing inside one can begin another.
    const std::string subject = UrlEscape(fmt::format("[USERFEED] {}", GameDefine::ProductName));
    const std::string body = UrlEscape(DeviceReport());
    // The address goes in as the settings hold it; only the subject and body are escaped.
    ThisDevice().OpenUrl(fmt::format("mailto:{}?subject={}&body={}", Run::Get<Settings>().supportEmail, subject, body));
}

void GotoStore() {
    ThisDevice().OpenUrl(InternationalizationDefine::PlayStore());
}

void ShareApp() {
    // The namespace must be spelled out: a bare `ShareApp` here would name this function, which
    // returns no text.
    Run::Get<ShareSdk>().Share("Share", InternationalizationDefine::ShareApp());
}

void ShareScreenShot() {
    Run::Get<ShareSdk>().Share("Share", GameDefine::AskScreenShot());
}

void PrivacyPolicy() {
    ThisDevice().OpenUrl(GameDefine::PrivacyUrl());
}

void TermsOfUse() {
    ThisDevice().OpenUrl(GameDefine::TermsUrl());
}

void ApplicationExit() {
    // Only raises a flag, so the caller carries on after this returns.
    ThisDevice().quitRequested = true;
}

}  // namespace lumi::NativeUtil
