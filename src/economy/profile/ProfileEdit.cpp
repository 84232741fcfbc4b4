/*
 * Decides whether an edit of name and head is complete and whether it differs from what is stored.
 */
#include "economy/profile/ProfileEdit.h"

#include "engine/core/Strings.h"

namespace lumi {

std::string ProfileEdit::CleanName() const {
    return std::string(Trim(name));
}

ProfileEdit::Outcome ProfileEdit::Judge(std::string_view storedName, std::string_view storedHead,
                                        bool usesSocialPicture) const {
    // A name of spaces alone is cleaned to nothing and counts as missing.
    if (headName.empty() || CleanName().empty()) return Outcome::Incomplete;
    // Leaving the social picture is a change even when the head picked is the stored one, which a
    // comparison of names would miss.
    const bool changed =
        CleanName() != storedName || headName != storedHead || (usesSocialPicture && !UsesSocialPicture());
    return changed ? Outcome::Changed : Outcome::Unchanged;
}

}  // namespace lumi
