/*
 * Reads and writes a fixed-size block that holds named files. load parses the 256-byte header,
 * checks the payload's SHA-256 and unpacks it into m_entries. It records the block's length and
 * whether the block ends with a line feed, and save uses both to rebuild a block of exactly that
 * length. The entries and payload as loaded are kept, so that save can reuse the original payload
 * bytes when the entries are unchanged. addFile and removeFile edit m_entries between a load and a
 * save.
 */
#include "FlexContainer.h"
#include "FileIo.h"
#include "FlexContainerException.h"
#include "LeadingNumber.h"
#include "Sha256Hex.h"

#include <algorithm>
#include <iostream>
#include <limits>
#include <string_view>
#include <system_error>

namespace flexible_container {

namespace {

constexpr uint64_t headerSize = 256;
constexpr uint64_t endMarkerSize = 64;
// The end marker and the final line feed.
constexpr uint64_t trailerSize = endMarkerSize + 1;
// 321 bytes (256 + 64 + 1): a block of this size has no room for a payload, and load refuses
// anything shorter.
constexpr uint64_t emptyContainerSize = headerSize + trailerSize;
constexpr uint16_t addedFilePermissions = 0664;

const char *const payloadType = "tar.gz";
// Every saved header carries these two lines; the type and creator read by parseHeader are only
// shown by dump.
const char *const creator = "todo: flex_container";

} // namespace

// A default container has total size 321 and ends with a line feed, so its room is 321 - 256 - 64
// - 1 = 0 and it can save only with no entries.
FlexContainer::FlexContainer()
    : m_startMarker("d19a773bbd2f5516c3c39b9b70bb925f8654058e56ad8c00c62381926732ea6e")
    , m_endMarker("1b51a65e84281c09ab90e45fa12e0eeab777d61eae8b9714292c36f41904e85a")
    , m_totalSize(emptyContainerSize)
    , m_checksumFunction(sha256Hex)
{
}

bool FlexContainer::load(const std::vector<unsigned char> &bytes)
{
    // With both cleared, a failed load cannot leave a stale payload for save to reuse; any entries
    // left then differ from the empty loaded list, so save packs them anew.
    m_loadedEntries.clear();
    m_loadedPayload.clear();
    if (bytes.size() < emptyContainerSize)
        throw FlexContainerException("Content too small");
    const bool endsWithLineFeed = bytes.back() == '\n';
    // The payload may fill everything between header and end marker: a 1000-byte block ending with
    // a line feed leaves 1000 - 256 - 64 - 1 = 679 bytes.
    parseHeader(bytes.data(), bytes.size() - headerSize - endMarkerSize - (endsWithLineFeed ? 1 : 0));
    // On false the header fields already hold the new block's values, while the total size and
    // line-feed flag keep the previous ones.
    if (!loadPayload(bytes.data() + headerSize))
        return false;
    m_totalSize = bytes.size();
    m_endsWithLineFeed = endsWithLineFeed;
    m_loadedEntries = m_entries;
    // In range, because parseHeader refused any size above the room.
    m_loadedPayload.assign(bytes.begin() + headerSize, bytes.begin() + std::ptrdiff_t(headerSize + m_payloadSize));
    return true;
}

void FlexContainer::parseHeader(const unsigned char *header, uint64_t payloadRoom)
{
    const std::string_view text(reinterpret_cast<const char *>(header), headerSize);
    size_t at = 0;
    const auto nextLine = [&] {
        // find gives npos past the last line feed, so the line runs to the end of the header.
        const size_t end = std::min(text.find('\n', at), text.size());
        const std::string_view line = text.substr(at, end - at);
        // Clamped so that further calls return empty lines rather than reading past the header.
        at = std::min(end + 1, text.size());
        return line;
    };

    m_startMarker = nextLine();
    const std::optional<uint64_t> payloadSize = orvik::leadingNumber(nextLine());
    // The payload must lie between the header and the end marker.
    if (!payloadSize || *payloadSize > std::numeric_limits<uint32_t>::max() || *payloadSize > payloadRoom)
        throw FlexContainerException("Flex Container: Corrupted header");
    m_payloadSize = *payloadSize;
    m_checksum = nextLine();
    m_type = nextLine();
    m_createdBy = nextLine();
    // A start line too long for the header that save writes would make the container
    // load, yet never save.
    if (headerText(m_payloadSize, std::string(64, '0')).size() > headerSize)
        throw FlexContainerException("Flex Container: Corrupted header");
}

// A zero size means no payload: the checksum line is not checked and the container holds no
// entries.
bool FlexContainer::loadPayload(const unsigned char *payload)
{
    if (m_payloadSize == 0) {
        m_entries.clear();
        return true;
    }
    // The checksum covers exactly the payload bytes, never the filler of spaces after them.
    const std::string computed = m_checksumFunction(std::vector<unsigned char>(payload, payload + m_payloadSize));
    if (computed != m_checksum) {
        std::cerr << "crc: " << m_checksum << " vs " << computed << std::endl;
        throw FlexContainerException("Flex Container: Payload checksum mismatch");
    }
    // Every exception from unpacking, including fromTarGz's own one for exceeded limits, leaves as
    // one with this message.
    try {
        return m_entries.fromTarGz(payload, m_payloadSize);
    } catch (const std::exception &) {
        throw FlexContainerException("Flex Container: Corrupted payload");
    }
}

// Five lines, each ending with a line feed. With a 64-character marker and checksum and a 3-digit
// size this is 65 + 4 + 65 + 7 + 21 = 162 bytes.
std::string FlexContainer::headerText(uint64_t payloadSize, const std::string &checksum) const
{
    return m_startMarker + "\n" + std::to_string(payloadSize) + "\n" + checksum + "\n" + payloadType + "\n" + creator
           + "\n";
}

std::vector<unsigned char> FlexContainer::save() const
{
    const uint64_t room = m_totalSize - headerSize - endMarkerSize - (m_endsWithLineFeed ? 1 : 0);
    // Load refuses entries beyond the limits, so save must not write them.
    if (!m_entries.withinLimits())
        throw FlexContainerFullException("Flex Container: No room in the container to save");
    // No entries are written as an empty payload with no archive at all; unchanged entries reuse
    // the loaded bytes, so a save without edits reproduces the block.
    const std::vector<unsigned char> payload = m_entries.empty()              ? std::vector<unsigned char>()
                                               : m_entries == m_loadedEntries ? m_loadedPayload
                                                                              : m_entries.toTarGz();
    if (payload.size() > room)
        throw FlexContainerFullException("Flex Container: No room in the container to save");

    std::string header = headerText(payload.size(), m_checksumFunction(payload));
    if (header.size() > headerSize)
        throw FlexContainerException("Flex Container: Oversized header");
    // The header is padded with line feeds to its fixed 256 bytes.
    header.resize(headerSize, '\n');

    std::vector<unsigned char> block;
    block.reserve(m_totalSize);
    block.insert(block.end(), header.begin(), header.end());
    block.insert(block.end(), payload.begin(), payload.end());
    // Spaces fill the rest of the room: with room 679 and a 500-byte payload, 179 spaces make 256
    // + 500 + 179 + 64 + 1 = 1000 bytes, the loaded length.
    block.insert(block.end(), room - payload.size(), ' ');
    block.insert(block.end(), m_endMarker.begin(), m_endMarker.end());
    if (m_endsWithLineFeed)
        block.push_back('\n');
    return block;
}

bool FlexContainer::addFile(const std::string &name, const std::vector<unsigned char> &bytes)
{
    return m_entries.addOrReplace(FlexEntry(name, bytes, addedFilePermissions), true);
}

bool FlexContainer::removeFile(const std::string &name)
{
    return m_entries.remove(name);
}

bool FlexContainer::contains(const std::string &name) const
{
    return m_entries.indexOf(name) >= 0;
}

std::vector<std::string> FlexContainer::fileNames() const
{
    std::vector<std::string> names;
    for (const FlexEntry &entry : m_entries)
        names.push_back(entry.name());
    return names;
}

void FlexContainer::dump() const
{
    std::cout << "------------------------------ Header --------------------------------\n"
              << "start     : " << m_startMarker << "\n"
              << "size      : " << m_payloadSize << "\n"
              << "checksum  : " << m_checksum << "\n"
              << "type      : " << m_type << "\n"
              << "created by: " << m_createdBy << "\n"
              << "------------------------------ Footer --------------------------------\n"
              << "end       : " << m_endMarker << "\n"
              << "-------------------------- total size: " << m_totalSize << " ------------------------------"
              << std::endl;
}

// Only std::runtime_error and its subclasses, the container exceptions among them, turn into
// false; other exceptions propagate.
bool FlexContainer::saveToFile(const std::string &path) const
{
    try {
        const std::vector<unsigned char> block = save();
        orvik::replaceFile(std::filesystem::u8path(path), block.data(), block.size());
        return true;
    } catch (const std::runtime_error &error) {
        std::cerr << "saveToFile error: " << error.what() << std::endl;
        return false;
    }
}

bool FlexContainer::loadFromFile(const std::string &path)
{
    std::vector<unsigned char> bytes;
    try {
        bytes = orvik::readWholeFile(std::filesystem::u8path(path));
    } catch (const std::system_error &error) {
        throw FlexContainerException("Flex Container: Failed to read " + path + ": " + error.what());
    }
    // A block that is no gzip-compressed tar archive still gives false here, not an exception.
    return load(bytes);
}

bool FlexContainer::addFileFromDisk(const std::string &diskPath, const std::string &name)
{
    try {
        // addFile's result is returned; only a failed read gives false here.
        return addFile(name, orvik::readWholeFile(std::filesystem::u8path(diskPath)));
    } catch (const std::system_error &) {
        return false;
    }
}

} // namespace flexible_container
