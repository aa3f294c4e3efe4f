#include "devservice/support/Crypto.h"

#include <openssl/hmac.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/rsa.h>

#include <array>
#include <numeric>
#include <stdexcept>

namespace DevService {
namespace {

using Bio = std::unique_ptr<BIO, decltype(&BIO_free)>;

const unsigned char* In(std::string_view bytes)
{
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* Out(std::string& bytes)
{
    return reinterpret_cast<unsigned char*>(bytes.data());
}

void Check(bool succeeded, const char* what)
{
    if (!succeeded)
        throw std::runtime_error(std::string("OpenSSL could not ") + what);
}

} // namespace

std::string Hex(std::string_view bytes)
{
    constexpr char DIGITS[] = "0123456789abcdef";
    std::string text;
    for (const unsigned char byte : bytes)
        text += {DIGITS[byte >> 4], DIGITS[byte & 15]};
    return text;
}

std::string RandomHex(std::size_t digits)
{
    std::string bytes(digits, '\0');
    Check(RAND_bytes(Out(bytes), static_cast<int>(bytes.size())) == 1, "make random bytes");
    return Hex(bytes).substr(0, digits);
}

std::string Base64Encode(std::string_view bytes)
{
    std::string text(bytes.size() / 3 * 4 + 5, '\0');
    text.resize(EVP_EncodeBlock(Out(text), In(bytes), static_cast<int>(bytes.size())));
    return text;
}

std::string Base64Decode(std::string_view text)
{
    std::string bytes(text.size(), '\0');
    const int padded = EVP_DecodeBlock(Out(bytes), In(text), static_cast<int>(text.size()));
    if (padded <= 0)
        return {};
    bytes.resize(padded - text.ends_with('=') - text.ends_with("=="));
    return bytes;
}

Digest::Digest(const EVP_MD* algorithm) : mContext(EVP_MD_CTX_new(), EVP_MD_CTX_free)
{
    Check(mContext && EVP_DigestInit(mContext.get(), algorithm), "start a digest");
}

Digest& Digest::Add(std::string_view bytes)
{
    EVP_DigestUpdate(mContext.get(), bytes.data(), bytes.size());
    return *this;
}

std::string Digest::Finish()
{
    std::string bytes(EVP_MD_CTX_get_size(mContext.get()), '\0');
    EVP_DigestFinal(mContext.get(), Out(bytes), nullptr);
    return Hex(bytes);
}

std::string Md5(std::string_view bytes)
{
    return Digest().Add(bytes).Finish();
}

std::string Sha1(std::string_view bytes)
{
    return Digest(EVP_sha1()).Add(bytes).Finish();
}

std::string HmacSha1(std::string_view key, std::string_view message)
{
    std::string mac(SHA_DIGEST_LENGTH, '\0');
    Check(HMAC(EVP_sha1(), key.data(), static_cast<int>(key.size()), In(message), message.size(), Out(mac), nullptr),
          "compute a MAC");
    return Hex(mac);
}

// OpenSSL 3 offers this cipher only through a provider that is not loaded by default.
std::string Rc4(std::string_view key, std::string bytes)
{
    std::array<unsigned char, 256> state;
    std::iota(state.begin(), state.end(), 0);
    unsigned char j = 0;
    for (std::size_t i = 0; i < state.size(); ++i) {
        j += state[i] + key[i % key.size()];
        std::swap(state[i], state[j]);
    }

    unsigned char i = j = 0;
    for (char& byte : bytes) {
        j += state[++i];
        std::swap(state[i], state[j]);
        byte ^= state[(state[i] + state[j]) % state.size()];
    }
    return bytes;
}

std::string RsaKey::GeneratePem()
{
    const decltype(mKey) key(EVP_RSA_gen(1024), EVP_PKEY_free);
    const Bio memory(BIO_new(BIO_s_mem()), BIO_free);
    Check(key && PEM_write_bio_PrivateKey(memory.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr),
          "make an RSA key");
    char* pem = nullptr;
    const long size = BIO_get_mem_data(memory.get(), &pem);
    return std::string(pem, size);
}

RsaKey::RsaKey(std::string_view pem) : mKey(nullptr, EVP_PKEY_free)
{
    const Bio memory(BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())), BIO_free);
    mKey.reset(PEM_read_bio_PrivateKey(memory.get(), nullptr, nullptr, nullptr));
    Check(mKey != nullptr, "read the RSA key");
}

std::string RsaKey::PublicHex() const
{
    std::string der(i2d_PublicKey(mKey.get(), nullptr), '\0');
    unsigned char* cursor = Out(der);
    i2d_PublicKey(mKey.get(), &cursor);
    return Hex(der);
}

std::optional<std::string> RsaKey::Decrypt(std::string_view cipherText) const
{
    const std::unique_ptr<EVP_PKEY_CTX, decltype(&EVP_PKEY_CTX_free)> context(EVP_PKEY_CTX_new(mKey.get(), nullptr),
                                                                              EVP_PKEY_CTX_free);
    std::size_t size = EVP_PKEY_get_size(mKey.get());
    std::string plain(size, '\0');
    if (EVP_PKEY_decrypt_init(context.get()) <= 0 ||
        EVP_PKEY_decrypt(context.get(), Out(plain), &size, In(cipherText), cipherText.size()) <= 0)
        return std::nullopt;
    return plain.substr(0, size);
}

} // namespace DevService
