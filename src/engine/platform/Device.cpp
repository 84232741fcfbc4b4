/*
 * Fills a `Device` from what the system reports, then opens links and copies text through it.
 * `Detect` sets `isReal`, and that flag decides whether the later calls reach SDL: without it they
 * only record the request in `openedUrls` or `clipboard`, or answer with a fixed screen mode.
 */
#include "engine/platform/Device.h"

#include <SDL.h>
#include <sys/utsname.h>

#include <langinfo.h>
#include <clocale>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/core/Run.h"

namespace lumi {
namespace {

std::string MachineId() {
    std::string id;
    std::getline(std::ifstream("/etc/machine-id"), id);
    return id;
}

void DetectLocale(Device& device) {
    // Cleared first, so that the default "US" never passes for a detected country.
    device.country.clear();
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        if (locales->language && locales->country) device.country = locales->country;
        SDL_free(locales);
    }
    if (const locale_t locale = newlocale(LC_ADDRESS_MASK | LC_IDENTIFICATION_MASK, "", nullptr)) {
        const std::string language = nl_langinfo_l(_NL_IDENTIFICATION_LANGUAGE, locale);
        if (!language.empty()) device.language = language;
        freelocale(locale);
    }
}

}  // namespace

Device Device::Detect() {
    Device device;
    device.isReal = true;
    // If `uname` fails, these three fields keep their defaults.
    if (utsname system{}; uname(&system) == 0) {
        device.name = system.nodename;
        device.model = system.machine;
        device.operatingSystem = fmt::format("{} {}", system.sysname, system.release);
    }
    // Padded to 16 hexadecimal digits: a hash of 255 would give 00000000000000ff.
    device.uniqueId = fmt::format("{:016x}", std::hash<std::string>()(device.name + MachineId()));
    DetectLocale(device);
    return device;
}

std::string Device::ScreenResolution() const {
    SDL_DisplayMode mode{.w = 1080, .h = 1920, .refresh_rate = 60};
    if (isReal) SDL_GetCurrentDisplayMode(0, &mode);
    return fmt::format("{} x {} @ {}Hz", mode.w, mode.h, mode.refresh_rate);
}

void Device::OpenUrl(const std::string& url) {
    if (!url.starts_with("https://") && !url.starts_with("http://") && !url.starts_with("mailto:")) {
        LogWarning("Not a web or mail link: {}", url);
        return;
    }
    // Noted before the `isReal` test, so a link is recorded even when the desktop fails to open
    // it; a refused one is not.
    openedUrls.push_back(url);
    if (isReal && SDL_OpenURL(url.c_str()) != 0) LogWarning("Cannot open a link: {}", SDL_GetError());
}

void Device::SetClipboard(const std::string& text) {
    clipboard = text;
    if (isReal && SDL_SetClipboardText(text.c_str()) != 0) LogWarning("Cannot copy: {}", SDL_GetError());
}

Device& ThisDevice() {
    return Run::Get<Device>();
}

}  // namespace lumi
