/*
 * Copies the text at once, then confirms it on a sheet after the usual latency.
 */
#include "sdk/local/LocalShare.h"

#include "engine/platform/Device.h"
#include "sdk/local/Sheet.h"

namespace lumi {

void LocalShare::Share(const std::string& title, const std::string& text) {
    // A failing share is silent: the clipboard stays as it was and no sheet opens.
    if (fails) return;
    ThisDevice().SetClipboard(text);
    Answer([=] {
        Sheet::Open({.name = "StandInShare",
                     .title = title,
                     .icon = "gift",
                     .heading = "Copied to the clipboard",
                     .body = text,
                     .acceptLabel = "OK",
                     .dismissedByAnyTap = true});
    });
}

}  // namespace lumi
