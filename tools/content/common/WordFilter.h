#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace lumi::content {

/// A hand-written list of words to keep out. Its entries are separated by blanks and take four forms:
/// `word` (it and its plural in -s), `word.` (it alone), `stem*` (whatever starts so), `*stem*` (whatever holds it).
/// An entry `!word` lets one word through that a stem would catch. Files are lower case, queries upper case.
class WordFilter {
public:
    explicit WordFilter(const std::filesystem::path& path);

    bool Matches(std::string_view word) const;

    /// Whether any entry stands anywhere in a run of letters, such as a row of a grid.
    bool OccursIn(std::string_view letters) const;

private:
    using Words = std::set<std::string, std::less<>>;

    Words m_Words;
    Words m_Starts;
    Words m_Exceptions;
    std::vector<std::string> m_Parts;
};

}  // namespace lumi::content
