#pragma once

#include <openssl/evp.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

/// Digests, ciphers and encodings over bytes held in strings. Digests come as lower-case hexadecimal text.
namespace DevService {

std::string Hex(std::string_view bytes);
std::string RandomHex(std::size_t digits);
std::string Base64Encode(std::string_view bytes);
/// Empty for a text that is not Base64.
std::string Base64Decode(std::string_view text);

/// A digest that is fed piece by piece.
class Digest
{
public:
    explicit Digest(const EVP_MD* algorithm = EVP_md5());
    Digest& Add(std::string_view bytes);
    std::string Finish();

private:
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> mContext;
};

std::string Md5(std::string_view bytes);
std::string Sha1(std::string_view bytes);
std::string HmacSha1(std::string_view key, std::string_view message);
std::string Rc4(std::string_view key, std::string bytes);

/// A 1024-bit key pair.
class RsaKey
{
public:
    static std::string GeneratePem();

    explicit RsaKey(std::string_view pem);
    /// The public half in PKCS#1 DER form, as hexadecimal text.
    std::string PublicHex() const;
    /// Undoes an encryption with PKCS#1 v1.5 padding.
    std::optional<std::string> Decrypt(std::string_view cipherText) const;

private:
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> mKey;
};

} // namespace DevService
