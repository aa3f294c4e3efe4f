#pragma once
// The digests and the one public-key operation that the service's protocol needs. Digests are lower-case hexadecimal.

#include "platform/CHandle.h"

#include <QByteArray>
#include <QString>

#include <openssl/evp.h>

#include <stdexcept>

namespace Platform {

class CryptoError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

/// An MD5 over data that comes in pieces.
class Md5
{
public:
    Md5();

    void Add(QByteArrayView bytes);
    /// The digest of everything added so far. The object then starts anew.
    QString Finish();

private:
    CHandle<EVP_MD_CTX, EVP_MD_CTX_free> mContext;
};

QString Md5Hex(QByteArrayView bytes);
QString Sha1Hex(QByteArrayView bytes);
QString HmacSha1Hex(QByteArrayView key, QByteArrayView message);

/// RSA with PKCS#1 version 1.5 padding, for the DER encoding of a PKCS#1 public key.
QByteArray RsaEncrypt(QByteArrayView publicKey, QByteArrayView plain);

} // namespace Platform
