#pragma once

#include <string>

/// The texts with which the game points at itself.
namespace lumi::InternationalizationDefine {

/// The link to the game's page in the store.
std::string PlayStore();
std::string ShareApp();

}  // namespace lumi::InternationalizationDefine

/// The actions that leave the game. None reports back.
namespace lumi::NativeUtil {

/// Opens a feedback mail that ends in a short report on the device.
void SendEmail();
void GotoStore();
void ShareApp();
void ShareScreenShot();
void PrivacyPolicy();
void TermsOfUse();
void ApplicationExit();

// No desktop vibrates.
inline constexpr bool VibratePop = true;
constexpr bool HasVibrator() {
    return false;
}
inline void Vibrate(int /*milliseconds*/) {}
inline void VibrateSeries(int /*milliseconds*/) {}

}  // namespace lumi::NativeUtil
