/*
 * Hashes bytes with OpenSSL's MD5 and writes the digest as text.
 */
#include "engine/core/Md5.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <array>
#include <stdexcept>

namespace lumi {

std::string Md5(std::string_view source) {
    std::array<unsigned char, 16> digest{};
    if (!EVP_Digest(source.data(), source.size(), digest.data(), nullptr, EVP_md5(), nullptr)) {
        throw std::runtime_error("MD5 is not available");
    }
    // Two digits per byte keep leading zeros: 10 becomes "0a".
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace lumi
