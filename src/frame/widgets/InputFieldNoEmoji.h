#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace lumi {

/// The text without dingbats, private or unassigned characters, those beyond the basic plane, and invalid bytes.
std::string WithoutEmoji(std::string_view text);

/// Keeps emoji out of the `InputField` of its node while the player types.
class InputFieldNoEmoji : public Component {
protected:
    void Start() override;
};

}  // namespace lumi
