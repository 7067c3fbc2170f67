#pragma once

#include <cstdint>
#include <random>
#include <string>

namespace ImplantLibrary {

// The implant library's scrambled text form, in which the update server sends every document read into
// memory and in which the makers' catalogue files lie: for each plain byte c the pair (c XOR k, k), k a
// key byte drawn for that byte. A non-empty scrambled text has an even length; the empty text scrambles
// to the empty text, which does not unscramble. Not a cipher: it keeps nothing secret.
class TextScrambler {
public:
    // Seeded with the current time.
    TextScrambler();

    std::string Scramble(const std::string& plain);
    // False, plain emptied, for an empty text or one of odd length.
    static bool Unscramble(const std::string& scrambled, std::string& plain);

private:
    std::minstd_rand m_Generator;
};

// The largest scrambled file read: the makers' catalogues hold far less.
constexpr uint64_t MaxScrambledFileSize = uint64_t(256) << 20;

// The file's bytes unscrambled; empty when it cannot be read or does not unscramble.
std::string ReadScrambledFile(const std::string& path);

} // namespace ImplantLibrary
