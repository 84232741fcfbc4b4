#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/platform/Http.h"

namespace lumi {

/// A form for the game's server, which ends with the time and a signature.
class SignedForm {
public:
    SignedForm& Add(std::string name, std::string_view value);
    SignedForm& Add(std::string name, int value) { return Add(std::move(name), std::to_string(value)); }

    /// The signature is the MD5 of the named fields' values in the order named, the time and the salt.
    HttpForm SignedOver(std::initializer_list<std::string_view> names) const;

private:
    HttpForm m_Fields;
};

}  // namespace lumi
