// The one-pass marker search must agree with a plain search for every occurrence of every
// marker, wherever markers lie relative to each other and to the searched range.
#include "MarkerFinder.h"
#include "SectionMarkers.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <random>

using orvik::MarkerFinder;

namespace {

std::vector<std::string> allMarkers()
{
    std::vector<std::string> markers;
    for (const auto &[key, pair] : orvik::sectionMarkers()) {
        markers.push_back(pair.start);
        if (pair.end)
            markers.push_back(*pair.end);
    }
    return markers;
}

using Occurrences = std::vector<MarkerFinder::Occurrence>;

Occurrences plainSearch(const std::string &buffer, const std::vector<std::string> &markers, size_t from, size_t to)
{
    Occurrences found;
    for (size_t i = 0; i < markers.size(); ++i) {
        for (size_t at = buffer.find(markers[i], from); at != std::string::npos && at < to;
             at = buffer.find(markers[i], at + 1))
            found.push_back({i, at});
    }
    std::sort(found.begin(), found.end(), [](const auto &a, const auto &b) {
        return a.position < b.position || (a.position == b.position && a.marker < b.marker);
    });
    return found;
}

Occurrences findAll(const MarkerFinder &finder, const std::string &buffer, size_t from, size_t to)
{
    Occurrences found;
    finder.findAll(reinterpret_cast<const unsigned char *>(buffer.data()), buffer.size(), from, to, found);
    return found;
}

TEST(MarkerFinder, AgreesWithAPlainSearchOnRandomBuffers)
{
    const std::vector<std::string> markers = allMarkers();
    const MarkerFinder finder(markers);
    std::mt19937_64 random(20240611);
    // Bytes of the markers themselves make near misses frequent.
    const std::string alphabet("#*<-!1bd FASDHJKLQWXYZ\n\0", 24);

    for (int round = 0; round < 400; ++round) {
        std::string buffer(random() % 6000, '\0');
        for (char &c : buffer)
            c = alphabet[random() % alphabet.size()];
        const int planted = int(random() % 12);
        for (int i = 0; i < planted; ++i) {
            const std::string &marker = markers[random() % markers.size()];
            if (buffer.size() < marker.size())
                continue;
            // Also cut short, so partial markers run into the end of the buffer.
            const std::string piece = random() % 5 == 0 ? marker.substr(0, marker.size() - 1) : marker;
            buffer.replace(random() % (buffer.size() - piece.size() + 1), piece.size(), piece);
        }

        // Ranges that cut through markers at either end.
        const size_t from = random() % 3 == 0 ? random() % (buffer.size() + 1) : 0;
        const size_t to = random() % 3 == 0 ? from + random() % (buffer.size() - from + 1) : buffer.size();
        ASSERT_EQ(findAll(finder, buffer, from, to), plainSearch(buffer, markers, from, to)) << "round " << round;
    }
}

// The search splits its range into stretches scanned side by side: a marker is found at
// every position, whichever stretch it starts in and whichever it ends in.
TEST(MarkerFinder, FindsAMarkerAtEveryPositionOfTheRange)
{
    const std::vector<std::string> markers = allMarkers();
    const MarkerFinder finder(markers);
    const std::string &marker = markers.front();
    for (size_t length : {marker.size(), marker.size() + 3, size_t(257)}) {
        for (size_t at = 0; at + marker.size() <= length; ++at) {
            std::string buffer(length, '.');
            buffer.replace(at, marker.size(), marker);
            EXPECT_EQ(findAll(finder, buffer, 0, length), (Occurrences{{0, at}})) << length << " " << at;
            EXPECT_EQ(findAll(finder, buffer, at, at + 1), (Occurrences{{0, at}})) << length << " " << at;
            EXPECT_TRUE(findAll(finder, buffer, at + 1, length).empty()) << length << " " << at;
        }
    }
}

TEST(MarkerFinder, FindsNothingInBuffersShorterThanEveryMarker)
{
    const MarkerFinder finder(allMarkers());
    const std::string shortBuffer = "#ISOLINUX";
    EXPECT_TRUE(findAll(finder, shortBuffer, 0, shortBuffer.size()).empty());
}

} // namespace
