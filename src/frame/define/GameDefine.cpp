/*
 * Supplies the values of `GameDefine` that are looked up at each call: folders through
 * `Resources`, and the addresses and the salt from the run's `Settings`.
 */
#include "frame/define/GameDefine.h"

#include "engine/core/Resources.h"
#include "engine/core/Run.h"
#include "sdk/Settings.h"

namespace lumi::GameDefine {

std::string_view Version() {
    return LUMIVANE_VERSION;
}

std::filesystem::path StreamingAssetsPath() {
    return Resources::GameFile("");
}

std::filesystem::path PersistentDataPath() {
    return Resources::PlayerFile("");
}

std::filesystem::path DatabasePath() {
    return Resources::PlayerFile("Database/");
}

std::filesystem::path TexturePath() {
    return Resources::PlayerFile("Texture/");
}

// Only forms the path; it neither takes a picture nor checks that the file exists.
std::filesystem::path AskScreenShot() {
    return TexturePath() / "Screenshot.jpg";
}

// Refers to the text inside `Settings`, so the reference must not outlive that object; the same
// holds for the two functions below.
const std::string& PrivacyUrl() {
    return Run::Get<Settings>().privacyUrl;
}

const std::string& TermsUrl() {
    return Run::Get<Settings>().termsUrl;
}

const std::string& Salt() {
    return Run::Get<Settings>().salt;
}

}  // namespace lumi::GameDefine
