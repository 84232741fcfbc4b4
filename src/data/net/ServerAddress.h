#pragma once

#include <string>

namespace lumi {

/// Settles which server the run talks to: the one that the settings name, or else one started here on a free loopback
/// port, which keeps its data in the player's folder. Throws one clear line for an address that is not safe.
void ChooseServer();

/// What the endpoints' names are appended to. Empty when the run has no server.
const std::string& ServerUrl();
/// The same without its path, "https://host:port".
std::string ServerOrigin();

/// A request holds what logs the player in, so it must be encrypted unless it stays on this machine.
bool IsSafeServerUrl(const std::string& url);

}  // namespace lumi
