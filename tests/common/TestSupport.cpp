/*
 * Small helpers for tests: a temporary folder that removes itself, a shell runner that feeds
 * standard input from a file and captures standard output, single-quote shell quoting, and
 * whole-file reads and writes that throw on failure. runCommand makes its own TempDir for the
 * input file, so each call creates and removes one folder.
 */
#include "TestSupport.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <sys/wait.h>

namespace testsupport {

TempDir::TempDir()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "kelmora-test-XXXXXX").string();
    // mkdtemp fills in the XXXXXX inside the buffer itself, so pattern then holds the created
    // path.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("mkdtemp failed");
    m_path = pattern;
}

TempDir::~TempDir()
{
    std::error_code ignored;
    // The error_code overload keeps the destructor from throwing when removal fails.
    std::filesystem::remove_all(m_path, ignored);
}

CommandResult runCommand(const std::string &command, const std::string &input)
{
    TempDir dir;
    const std::string inputPath = dir.file("stdin");
    writeFile(inputPath, input);
    // The parentheses make the input redirect apply to the whole command list, and popen can stay
    // read-only for the output.
    const std::string full = "(" + command + ") < " + shellQuote(inputPath);

    CommandResult result;
    FILE *pipe = popen(full.c_str(), "r");
    if (!pipe)
        return result;
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0)
        result.output.append(buffer, n);
    const int status = pclose(pipe);
    // A command ended by a signal also reports -1.
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

std::string shellQuote(const std::string &text)
{
    std::string quoted = "'";
    for (char c : text) {
        // Each quote closes the quoted string, adds an escaped quote and reopens it, so it's
        // becomes 'it'\''s'.
        if (c == '\'')
            quoted += "'\\''";
        else
            quoted += c;
    }
    return quoted + "'";
}

std::string readFile(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path);
    // Read as one block: byte by byte, an image of 100 MiB takes seconds in the sanitizer build.
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void writeFile(const std::string &path, const std::string &bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // The stream is checked only after the write, so a failure to open and a failure to write give
    // the same error.
    if (!out)
        throw std::runtime_error("cannot write " + path);
}

} // namespace testsupport
