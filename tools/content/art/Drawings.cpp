#include "art/Drawings.h"

#include "common/Files.h"

#include <algorithm>
#include <regex>

namespace lumi::content {
namespace {

constexpr int kDeepestUse = 8;
constexpr const char* kSharedPaints = "parts/paints.svg";

const std::regex kRootTag("<svg[^>]*>");
const std::regex kUseTag("<use([^>]*)/>");
const std::regex kVariable(R"(\$(\w+))");
const std::regex kAttribute(R"re((\w+)="([^"]*)")re");

/// `text` with every match of `pattern` exchanged for what `replace` makes of it.
std::string ReplaceEach(const std::string& text, const std::regex& pattern,
                        const std::function<std::string(const std::smatch&)>& replace) {
    std::string result;
    auto rest = text.begin();
    for (std::smatch match; std::regex_search(rest, text.end(), match, pattern); rest = match[0].second) {
        result.append(rest, match[0].first).append(replace(match));
    }
    return result.append(rest, text.end());
}

Drawings::Variables AttributesOf(const std::string& tag) {
    Drawings::Variables attributes;
    for (std::sregex_iterator it(tag.begin(), tag.end(), kAttribute), end; it != end; ++it) {
        attributes[(*it)[1]] = (*it)[2];
    }
    return attributes;
}

std::string RootTagOf(const std::string& text, const std::filesystem::path& file) {
    std::smatch root;
    if (!std::regex_search(text, root, kRootTag) || text.find("</svg>") == std::string::npos) {
        Fail("{}:1: no <svg> element", file.string());
    }
    return root.str();
}

}  // namespace

std::string Drawings::Content(const std::filesystem::path& file, const Variables& variables) const {
    return Expand(file, variables, 0);
}

std::string Drawings::Expand(const std::filesystem::path& file, const Variables& variables, int depth) const {
    const std::filesystem::path path = m_Folder / file;
    const std::string source = ReadFile(path);
    const auto placeOf = [&](const std::string& text, const std::smatch& match) {
        return fmt::format("{}:{}", path.string(), 1 + std::count(text.begin(), match[0].first, '\n'));
    };

    const std::string filled = ReplaceEach(source, kVariable, [&](const std::smatch& match) {
        const auto value = variables.find(match[1]);
        if (value == variables.end()) Fail("{}: {} has no value", placeOf(source, match), match.str());
        return value->second;
    });
    const std::string whole = ReplaceEach(filled, kUseTag, [&](const std::smatch& match) {
        Variables inner = AttributesOf(match[1]);
        const std::string used = inner["href"];
        const std::string transform = inner["transform"];
        if (!is_regular_file(m_Folder / used)) Fail("{}: no drawing \"{}\"", placeOf(filled, match), used);
        if (depth == kDeepestUse) Fail("{}: \"{}\" uses itself", placeOf(filled, match), used);
        inner.insert(variables.begin(), variables.end());
        return fmt::format(R"(<g transform="{}">{}</g>)", transform, Expand(used, inner, depth + 1));
    });

    const std::string root = RootTagOf(whole, path);
    const std::size_t start = whole.find(root) + root.size();
    return whole.substr(start, whole.rfind("</svg>") - start);
}

Picture Drawings::Render(const std::filesystem::path& file) const {
    const std::filesystem::path path = m_Folder / file;
    return Picture::FromSvg(RootTagOf(ReadFile(path), path) + Content(kSharedPaints, {}) + Content(file, {}) +
                            "</svg>");
}

}  // namespace lumi::content
