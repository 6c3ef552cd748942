/*
 * Hashes the bytes with QCryptographicHash's SHA-256 and returns the hex digest, the form
 * FlexContainer writes in its header and compares on load.
 */
#include "Sha256Hex.h"

#include <QCryptographicHash>
#include <limits>

namespace flexible_container {

std::string sha256Hex(const std::vector<unsigned char> &bytes)
{
    const unsigned char *const data = bytes.data();
    const size_t size = bytes.size();
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // QByteArray and addData count in int; feed larger inputs piecewise.
    constexpr size_t maxChunk = std::numeric_limits<int>::max();
    // An empty input skips the loop and yields the digest of no data.
    for (size_t done = 0; done < size;) {
        const size_t chunk = std::min(size - done, maxChunk);
        hash.addData(reinterpret_cast<const char *>(data + done), int(chunk));
        done += chunk;
    }
    return hash.result().toHex().toStdString();
}

} // namespace flexible_container
