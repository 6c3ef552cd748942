// Loading and saving large images against plain file reads and writes of the same bytes.
// Images of 64 MiB, 256 MiB and 1 GiB carry all nine sections near their end, so the
// marker search has to cross the whole file. The files go to $KELMORA_BENCH_DIR, else
// to the system temp folder; each run reports the peak resident memory above the image.
#include "IImage.h"
#include "SectionKey.h"
#include "SectionMarkers.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr uint64_t MiB = 1024 * 1024;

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

// Pseudo-random bytes (no marker occurs by chance) with the nine sections in the last MiB.
std::string imageBytes(uint64_t size)
{
    std::string bytes(size, '\0');
    uint64_t state = 0x9e3779b97f4a7c15u;
    for (uint64_t at = 0; at + 8 <= size; at += 8) {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        std::memcpy(&bytes[at], &state, 8);
    }
    uint64_t at = size - MiB;
    for (const auto &[key, markers] : orvik::sectionMarkers()) {
        const std::string section = markers.end ? markers.start + std::string(16 * 1024, 'd') + *markers.end
                                                : markers.start + std::string(4096 - markers.start.size(), 'd');
        bytes.replace(at, section.size(), section);
        at += section.size() + 1000;
    }
    return bytes;
}

const std::string &imagePath(uint64_t size)
{
    static std::map<uint64_t, std::string> paths;
    auto it = paths.find(size);
    if (it == paths.end()) {
        const std::string path = (benchFolder() / ("image-" + std::to_string(size / MiB) + ".iso")).string();
        const std::string bytes = imageBytes(size);
        std::ofstream(path, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
        it = paths.emplace(size, path).first;
    }
    return it->second;
}

// Starts a measurement: the dirty pages of earlier runs (and of making the image) are
// flushed first, or their write-back would slow this run down; then the peak resident
// memory is reset (Linux: writing 5 to clear_refs).
void startMeasurement()
{
    ::sync();
    std::ofstream("/proc/self/clear_refs") << "5";
}

// Peak resident memory since the last reset, in bytes.
uint64_t peakMemory()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stoull(line.substr(6)) * 1024;
    }
    return 0;
}

void reportMemory(benchmark::State &state, uint64_t size)
{
    const uint64_t peak = peakMemory();
    state.counters["peak_MiB"] = double(peak) / MiB;
    state.counters["above_image_MiB"] = (double(peak) - double(size)) / MiB;
    state.SetBytesProcessed(int64_t(state.iterations() * size));
}

std::vector<unsigned char> plainRead(const std::string &path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat status {};
    ::fstat(fd, &status);
    std::vector<unsigned char> bytes(uint64_t(status.st_size));
    for (uint64_t done = 0; done < bytes.size();) {
        const ssize_t got = ::read(fd, bytes.data() + done, bytes.size() - done);
        if (got <= 0)
            throw std::runtime_error("read failed");
        done += uint64_t(got);
    }
    ::close(fd);
    return bytes;
}

void plainWrite(const std::string &path, const std::vector<unsigned char> &bytes, bool sync)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    for (uint64_t done = 0; done < bytes.size();) {
        const ssize_t written = ::write(fd, bytes.data() + done, std::min<uint64_t>(bytes.size() - done, 1u << 30));
        if (written <= 0)
            throw std::runtime_error("write failed");
        done += uint64_t(written);
    }
    if (sync)
        ::fsync(fd);
    ::close(fd);
}

void PlainRead(benchmark::State &state, uint64_t size)
{
    const std::string &path = imagePath(size);
    startMeasurement();
    for (auto _ : state)
        benchmark::DoNotOptimize(plainRead(path));
    reportMemory(state, size);
}

void Load(benchmark::State &state, uint64_t size)
{
    const std::string &path = imagePath(size);
    startMeasurement();
    for (auto _ : state) {
        auto image = orvik::createImage(path, {});
        for (int key = orvik::BOOTING_PARAMETERS; key <= orvik::FLEXIBLE_CONTAINER; ++key) {
            const auto data = image->sectionData(key);
            if (data.empty())
                throw std::runtime_error("section not found");
            benchmark::DoNotOptimize(data);
        }
    }
    reportMemory(state, size);
}

void PlainWrite(benchmark::State &state, uint64_t size, bool sync)
{
    const std::vector<unsigned char> bytes = plainRead(imagePath(size));
    const std::string target = (benchFolder() / "plain.iso").string();
    startMeasurement();
    for (auto _ : state)
        plainWrite(target, bytes, sync);
    reportMemory(state, size);
    std::filesystem::remove(target);
}

void SaveAs(benchmark::State &state, uint64_t size)
{
    auto image = orvik::createImage(imagePath(size), {});
    const std::string target = (benchFolder() / "saved.iso").string();
    const std::vector<unsigned char> preferences(1000, 'p');
    startMeasurement();
    for (auto _ : state) {
        image->setSectionData(orvik::PREFERENCES, preferences, false);
        image->saveAs(target);
    }
    reportMemory(state, size);
    std::filesystem::remove(target);
}

void registerAll()
{
    for (uint64_t size : {64 * MiB, 256 * MiB, 1024 * MiB}) {
        const std::string suffix = "/" + std::to_string(size / MiB) + "MiB";
        const auto add = [&](const std::string &name, auto function, auto... args) {
            benchmark::RegisterBenchmark((name + suffix).c_str(), function, size, args...)
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime()
                ->MinTime(1.0);
        };
        add("PlainRead", PlainRead);
        add("Load", Load);
        add("PlainWrite", PlainWrite, false);
        add("PlainWriteFsync", PlainWrite, true);
        add("SaveAs", SaveAs);
    }
}

} // namespace

int main(int argc, char **argv)
{
    registerAll();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::filesystem::remove_all(benchFolder());
    return 0;
}
