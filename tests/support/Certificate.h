/*
 * Generates a fresh RSA key, wraps it in a certificate signed with that same key, and leaves both
 * as PEM files in a temporary folder. The OpenSSL objects it creates sit in smart pointers whose
 * deleter type carries the matching free function, so they are released when the constructor ends.
 */
#pragma once

#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>

#include <filesystem>
#include <memory>

#include "support/TempFolder.h"

namespace lumi {

template <auto Free>
struct Freer {
    template <class T>
    void operator()(T* pointer) const {
        Free(pointer);
    }
};

using KeyPointer = std::unique_ptr<EVP_PKEY, Freer<EVP_PKEY_free>>;
using CertificatePointer = std::unique_ptr<X509, Freer<X509_free>>;
using FilePointer = std::unique_ptr<BIO, Freer<BIO_free_all>>;
using ContextPointer = std::unique_ptr<SSL_CTX, Freer<SSL_CTX_free>>;
using SslPointer = std::unique_ptr<SSL, Freer<SSL_free>>;

/// A self-signed RSA certificate for 127.0.0.1 and its key, as PEM files: with RSA, a suite without ECDHE could be
/// agreed on.
struct Certificate {
    Certificate() {
        const KeyPointer key(EVP_RSA_gen(2048));
        const CertificatePointer certificate(X509_new());
        ASN1_INTEGER_set(X509_get_serialNumber(certificate.get()), 1);
        X509_gmtime_adj(X509_getm_notBefore(certificate.get()), 0);
        X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
        X509_set_pubkey(certificate.get(), key.get());
        // Points into the certificate, which keeps ownership, so it must not be freed here.
        X509_NAME* name = X509_get_subject_name(certificate.get());
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1,
                                   -1, 0);
        X509_set_issuer_name(certificate.get(), name);
        // The signature covers the fields set above, so signing has to come after them all.
        X509_sign(certificate.get(), key.get(), EVP_sha256());
        // The temporary BIO dies at the end of the statement, which flushes and closes the file.
        PEM_write_bio_PrivateKey(FilePointer(BIO_new_file(keyFile.c_str(), "w")).get(), key.get(), nullptr, nullptr, 0,
                                 nullptr, nullptr);
        PEM_write_bio_X509(FilePointer(BIO_new_file(file.c_str(), "w")).get(), certificate.get());
    }

    // Must stay declared before the two paths, whose initialisers call it.
    TempFolder folder;
    std::filesystem::path file = folder.Path() / "certificate.pem";
    std::filesystem::path keyFile = folder.Path() / "key.pem";
};

}  // namespace lumi
