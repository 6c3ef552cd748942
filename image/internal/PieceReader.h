#pragma once

#include <cstdint>
#include <functional>

namespace orvik {

// The stretch of a file that is read, searched and digested at once; pieces begin at its
// multiples.
constexpr uint64_t imageReadPiece = uint64_t(2) << 20;

// What a reader thread sees of one piece: the file's bytes [begin, end), followed by up to
// `reach` bytes of the next piece (fewer at the end of the file), so that a search can find
// what straddles two pieces.
struct Piece
{
    uint64_t index;
    uint64_t begin;
    uint64_t end;
    unsigned char *data; // [begin, end + available reach); the visitor may change it
    uint64_t size;       // bytes in data
};

// Reads [0, size) of the open file with pread, as cat does, each reader thread into its
// own reused buffer, and hands every piece to `visit`, from several threads at once. A
// thread the system refuses to create leaves the reading to the ones there are.
// Throws std::system_error; a file that ends early counts as an input/output error.
void readPieces(int fd, uint64_t size, uint64_t reach, const std::function<void(Piece &piece)> &visit);

// Reads [begin, end) of the file into `bytes`. Throws std::system_error.
void readExactly(int fd, unsigned char *bytes, uint64_t begin, uint64_t end);

// Writes `size` bytes at `offset` of the file. Throws std::system_error.
void writeExactly(int fd, const unsigned char *bytes, uint64_t size, uint64_t offset);

} // namespace orvik
