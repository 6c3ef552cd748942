/*
 * Reads a file in parallel with pread. Reader threads, the calling one among them, each claim the
 * next piece from a shared atomic counter and walk it in chunks. Each chunk is read with `reach`
 * extra bytes into the thread's own buffer, handed to the visitor, then digested into its own slot
 * of a shared vector. The first exception from any reader stops further claims and is rethrown
 * after every thread has joined.
 */
#include "ParallelFileReader.h"
#include "FastDigest.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <unistd.h>
#include <vector>

namespace orvik {

namespace {

// Copying out of the page cache, the marker search and the digest keep one core busy; a
// few readers side by side take a large image several times faster than one.
constexpr uint64_t maxReaders = 4;

} // namespace

void readExactly(int fd, unsigned char *bytes, uint64_t begin, uint64_t end)
{
    // pread may return fewer bytes than asked, so each pass continues where the last stopped, and
    // a pass interrupted by a signal is simply retried.
    for (uint64_t done = begin; done < end;) {
        const ssize_t got = ::pread(fd, bytes + (done - begin), end - done, off_t(done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            throw std::system_error(errno, std::generic_category(), "read");
        if (got == 0)
            throw std::system_error(std::make_error_code(std::errc::io_error), "file shrank while read");
        done += uint64_t(got);
    }
}

void writeExactly(int fd, const unsigned char *bytes, uint64_t size, uint64_t offset)
{
    for (uint64_t done = 0; done < size;) {
        const ssize_t written = ::pwrite(fd, bytes + done, size - done, off_t(offset + done));
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            throw std::system_error(errno, std::generic_category(), "write");
        done += uint64_t(written);
    }
}

std::vector<uint64_t> readPieces(int fd, uint64_t size, uint64_t reach, const std::function<void(Chunk &chunk)> &visit)
{
    const uint64_t pieces = (size + imageReadPiece - 1) / imageReadPiece;
    std::vector<uint64_t> digests((size + imageReadChunk - 1) / imageReadChunk);
    // One reader per eight pieces, at least one and at most maxReaders: a 40 MiB file has 20
    // pieces and gets 2 readers, while an empty file has no pieces, no digests and reads nothing.
    const uint64_t readers = std::clamp<uint64_t>(pieces / 8, 1, maxReaders);
    std::atomic<uint64_t> nextPiece{0};
    std::mutex failureLock;
    std::exception_ptr failure;
    const auto read = [&] {
        try {
            // Room for one chunk plus its reach, but never more than the whole file.
            std::vector<unsigned char> buffer(std::min(size, imageReadChunk + reach));
            for (uint64_t index; (index = nextPiece.fetch_add(1)) < pieces;) {
                const uint64_t pieceEnd = std::min(size, (index + 1) * imageReadPiece);
                for (uint64_t begin = index * imageReadPiece; begin < pieceEnd; begin += imageReadChunk) {
                    const uint64_t end = std::min(pieceEnd, begin + imageReadChunk);
                    const uint64_t readEnd = std::min(size, end + reach);
                    readExactly(fd, buffer.data(), begin, readEnd);
                    Chunk chunk{index, begin, end, buffer.data(), readEnd - begin};
                    visit(chunk);
                    // Taken after visit and over the chunk alone, not its reach; every chunk has
                    // its own slot, so no two threads write the same element.
                    digests[begin / imageReadChunk] = fastDigest(buffer.data(), end - begin);
                }
            }
        } catch (...) {
            // The other readers stop claiming pieces but finish the one they hold; only the first
            // failure is kept.
            nextPiece = pieces;
            const std::lock_guard<std::mutex> lock(failureLock);
            if (!failure)
                failure = std::current_exception();
        }
    };
    std::vector<std::thread> threads;
    for (uint64_t i = 1; i < readers; ++i) {
        try {
            threads.emplace_back(read);
        } catch (const std::system_error &) {
            // Out of threads (a process limit): the threads there are read it all.
            break;
        }
    }
    // The calling thread reads as well, which is why thread creation starts at one.
    read();
    for (std::thread &thread : threads)
        thread.join();
    if (failure)
        std::rethrow_exception(failure);
    return digests;
}

} // namespace orvik
