#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// Declares an `enum class` numbered from 0 whose member names are stored or sent as text: see `NameOf` and
/// `ParseEnum`. For use at namespace scope; the members take no `= value`.
#define LUMI_NAMED_ENUM(Type, ...)                                        \
    enum class Type { __VA_ARGS__ };                                      \
    inline std::span<const std::string> MemberNames(Type) {               \
        static const auto names = ::lumi::SplitMemberNames(#__VA_ARGS__); \
        return names;                                                     \
    }                                                                     \
    static_assert(true)

namespace lumi {

std::vector<std::string> SplitMemberNames(std::string_view list);

template <class Enum>
concept NamedEnum = requires(Enum member) {
    MemberNames(member);
};

/// The member's name, or the number of a value that is no member.
template <NamedEnum Enum>
std::string NameOf(Enum member) {
    const auto names = MemberNames(member);
    const auto index = static_cast<std::size_t>(member);
    return index < names.size() ? names[index] : std::to_string(static_cast<int>(member));
}

/// The member of exactly that name.
template <NamedEnum Enum>
std::optional<Enum> ParseEnum(std::string_view name) {
    const auto names = MemberNames(Enum{});
    for (std::size_t index = 0; index < names.size(); ++index) {
        if (names[index] == name) return static_cast<Enum>(index);
    }
    return std::nullopt;
}

}  // namespace lumi
