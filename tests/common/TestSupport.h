#pragma once

#include <string>

namespace testsupport {

// A fresh folder under the system temp folder, removed with everything in it.
class TempDir
{
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir &) = delete;
    TempDir &operator=(const TempDir &) = delete;

    const std::string &path() const { return m_path; }
    std::string file(const std::string &name) const { return m_path + "/" + name; }

private:
    std::string m_path;
};

struct CommandResult
{
    int exitCode = -1;
    std::string output; // standard output only; standard error goes to the test log
};

// Runs a shell command (for the real peers: openssl, xorriso, tar, xmllint),
// feeding it `input` on standard input.
CommandResult runCommand(const std::string &command, const std::string &input = {});

// Quotes a path or value for use inside runCommand's shell command.
std::string shellQuote(const std::string &text);

std::string readFile(const std::string &path);
void writeFile(const std::string &path, const std::string &bytes);

} // namespace testsupport
