#include "ImageTestSupport.h"
#include "SectionMarkers.h"
#include "TestSupport.h"

#include <unistd.h>

namespace imagetest {

std::vector<unsigned char> bytes(const std::string &text)
{
    return {text.begin(), text.end()};
}

std::string text(const std::vector<unsigned char> &bytes)
{
    return {bytes.begin(), bytes.end()};
}

std::string testDir()
{
    return IMAGE_TEST_DIR;
}

std::string markedSection(int key, const std::string &data)
{
    const orvik::SectionMarkers &markers = orvik::sectionMarkers().at(key);
    return markers.start + data + markers.end.value_or("");
}

std::optional<uint64_t> grepOffset(const std::string &file, const std::string &marker)
{
    const auto result = testsupport::runCommand("grep -obUaF -m1 -- " + testsupport::shellQuote(marker) + " "
                                                + testsupport::shellQuote(file) + " | head -n1 | cut -d: -f1");
    if (result.exitCode != 0 || result.output.empty())
        return std::nullopt;
    return std::stoull(result.output);
}

std::unique_ptr<TmpfsMount> TmpfsMount::mount(const std::string &folder, const std::string &options)
{
    if (geteuid() != 0)
        return nullptr;
    const auto result = testsupport::runCommand("mount -t tmpfs -o " + testsupport::shellQuote(options) + " tmpfs "
                                                + testsupport::shellQuote(folder) + " 2>&1");
    if (result.exitCode != 0)
        return nullptr;
    return std::unique_ptr<TmpfsMount>(new TmpfsMount(folder));
}

TmpfsMount::TmpfsMount(std::string folder) : m_folder(std::move(folder))
{
}

TmpfsMount::~TmpfsMount()
{
    testsupport::runCommand("umount " + testsupport::shellQuote(m_folder));
}

bool TmpfsMount::makeReadOnly()
{
    return testsupport::runCommand("mount -o remount,ro " + testsupport::shellQuote(m_folder)).exitCode == 0;
}

} // namespace imagetest
