#pragma once

#include <cstdint>
#include <initializer_list>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

namespace lumi::server {

/// Thrown for a request that the server will not serve. Its text goes back to the sender.
struct Refusal : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The fields of a posted form. Every reader checks its field and throws a `Refusal` that names it.
class Form {
public:
    using Fields = std::multimap<std::string, std::string>;

    static constexpr std::size_t kShortText = 256;
    /// In characters: a rank list shows no more of a name.
    static constexpr std::size_t kLongestName = 24;
    /// In bytes.
    static constexpr std::size_t kLongestPicture = 512;

    explicit Form(Fields fields) : m_Fields(std::move(fields)) {}

    /// The field "sign" must be the MD5 of the named fields, the time and the salt; the time must be a `Time()`.
    void CheckSignature(std::initializer_list<const char*> signedFields, std::string_view salt) const;

    bool Has(const char* name) const { return m_Fields.contains(name); }
    const std::string& Text(const char* name, std::size_t longest = kShortText) const;
    /// Empty for a field that was left out.
    std::string OptionalText(const char* name, std::size_t longest = kShortText) const;
    /// A player's name as it is kept: see `KeptName`.
    std::string Name(const char* name) const;
    /// The address of a picture, or the name of a built-in one: see `IsPictureAddress`.
    const std::string& Picture(const char* name) const;
    int Number(const char* name, int least = 0) const;
    double Price(const char* name) const;
    /// When the request was sent, in Unix seconds.
    std::int64_t Time() const;

private:
    Fields m_Fields;
};

/// A name on one line, without control characters or bytes that are not UTF-8, and at most `Form::kLongestName`
/// characters long, so that no rank list grows past what a game reads, whatever the players send.
std::string KeptName(std::string_view text);

/// At most `Form::kLongestPicture` bytes, each a character that an address may hold, none of which JSON escapes.
bool IsPictureAddress(std::string_view text);

}  // namespace lumi::server
