#include "server/Form.h"

#include <fmt/core.h>
#include <openssl/crypto.h>

#include <charconv>
#include <limits>

#include "engine/core/Md5.h"

namespace lumi::server {
namespace {

constexpr std::int64_t kEndOfYear9999 = 253'402'300'799;
constexpr double kHighestPrice = 1e6;

template <class Number>
Number ReadNumber(const char* name, const std::string& text, Number least, Number most) {
    Number number{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, number);
    if (result.ec == std::errc() && result.ptr == end && number >= least && number <= most) return number;
    throw Refusal(fmt::format("{} is not a number from {} to {}", name, least, most));
}

}  // namespace

void Form::CheckSignature(std::initializer_list<const char*> signedFields, std::string_view salt) const {
    std::string message;
    for (const char* name : signedFields) message += Text(name, std::string::npos);
    message += Text("time");
    message += salt;

    const std::string expected = Md5(message);
    const std::string& given = Text("sign");
    if (given.size() != expected.size() || CRYPTO_memcmp(given.data(), expected.data(), expected.size()) != 0) {
        throw Refusal("the signature is wrong");
    }
}

const std::string& Form::Text(const char* name, std::size_t longest) const {
    const auto field = m_Fields.find(name);
    if (field == m_Fields.end()) throw Refusal(fmt::format("{} is missing", name));
    if (field->second.size() > longest) throw Refusal(fmt::format("{} is too long", name));
    return field->second;
}

std::string Form::OptionalText(const char* name, std::size_t longest) const {
    return Has(name) ? Text(name, longest) : std::string();
}

int Form::Number(const char* name, int least) const {
    return ReadNumber(name, Text(name), least, std::numeric_limits<int>::max());
}

double Form::Price(const char* name) const {
    return ReadNumber(name, Text(name), 0.0, kHighestPrice);
}

std::int64_t Form::Time() const {
    return ReadNumber<std::int64_t>("time", Text("time"), 0, kEndOfYear9999);
}

}  // namespace lumi::server
