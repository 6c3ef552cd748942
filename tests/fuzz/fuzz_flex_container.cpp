#include "FuzzCheck.h"

#include "FlexContainer.h"
#include "FlexContainerException.h"
#include "Sha256Hex.h"

#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

using flexible_container::FlexContainer;
using flexible_container::FlexContainerException;
using flexible_container::FlexEntry;
using Bytes = std::vector<unsigned char>;

namespace {

// The first input byte chooses what the rest is. A random payload never matches its
// SHA-256, and a random gzip stream rarely its CRC, so besides whole blocks the fuzzer
// also feeds payloads and bare tar archives that are framed (and compressed) here.
enum Mode : uint8_t { WholeBlock, FramedPayload, FramedTar, modeCount };

Bytes gzip(const Bytes &plain)
{
    z_stream stream{};
    // 16 + 15 window bits: a gzip wrapper around a full deflate window.
    FUZZ_CHECK(deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, 16 + 15, 8, Z_DEFAULT_STRATEGY) == Z_OK);
    Bytes packed(deflateBound(&stream, uLong(plain.size())));
    stream.next_in = const_cast<Bytes::value_type *>(plain.data());
    stream.avail_in = uInt(plain.size());
    stream.next_out = packed.data();
    stream.avail_out = uInt(packed.size());
    FUZZ_CHECK(deflate(&stream, Z_FINISH) == Z_STREAM_END);
    packed.resize(stream.total_out);
    deflateEnd(&stream);
    return packed;
}

// A block as the tool saves it, with `filler` spaces of room left behind the payload.
Bytes frame(const Bytes &payload, size_t filler)
{
    std::string header = "d19a773bbd2f5516c3c39b9b70bb925f8654058e56ad8c00c62381926732ea6e\n"
                         + std::to_string(payload.size()) + "\n" + flexible_container::sha256Hex(payload)
                         + "\ntar.gz\ntodo: flex_container\n";
    header.resize(256, '\n');
    Bytes block(header.begin(), header.end());
    block.insert(block.end(), payload.begin(), payload.end());
    block.insert(block.end(), filler, ' ');
    const std::string trailer = "1b51a65e84281c09ab90e45fa12e0eeab777d61eae8b9714292c36f41904e85a\n";
    block.insert(block.end(), trailer.begin(), trailer.end());
    return block;
}

// The name an entry is saved under: ustar gives every directory name but the empty one
// a final "/".
std::string savedName(const FlexEntry &entry)
{
    const std::string &name = entry.name();
    if (entry.fileType() == FlexEntry::directory && !name.empty() && name.back() != '/')
        return name + '/';
    return name;
}

bool sameEntries(const FlexContainer &a, const FlexContainer &b)
{
    const auto &left = a.entries();
    const auto &right = b.entries();
    if (left.size() != right.size())
        return false;
    for (size_t i = 0; i < left.size(); ++i) {
        if (savedName(left[i]) != right[i].name() || left[i].permissions() != right[i].permissions()
            || left[i].mtime() != right[i].mtime() || left[i].fileType() != right[i].fileType()
            || left[i].data() != right[i].data() || left[i].linkTarget() != right[i].linkTarget()
            || left[i].isHardLink() != right[i].isHardLink())
            return false;
    }
    return true;
}

} // namespace

// A block that loads saves, unchanged, to a block of its own length, which loads to the
// same entries and saves to the same bytes again.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const Bytes rest(data + 1, data + size);
    Bytes block;
    switch (data[0] % modeCount) {
    case WholeBlock:
        block = rest;
        break;
    case FramedPayload:
        block = frame(rest, data[0] / modeCount);
        break;
    default:
        block = frame(gzip(rest), data[0] / modeCount);
        break;
    }

    FlexContainer container;
    try {
        if (!container.load(block))
            return 0;
    } catch (const FlexContainerException &) {
        return 0;
    }
    FUZZ_CHECK(container.totalSize() == block.size());

    // Unchanged entries keep the payload they came in, so the save cannot fail, unless
    // that payload reaches into the end marker's place (as a block read back from an image
    // section, without its final line feed, may): then it has no room to be written back.
    Bytes saved;
    try {
        saved = container.save();
    } catch (const flexible_container::FlexContainerFullException &) {
        const auto sizeLine = std::find(block.begin(), block.end(), '\n') + 1;
        const unsigned long long payload =
            std::strtoull(std::string(sizeLine, block.begin() + 256).c_str(), nullptr, 10);
        FUZZ_CHECK(payload > block.size() - 321);
        return 0;
    }
    FUZZ_CHECK(saved.size() == block.size());

    FlexContainer reloaded;
    FUZZ_CHECK(reloaded.load(saved));
    FUZZ_CHECK(reloaded.entries() == container.entries());
    FUZZ_CHECK(reloaded.save() == saved);

    // Packed anew, the entries may need more room than the archive they came from, or hold
    // what ustar cannot (a name too long for it): only then may the save fail.
    container.addFile("fuzz-added", Bytes{'x'});
    Bytes repacked;
    try {
        repacked = container.save();
    } catch (const FlexContainerException &) {
        return 0;
    }
    FlexContainer again;
    FUZZ_CHECK(again.load(repacked));
    FUZZ_CHECK(sameEntries(container, again));
    return 0;
}
