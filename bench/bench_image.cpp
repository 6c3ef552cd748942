// Loading and saving images against what the plain tools do with the same file, with a
// warm page cache: a load against `cat IMAGE > /dev/null`, a Save as against `cp` followed
// by `sync`, and a save in place without edits. Each image is written twice, once in 4 KiB
// writes and once in 2 MiB writes, since the page cache may hold the two differently.
// Every figure is the median of several runs, measured both as a step inside this process
// and as a whole process (this program started again for the one operation, `cat` and
// `cp`/`sync` started by the shell; the start-up of an empty run is printed apart). The
// memory figure is the peak of the process's resident memory above what it held before
// the step: with nothing of the file mapped, that is private memory.
// A load is fixed work (threads, the marker table, reading the sections again) plus work per
// byte: a line fitted to the load's and cat's times over small images gives each part apart,
// and every size's load is also compared with cat net of their fixed parts.
// A save in place without edits confirms the file from its time stamps where they had
// settled before the load (the image is left that long first), and reads the file where they
// moved: both are timed, the second after a touch.
// Files go to $KELMORA_BENCH_DIR, else the temp folder; $KELMORA_BENCH_RUNS sets the runs.
// Usage: bench_image [SIZE_MiB...] (64, 1024 and 4096 where none are given)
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
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

constexpr uint64_t MiB = 1024 * 1024;

int runs()
{
    const char *configured = std::getenv("KELMORA_BENCH_RUNS");
    return configured ? std::max(1, std::atoi(configured)) : 5;
}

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

std::string shellQuoted(const std::string &text)
{
    return "'" + text + "'";
}

// Pseudo-random bytes (no marker occurs by chance) with the nine sections in the last MiB,
// written `writeSize` bytes at a time and flushed.
std::string makeImage(uint64_t size, uint64_t writeSize)
{
    const std::string path =
        (benchFolder() / ("image-" + std::to_string(size / MiB) + "-" + std::to_string(writeSize / 1024) + "k.iso"))
            .string();
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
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
            uint64_t at = std::min<uint64_t>(piece.size(), size - done) - MiB;
            for (const auto &[key, markers] : orvik::sectionMarkers()) {
                const std::string section = markers.end ? markers.start + std::string(16 * 1024, 'd') + *markers.end
                                                        : markers.start + std::string(4096 - markers.start.size(), 'd');
                piece.replace(at, section.size(), section);
                at += section.size() + 1000;
            }
        }
        const uint64_t length = std::min<uint64_t>(piece.size(), size - done);
        for (uint64_t at = 0; at < length; at += writeSize) {
            const size_t chunk = std::min(writeSize, length - at);
            if (::write(fd, piece.data() + at, chunk) != ssize_t(chunk))
                throw std::runtime_error("cannot write the image");
        }
    }
    ::fsync(fd);
    ::close(fd);
    return path;
}

void resetPeakMemory()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

uint64_t statusField(const char *name)
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind(name, 0) == 0)
            return std::stoull(line.substr(std::strlen(name))) * 1024;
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

std::shared_ptr<orvik::IImage> load(const std::string &path)
{
    auto image = orvik::createImage(path, {});
    if (!image || image->availableSections().size() != 9)
        throw std::runtime_error("the image did not load with all its sections");
    return image;
}

void edit(orvik::IImage &image, char fill)
{
    image.setSectionData(orvik::PREFERENCES, std::vector<unsigned char>(1000, static_cast<unsigned char>(fill)), false);
}

struct Measurement
{
    double seconds;  // median
    double aboveMiB; // peak resident memory above the start, largest of the runs
};

// The median of the runs, after one that warms the page cache. Dirty pages are flushed
// before each run, or their write-back would slow it down; `prepare` runs unmeasured.
Measurement measure(const std::function<void()> &operation, const std::function<void()> &prepare = {},
                    int count = runs())
{
    if (prepare)
        prepare();
    operation();
    std::vector<double> times;
    double above = 0;
    for (int run = 0; run < count; ++run) {
        if (prepare)
            prepare();
        ::sync();
        resetPeakMemory();
        const double before = double(statusField("VmRSS:"));
        const auto start = std::chrono::steady_clock::now();
        operation();
        times.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        above = std::max(above, (double(statusField("VmHWM:")) - before) / MiB);
    }
    std::sort(times.begin(), times.end());
    return {times[times.size() / 2], above};
}

// A line through (bytes, seconds) points by least squares.
struct Line
{
    double fixedSeconds;
    double secondsPerGiB;
};

Line fitLine(const std::vector<std::pair<double, double>> &points)
{
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (const auto &[x, y] : points) {
        sx += x;
        sy += y;
        sxx += x * x;
        sxy += x * y;
    }
    const double n = double(points.size());
    const double slope = (n * sxy - sx * sy) / (n * sxx - sx * sx);
    return {(sy - slope * sx) / n, slope * double(1024 * MiB)};
}

// A file's time stamps that a save may trust must be older than its load by more than their
// grain (two seconds at the coarsest) and a second's margin; a fresh image waits that long.
void letSettle(const std::string &path)
{
    struct stat status
    {};
    if (::stat(path.c_str(), &status) != 0)
        throw std::runtime_error("cannot stat the image");
    const auto newest =
        std::chrono::system_clock::time_point(std::chrono::duration_cast<std::chrono::system_clock::duration>(
            std::chrono::seconds(std::max(status.st_mtim.tv_sec, status.st_ctim.tv_sec) + 1)));
    std::this_thread::sleep_until(newest + std::chrono::milliseconds(3100));
}

void run(const std::string &command)
{
    if (std::system(command.c_str()) != 0)
        throw std::runtime_error("failed: " + command);
}

std::string self;

// A single operation in a process of its own.
int runOne(int argc, char **argv)
{
    const std::string what = argv[1];
    if (what == "--nothing")
        return 0;
    if (what == "--load" && argc == 3) {
        load(argv[2]);
        return 0;
    }
    if (what == "--save-as" && argc == 4) {
        auto image = load(argv[2]);
        edit(*image, 'p');
        image->saveAs(argv[3]);
        return 0;
    }
    return 2;
}

} // namespace

int main(int argc, char **argv)
{
    self = std::filesystem::canonical("/proc/self/exe").string();
    if (argc > 1 && argv[1][0] == '-')
        return runOne(argc, argv);
    std::vector<uint64_t> sizes;
    for (int i = 1; i < argc; ++i)
        sizes.push_back(std::stoull(argv[i]) * MiB);
    if (sizes.empty())
        sizes = {64 * MiB, 1024 * MiB, 4096 * MiB};

    const Measurement startup = measure([] { run(shellQuoted(self) + " --nothing"); });
    std::printf("median of %d runs; start-up of an empty process run: %.3f s\n", runs(), startup.seconds);

    // The load's fixed part against its part per byte, in the 2 MiB layout.
    std::vector<std::pair<double, double>> loads;
    std::vector<std::pair<double, double>> cats;
    std::printf("%-10s %10s %10s\n", "image", "load ms", "cat ms");
    for (const uint64_t size : {1 * MiB, 2 * MiB, 4 * MiB, 8 * MiB, 16 * MiB, 32 * MiB, 64 * MiB, 128 * MiB}) {
        const std::string path = makeImage(size, 2 * MiB);
        std::shared_ptr<orvik::IImage> loaded;
        // Small images take little time, and more runs steady the fit.
        const Measurement loadStep = measure([&] { loaded = load(path); }, [&] { loaded.reset(); }, 4 * runs());
        loaded.reset();
        const Measurement cat = measure([&] { catRead(path); }, {}, 4 * runs());
        loads.emplace_back(double(size), loadStep.seconds);
        cats.emplace_back(double(size), cat.seconds);
        std::printf("%4llu MiB   %10.2f %10.2f\n", static_cast<unsigned long long>(size / MiB), loadStep.seconds * 1e3,
                    cat.seconds * 1e3);
        std::filesystem::remove(path);
    }
    const Line loadLine = fitLine(loads);
    const Line catLine = fitLine(cats);
    std::printf("fitted over 1-128 MiB: load %.2f ms fixed + %.1f ms per GiB; cat %.2f ms fixed + %.1f ms per GiB; "
                "per-byte ratio %.2f\n\n",
                loadLine.fixedSeconds * 1e3, loadLine.secondsPerGiB * 1e3, catLine.fixedSeconds * 1e3,
                catLine.secondsPerGiB * 1e3, loadLine.secondsPerGiB / catLine.secondsPerGiB);

    std::printf("%-14s %-24s %9s %9s %10s %10s %9s\n", "image", "operation", "step s", "process s", "step ratio",
                "proc ratio", "+MiB");
    // Against the plain tool's figure of the same kind; a process's figure without the
    // start-up of an empty run, where what is left is large enough to compare.
    const auto row = [&](const std::string &image, const char *name, const Measurement &step, double process,
                         const Measurement *plainStep, double plainProcess) {
        std::string stepRatio;
        std::string processRatio;
        if (plainStep) {
            stepRatio = std::to_string(step.seconds / plainStep->seconds).substr(0, 4);
            if (plainProcess - startup.seconds > 0.005)
                processRatio =
                    std::to_string((process - startup.seconds) / (plainProcess - startup.seconds)).substr(0, 4);
        }
        std::printf("%-14s %-24s %9.3f %9.3f %10s %10s %9.1f\n", image.c_str(), name, step.seconds, process,
                    stepRatio.c_str(), processRatio.c_str(), step.aboveMiB);
        std::fflush(stdout);
    };
    for (uint64_t size : sizes) {
        for (uint64_t writeSize : {4 * uint64_t(1024), 2 * MiB}) {
            const std::string name = std::to_string(size / MiB) + "MiB/" + (writeSize == 2 * MiB ? "2MiB" : "4KiB");
            const std::string path = makeImage(size, writeSize);
            const std::string copy = (benchFolder() / "copy.iso").string();
            const std::string saved = (benchFolder() / "saved.iso").string();

            const Measurement cat = measure([&] { catRead(path); });
            const Measurement catProcess = measure([&] { run("cat " + shellQuoted(path) + " > /dev/null"); });
            std::shared_ptr<orvik::IImage> loaded;
            const Measurement loadStep = measure([&] { loaded = load(path); }, [&] { loaded.reset(); });
            loaded.reset();
            const Measurement loadProcess = measure([&] { run(shellQuoted(self) + " --load " + shellQuoted(path)); });
            row(name, "cat", cat, catProcess.seconds, nullptr, 0);
            row(name, "load", loadStep, loadProcess.seconds, &cat, catProcess.seconds);
            const Measurement catPerByte{cat.seconds - catLine.fixedSeconds, 0};
            const Measurement loadPerByte{loadStep.seconds - loadLine.fixedSeconds, loadStep.aboveMiB};
            row(name, "load net of fixed parts", loadPerByte, 0, &catPerByte, 0);

            const Measurement copied = measure([&] { copyAndSync(path, copy); });
            const Measurement copiedProcess = measure(
                [&] { run("cp " + shellQuoted(path) + " " + shellQuoted(copy) + " && sync " + shellQuoted(copy)); });
            std::filesystem::remove(copy);
            // After Save as the image is the new file: each run saves from a fresh load.
            std::shared_ptr<orvik::IImage> image;
            const Measurement saveAs = measure([&] { image->saveAs(saved); },
                                               [&] {
                                                   image.reset();
                                                   std::filesystem::remove(saved);
                                                   image = load(path);
                                                   edit(*image, 'p');
                                               });
            image.reset();
            std::filesystem::remove(saved);
            const Measurement saveAsProcess =
                measure([&] { run(shellQuoted(self) + " --save-as " + shellQuoted(path) + " " + shellQuoted(saved)); },
                        [&] { std::filesystem::remove(saved); });
            std::filesystem::remove(saved);
            row(name, "cp + sync", copied, copiedProcess.seconds, nullptr, 0);
            row(name, "save as", saveAs, saveAsProcess.seconds, &copied, copiedProcess.seconds);

            letSettle(path);
            image = load(path);
            const Measurement unchanged = measure([&] { image->save(); });
            const Measurement touched = measure([&] { image->save(); },
                                                [&] {
                                                    if (::utimensat(AT_FDCWD, path.c_str(), nullptr, 0) != 0)
                                                        throw std::runtime_error("cannot touch the image");
                                                });
            image.reset();
            row(name, "save in place, no edit", unchanged, 0, nullptr, 0);
            row(name, "  the same after a touch", touched, 0, nullptr, 0);
            std::printf("%-14s no-edit save in place: %.3f ms (after a touch: %.1f ms)\n", name.c_str(),
                        unchanged.seconds * 1e3, touched.seconds * 1e3);
            std::filesystem::remove(path);
        }
    }
    std::filesystem::remove_all(benchFolder());
    return 0;
}
