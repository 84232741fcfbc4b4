#pragma once

#include <string>
#include <vector>

namespace lumi {

/// The machine under the game. As constructed it is an imaginary one that touches nothing outside the process, for
/// tests and scripted play.
struct Device {
    std::string name = "desktop";
    std::string model = "x86_64";
    std::string operatingSystem = "Linux";
    /// By its English name.
    std::string language = "English";
    /// Two capital letters, or empty when unknown.
    std::string country = "US";
    /// Stays the same on one machine, and means nothing to any other program.
    std::string uniqueId = "0000000000000000";
    bool reachable = true;
    /// The frame loop ends once this is set.
    bool quitRequested = false;

    /// Only a real device starts a browser and writes the desktop's clipboard.
    bool isReal = false;
    std::vector<std::string> openedUrls;
    std::string clipboard;

    /// The real machine.
    static Device Detect();

    /// "1920 x 1080 @ 60Hz".
    std::string ScreenResolution() const;
    /// Hands an http, https or mailto link to the desktop, with no shell between. Any other link is refused.
    void OpenUrl(const std::string& url);
    void SetClipboard(const std::string& text);
};

/// The run's device.
Device& ThisDevice();

}  // namespace lumi
