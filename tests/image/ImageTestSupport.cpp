/*
 * Gives the image tests byte and text conversion, marked sections, a marker's file offset, file
 * systems mounted for a single test, and a way to run code in a child process as another user.
 * Work outside the process goes through testsupport::runCommand, with paths and markers
 * shell-quoted. TestMount objects come only from the factories, which return an empty pointer
 * unless the process runs as root and mount succeeds; the destructor unmounts the folder.
 */
#include "ImageTestSupport.h"
#include "SectionMarkers.h"
#include "TestSupport.h"

#include <grp.h>
#include <sys/wait.h>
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
    // A section with no end marker ends right after its data.
    return markers.start + data + markers.end.value_or("");
}

std::optional<uint64_t> grepOffset(const std::string &file, const std::string &marker)
{
    // grep prints a match as its byte offset, a colon and the text; head and cut keep the first
    // offset, so a line starting "2048:" yields 2048.
    const auto result = testsupport::runCommand("grep -obUaF -m1 -- " + testsupport::shellQuote(marker) + " "
                                                + testsupport::shellQuote(file) + " | head -n1 | cut -d: -f1");
    if (result.exitCode != 0 || result.output.empty())
        return std::nullopt;
    return std::stoull(result.output);
}

std::unique_ptr<TestMount> TestMount::mount(const std::string &folder, const std::string &arguments)
{
    if (geteuid() != 0)
        return nullptr;
    const auto result = testsupport::runCommand("mount " + arguments + " " + testsupport::shellQuote(folder) + " 2>&1");
    if (result.exitCode != 0)
        return nullptr;
    return std::unique_ptr<TestMount>(new TestMount(folder));
}

std::unique_ptr<TestMount> TestMount::tmpfs(const std::string &folder, const std::string &options)
{
    return mount(folder, "-t tmpfs -o " + testsupport::shellQuote(options) + " tmpfs");
}

std::unique_ptr<TestMount> TestMount::ext2WithWholeSecondStamps(const std::string &folder, const std::string &image)
{
    const std::string quoted = testsupport::shellQuote(image);
    if (geteuid() != 0
        || testsupport::runCommand("truncate -s 32M " + quoted + " && mkfs.ext2 -q -F -I 128 " + quoted + " 2>&1")
                   .exitCode
               != 0)
        return nullptr;
    return mount(folder, "-t ext2 -o loop " + quoted);
}

TestMount::TestMount(std::string folder) : m_folder(std::move(folder))
{
}

TestMount::~TestMount()
{
    testsupport::runCommand("umount " + testsupport::shellQuote(m_folder));
}

bool TestMount::makeReadOnly()
{
    return testsupport::runCommand("mount -o remount,ro " + testsupport::shellQuote(m_folder)).exitCode == 0;
}

int resultInChildAs(uid_t user, gid_t group, const std::function<int()> &body)
{
    const pid_t child = ::fork();
    if (child < 0)
        return -1;
    if (child == 0) {
        // Supplementary groups go first and the uid last, because once setresuid drops root the
        // other calls would fail; 255 reports any of these failures to the parent.
        if (::geteuid() != user
            && (::setgroups(0, nullptr) != 0 || ::setresgid(group, group, group) != 0
                || ::setresuid(user, user, user) != 0))
            ::_exit(255);
        ::_exit(body());
    }
    int status = 0;
    // A body that itself returns 255 also reads as -1.
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) == 255)
        return -1;
    return WEXITSTATUS(status);
}

} // namespace imagetest
