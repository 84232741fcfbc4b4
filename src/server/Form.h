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
    static constexpr std::size_t kLongText = 1024;

    explicit Form(Fields fields) : m_Fields(std::move(fields)) {}

    /// The field "sign" must be the MD5 of the named fields, the time and the salt.
    void CheckSignature(std::initializer_list<const char*> signedFields, std::string_view salt) const;

    bool Has(const char* name) const { return m_Fields.contains(name); }
    const std::string& Text(const char* name, std::size_t longest = kShortText) const;
    /// Empty for a field that was left out.
    std::string OptionalText(const char* name, std::size_t longest = kShortText) const;
    int Number(const char* name, int least = 0) const;
    double Price(const char* name) const;
    /// When the request was sent, in Unix seconds.
    std::int64_t Time() const;

private:
    Fields m_Fields;
};

}  // namespace lumi::server
