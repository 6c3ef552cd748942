// The one-pass marker search must agree with a plain search for the first occurrence of
// every marker, wherever markers lie relative to each other and to the search's stretches.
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

std::optional<uint64_t> plainSearch(const std::string &buffer, const std::string &marker)
{
    const size_t at = buffer.find(marker);
    return at == std::string::npos ? std::nullopt : std::optional<uint64_t>(at);
}

TEST(MarkerFinder, AgreesWithAPlainSearchOnRandomBuffers)
{
    const std::vector<std::string> markers = allMarkers();
    const MarkerFinder finder(markers);
    std::mt19937_64 random(20240611);
    // Bytes of the markers themselves make near misses frequent.
    const std::string alphabet = "#*<-!1bd FASDHJKLQWXYZ\n\0";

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

        const auto found = finder.findFirst(reinterpret_cast<const unsigned char *>(buffer.data()), buffer.size());
        ASSERT_EQ(found.size(), markers.size());
        for (size_t i = 0; i < markers.size(); ++i)
            ASSERT_EQ(found[i], plainSearch(buffer, markers[i])) << "round " << round << ", marker " << i;
    }
}

TEST(MarkerFinder, FindsNothingInBuffersShorterThanEveryMarker)
{
    const MarkerFinder finder(allMarkers());
    const std::string shortBuffer = "#ISOLINUX";
    for (const auto &position : finder.findFirst(reinterpret_cast<const unsigned char *>(shortBuffer.data()),
                                                 shortBuffer.size()))
        EXPECT_FALSE(position);
}

} // namespace
