#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace orvik {

// The stretch of a file that one reader thread takes at a time; pieces begin at its multiples.
constexpr uint64_t imageReadPiece = uint64_t(2) << 20;
// What one read brings in, and what one digest covers: small enough that a reader's buffer
// costs a fresh process few page faults, as cat's does, and that reading again what holds
// the sections costs little; a whole part of a piece.
constexpr uint64_t imageReadChunk = uint64_t(128) << 10;

// What a reader thread sees of one read: the file's bytes [begin, end), part of piece
// `index`, followed by up to `reach` further bytes of the file (fewer at its end), so that
// a search can find what straddles two reads.
struct Chunk
{
    uint64_t index;
    uint64_t begin;
    uint64_t end;
    unsigned char *data; // [begin, end + available reach); the visitor may change it
    uint64_t size;       // bytes in data
};

// Reads [0, size) of the open file with pread, as cat does, each reader thread a piece at
// a time into its own reused buffer, and hands every read to `visit`, from several threads
// at once. A thread the system refuses to create leaves the reading to the ones there are.
// Returns the digest of every chunk, in file order, taken of its bytes as `visit` left them.
// Throws std::system_error; a file that ends early counts as an input/output error.
std::vector<uint64_t> readPieces(int fd, uint64_t size, uint64_t reach, const std::function<void(Chunk &chunk)> &visit);

// Reads [begin, end) of the file into `bytes`. Throws std::system_error.
void readExactly(int fd, unsigned char *bytes, uint64_t begin, uint64_t end);

// Writes `size` bytes at `offset` of the file. Throws std::system_error.
void writeExactly(int fd, const unsigned char *bytes, uint64_t size, uint64_t offset);

} // namespace orvik
