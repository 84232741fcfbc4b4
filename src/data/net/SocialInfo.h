#pragma once

#include <map>
#include <string>

#include "engine/core/Run.h"

namespace lumi {

/// What the social login knows of the player, by keys such as "fb_id". Empty while nobody is logged in there.
inline std::map<std::string, std::string>& SocialInfo() {
    struct Table {
        std::map<std::string, std::string> values;
    };
    return Run::Get<Table>().values;
}

}  // namespace lumi
