#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "sdk/Report.h"

namespace lumi {

/// Learns from the attribution service which network, campaign and creative brought this installation, stores them
/// under the keys that `SessionManager` names, and reports them to analytics. It comes with the loading scene.
class KochavaAttributionHandler : public Component {
public:
    /// What the service calls once the attribution is known; it may come again, and overwrites what came before.
    void OnAttribution();

    /// The prefix of a campaign name by the network that the attribution text names, or empty.
    static std::string NetworkPrefix(const std::string& text);
    /// The first network label that the text contains, or empty.
    static std::string NetworkLabel(const std::string& text);

protected:
    void Start() override;
};

}  // namespace lumi
