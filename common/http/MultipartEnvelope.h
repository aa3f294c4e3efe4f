#pragma once

#include <QByteArray>

namespace CommonLib {

/// The texts around the one file of a multipart/form-data body.
struct MultipartEnvelope
{
    QByteArray boundary;
    /// What follows "Content-Disposition: ". The service's endpoints each have their own spelling.
    QByteArray disposition;

    QByteArray ContentType() const { return "multipart/form-data; boundary=" + boundary; }

    QByteArray Head() const
    {
        return "--" + boundary + "\r\nContent-Disposition: " + disposition +
               "\r\nContent-Type: application/octet-stream\r\n\r\n";
    }

    /// Ends with the closing boundary, without a line break.
    QByteArray Tail() const { return "\r\n--" + boundary + "--"; }
};

} // namespace CommonLib
