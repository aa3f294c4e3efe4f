#include "platform/Crypto.h"

#include <openssl/err.h>
#include <openssl/hmac.h>
#include <openssl/rsa.h>

#include <array>
#include <string>

namespace Platform {
namespace {

void Require(bool succeeded, const char* operation)
{
    if (succeeded)
        return;
    // A left-over entry would be blamed on this thread's next use of the library.
    ERR_clear_error();
    throw CryptoError(std::string(operation) + " failed");
}

const unsigned char* BytesOf(QByteArrayView bytes)
{
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

struct Digest
{
    std::array<unsigned char, EVP_MAX_MD_SIZE> bytes{};
    unsigned int size = 0;

    QString Hex() const { return QString::fromLatin1(QByteArrayView(bytes.data(), size).toByteArray().toHex()); }
};

QString HashHex(const EVP_MD* algorithm, QByteArrayView bytes)
{
    Digest digest;
    Require(EVP_Digest(bytes.data(), bytes.size(), digest.bytes.data(), &digest.size, algorithm, nullptr), "Hashing");
    return digest.Hex();
}

} // namespace

Md5::Md5() : mContext(EVP_MD_CTX_new())
{
    Require(mContext && EVP_DigestInit_ex(mContext.get(), EVP_md5(), nullptr), "MD5");
}

void Md5::Add(QByteArrayView bytes)
{
    Require(EVP_DigestUpdate(mContext.get(), bytes.data(), bytes.size()), "MD5");
}

QString Md5::Finish()
{
    Digest digest;
    Require(EVP_DigestFinal_ex(mContext.get(), digest.bytes.data(), &digest.size), "MD5");
    Require(EVP_DigestInit_ex(mContext.get(), EVP_md5(), nullptr), "MD5");
    return digest.Hex();
}

QString Md5Hex(QByteArrayView bytes)
{
    return HashHex(EVP_md5(), bytes);
}

QString Sha1Hex(QByteArrayView bytes)
{
    return HashHex(EVP_sha1(), bytes);
}

QString HmacSha1Hex(QByteArrayView key, QByteArrayView message)
{
    Digest digest;
    Require(HMAC(EVP_sha1(), key.data(), static_cast<int>(key.size()), BytesOf(message), message.size(),
                 digest.bytes.data(), &digest.size),
            "HMAC");
    return digest.Hex();
}

QByteArray RsaEncrypt(QByteArrayView publicKey, QByteArrayView plain)
{
    const unsigned char* encodedKey = BytesOf(publicKey);
    const CHandle<EVP_PKEY, EVP_PKEY_free> key(d2i_PublicKey(EVP_PKEY_RSA, nullptr, &encodedKey, publicKey.size()));
    Require(key != nullptr, "Reading the RSA key");

    const CHandle<EVP_PKEY_CTX, EVP_PKEY_CTX_free> context(EVP_PKEY_CTX_new(key.get(), nullptr));
    QByteArray cipher(EVP_PKEY_get_size(key.get()), Qt::Uninitialized);
    size_t size = cipher.size();
    Require(context && EVP_PKEY_encrypt_init(context.get()) > 0 &&
                EVP_PKEY_CTX_set_rsa_padding(context.get(), RSA_PKCS1_PADDING) > 0 &&
                EVP_PKEY_encrypt(context.get(), reinterpret_cast<unsigned char*>(cipher.data()), &size, BytesOf(plain),
                                 plain.size()) > 0,
            "RSA encryption");
    return cipher;
}

} // namespace Platform
