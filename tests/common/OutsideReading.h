#pragma once
// Reads the common library's file and wire formats with Python, so that the reading shares nothing with the writing.

#include "platform/Deployment.h"
#include "tests/support/TestData.h"

namespace Testing {

inline QByteArray RunPython(const QString& program, const QString& key, const QByteArray& input)
{
    return RunTool("python3 -c 'import gzip, sys\nkey = sys.argv[1].encode()\ndata = sys.stdin.buffer.read()\n" +
                       program + "\nsys.stdout.buffer.write(result)' " + key,
                   input);
}

inline QByteArray Unscrambled(const QString& path)
{
    return RunPython("result = bytes(b ^ key[i % 8] for i, b in enumerate(data))",
                     Platform::Deployment::Current().logFileKey, ReadFile(path));
}

/// The text in the body of a statistics upload.
inline QByteArray UploadedText(const QByteArray& body)
{
    return RunPython(R"(
s, j, plain = list(range(256)), 0, bytearray()
for i in range(256):
    j = (j + s[i] + key[i % len(key)]) % 256
    s[i], s[j] = s[j], s[i]
i = j = 0
for b in data[144:-40]:
    i = (i + 1) % 256
    j = (j + s[i]) % 256
    s[i], s[j] = s[j], s[i]
    plain.append(b ^ s[(s[i] + s[j]) % 256])
result = gzip.decompress(plain))",
                     Platform::Deployment::Current().statKey, body);
}

} // namespace Testing
