// Loading and saving images of 64 MiB, 1 GiB and 4 GiB against what the plain tools do
// with the same file: a load against `cat IMAGE > /dev/null` (a chunked read into one
// reused buffer), a save against `cp` followed by `sync`. Each figure is the best of a
// few runs with a warm page cache; the ratios are printed with the peak resident memory
// above the image. The images carry all nine sections near their end, so the marker
// search crosses the whole file. Files go to $KELMORA_BENCH_DIR, else the temp folder.
// Usage: bench_image [SIZE_MiB...]
#include "IImage.h"
#include "SectionKey.h"
#include "SectionMarkers.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr uint64_t MiB = 1024 * 1024;
constexpr int runs = 3;

std::filesystem::path benchFolder()
{
    static const std::filesystem::path folder = [] {
        const char *configured = std::getenv("KELMORA_BENCH_DIR");
        auto path = std::filesystem::path(configured ? configured : std::filesystem::temp_directory_path().string())
                    / ("kelmora-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(path);
        return path;
    }();
    return folder;
}

// Pseudo-random bytes (no marker occurs by chance) with the nine sections in the last MiB,
// written in pieces so that making a 4 GiB image needs no 4 GiB of memory.
std::string makeImage(uint64_t size)
{
    const std::string path = (benchFolder() / ("image-" + std::to_string(size / MiB) + ".iso")).string();
    std::ofstream file(path, std::ios::binary);
    std::string piece(64 * MiB, '\0');
    uint64_t state = 0x9e3779b97f4a7c15u;
    for (uint64_t done = 0; done < size; done += piece.size()) {
        for (uint64_t at = 0; at + 8 <= piece.size(); at += 8) {
            state ^= state << 13;
            state ^= state >> 7;
            state ^= state << 17;
            std::memcpy(&piece[at], &state, 8);
        }
        if (done + piece.size() >= size) {
            uint64_t at = piece.size() - MiB;
            for (const auto &[key, markers] : orvik::sectionMarkers()) {
                const std::string section = markers.end ? markers.start + std::string(16 * 1024, 'd') + *markers.end
                                                        : markers.start + std::string(4096 - markers.start.size(), 'd');
                piece.replace(at, section.size(), section);
                at += section.size() + 1000;
            }
        }
        file.write(piece.data(), std::streamsize(std::min<uint64_t>(piece.size(), size - done)));
    }
    if (!file.flush())
        throw std::runtime_error("cannot write the image");
    return path;
}

void resetPeakMemory()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

uint64_t peakMemory()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stoull(line.substr(6)) * 1024;
    }
    return 0;
}

// What cat does: read the file in chunks into one reused buffer.
void catRead(const std::string &path)
{
    static std::vector<char> buffer(128 * 1024);
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    ssize_t got;
    while ((got = ::read(fd, buffer.data(), buffer.size())) > 0) {
    }
    ::close(fd);
    if (got < 0)
        throw std::runtime_error("read failed");
}

// What cp and sync do: copy the file in chunks through one buffer, then flush it to disk.
void copyAndSync(const std::string &from, const std::string &to)
{
    static std::vector<char> buffer(128 * 1024);
    const int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
    const int out = ::open(to.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    for (ssize_t got; (got = ::read(in, buffer.data(), buffer.size())) > 0;) {
        if (::write(out, buffer.data(), size_t(got)) != got)
            throw std::runtime_error("write failed");
    }
    ::fsync(out);
    ::close(out);
    ::close(in);
}

// The loaded image is released outside the measurement: freeing memory is no part of a load.
std::shared_ptr<orvik::IImage> loadedImage;

void load(const std::string &path)
{
    loadedImage = orvik::createImage(path, {});
    if (!loadedImage || loadedImage->availableSections().size() != 9)
        throw std::runtime_error("the image did not load with all its sections");
}

struct Measurement
{
    double seconds;
    uint64_t peak;
};

// The best of a few runs, after one that warms the page cache; earlier dirty pages are
// flushed first, or their write-back would slow the run down.
Measurement measure(const std::function<void()> &operation)
{
    operation();
    Measurement best{1e30, 0};
    for (int run = 0; run < runs; ++run) {
        loadedImage.reset();
        ::sync();
        resetPeakMemory();
        const auto start = std::chrono::steady_clock::now();
        operation();
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        best.seconds = std::min(best.seconds, seconds);
        best.peak = std::max(best.peak, peakMemory());
    }
    return best;
}

} // namespace

int main(int argc, char **argv)
{
    std::vector<uint64_t> sizes;
    for (int i = 1; i < argc; ++i)
        sizes.push_back(std::stoull(argv[i]) * MiB);
    if (sizes.empty())
        sizes = {64 * MiB, 1024 * MiB, 4096 * MiB};

    std::printf("%-8s %9s %9s %9s %11s %10s %9s %14s %9s\n", "size", "cat s", "load s", "load/cat", "load +MiB",
                "cp+sync s", "save s", "save/(cp+sync)", "save +MiB");
    for (uint64_t size : sizes) {
        const std::string path = makeImage(size);
        const std::string copy = (benchFolder() / "copy.iso").string();
        const std::string saved = (benchFolder() / "saved.iso").string();

        const Measurement cat = measure([&] { catRead(path); });
        const Measurement loaded = measure([&] { load(path); });
        loadedImage.reset();
        const Measurement copied = measure([&] { copyAndSync(path, copy); });
        std::filesystem::remove(copy);
        auto image = orvik::createImage(path, {});
        const std::vector<unsigned char> preferences(1000, 'p');
        const Measurement save = measure([&] {
            image->setSectionData(orvik::PREFERENCES, preferences, false);
            image->saveAs(saved);
        });
        image.reset();
        std::filesystem::remove(saved);
        std::filesystem::remove(path);

        const auto above = [&](const Measurement &m) { return (double(m.peak) - double(size)) / MiB; };
        std::printf("%5lluMiB %9.3f %9.3f %9.2f %11.1f %10.3f %9.3f %14.2f %9.1f\n",
                    static_cast<unsigned long long>(size / MiB), cat.seconds, loaded.seconds,
                    loaded.seconds / cat.seconds, above(loaded), copied.seconds, save.seconds,
                    save.seconds / copied.seconds, above(save));
        std::fflush(stdout);
    }
    std::filesystem::remove_all(benchFolder());
    return 0;
}
