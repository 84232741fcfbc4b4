/*
 * Turns posted text into checked values, or a `Refusal` when a field does not pass. `Text` is the
 * gate: it finds the field and bounds its bytes, and the readers of names, pictures and numbers
 * narrow what it returns. Nothing is cached, so a repeated call checks again.
 */
#include "server/Form.h"

#include <fmt/core.h>
#include <openssl/crypto.h>
#include <utf8proc.h>

#include <algorithm>
#include <charconv>
#include <limits>

#include "engine/core/Md5.h"

namespace lumi::server {
namespace {

constexpr std::int64_t kEndOfYear9999 = 253'402'300'799;
constexpr double kHighestPrice = 1e6;
/// Besides letters and digits.
constexpr std::string_view kAddressMarks = "-._~:/?#[]@!$&'()*+,;=%";

template <class Number>
Number ReadNumber(const char* name, const std::string& text, Number least, Number most) {
    Number number{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, number);
    // The whole text must be used up, so "12x" and an empty field are refused. A double may parse
    // as NaN, which fails both comparisons and is refused too.
    if (result.ec == std::errc() && result.ptr == end && number >= least && number <= most) return number;
    throw Refusal(fmt::format("{} is not a number from {} to {}", name, least, most));
}

}  // namespace

void Form::CheckSignature(std::initializer_list<const char*> signedFields, std::string_view salt) const {
    std::string message;
    // With the default limit of 256 bytes a longer signed field would be refused here. The order
    // of the list is part of what is signed.
    for (const char* name : signedFields) message += Text(name, std::string::npos);
    // Signed as it was sent, and a number on every endpoint.
    Time();
    message += Text("time");
    message += salt;

    const std::string expected = Md5(message);
    const std::string& given = Text("sign");
    // The sizes are compared first because `CRYPTO_memcmp` reads the same count from both sides.
    // Its time does not depend on where they differ.
    if (given.size() != expected.size() || CRYPTO_memcmp(given.data(), expected.data(), expected.size()) != 0) {
        throw Refusal("the signature is wrong");
    }
}

// The reference points into `m_Fields`, so it must not outlive the form.
const std::string& Form::Text(const char* name, std::size_t longest) const {
    const auto field = m_Fields.find(name);
    if (field == m_Fields.end()) throw Refusal(fmt::format("{} is missing", name));
    if (field->second.size() > longest) throw Refusal(fmt::format("{} is too long", name));
    return field->second;
}

std::string Form::OptionalText(const char* name, std::size_t longest) const {
    return Has(name) ? Text(name, longest) : std::string();
}

std::string Form::Name(const char* name) const {
    // Text over 256 bytes is refused here, before `KeptName` could shorten it.
    return KeptName(Text(name));
}

const std::string& Form::Picture(const char* name) const {
    const std::string& picture = Text(name, kLongestPicture);
    if (!IsPictureAddress(picture)) throw Refusal(fmt::format("{} is not the address of a picture", name));
    return picture;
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

std::string KeptName(std::string_view text) {
    std::string kept;
    std::size_t characters = 0;
    while (!text.empty() && characters < Form::kLongestName) {
        utf8proc_int32_t code = 0;
        const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(text.data());
        const auto size = utf8proc_iterate(bytes, std::ssize(text), &code);
        // Only one byte is dropped, so that decoding resumes at the very next one: an "a", a byte
        // 0xFF and a "b" are kept as "ab".
        if (size <= 0) {
            text.remove_prefix(1);
            continue;
        }
        const auto category = utf8proc_category(code);
        // What is dropped here, control characters and line or paragraph separators, does not
        // count towards the limit.
        if (category != UTF8PROC_CATEGORY_CC && category != UTF8PROC_CATEGORY_ZL && category != UTF8PROC_CATEGORY_ZP) {
            kept += text.substr(0, size);
            ++characters;
        }
        text.remove_prefix(size);
    }
    return kept;
}

bool IsPictureAddress(std::string_view text) {
    return text.size() <= Form::kLongestPicture && std::ranges::all_of(text, [](char c) {
               return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                      kAddressMarks.find(c) != std::string_view::npos;
           });
}

}  // namespace lumi::server
