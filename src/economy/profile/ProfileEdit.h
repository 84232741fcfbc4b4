#pragma once

#include <string>
#include <string_view>

namespace lumi {

/// What the player has chosen in the profile editor, and what it changes.
struct ProfileEdit {
    /// The name under which the social picture is chosen; no built-in head is ever called that.
    static constexpr std::string_view kSocialHead = "Facebook";
    static constexpr int kNameLimit = 15;

    enum class Outcome {
        /// No name or no head: nothing may be stored.
        Incomplete,
        Unchanged,
        Changed,
    };

    std::string name;
    /// A built-in head's name, or `kSocialHead`.
    std::string headName;

    /// Against the stored name, head and choice of the social picture.
    Outcome Judge(std::string_view storedName, std::string_view storedHead, bool usesSocialPicture) const;
    /// The name as it is stored: without white space at its ends.
    std::string CleanName() const;
    bool UsesSocialPicture() const { return headName == kSocialHead; }
};

}  // namespace lumi
