/*
 * Converts between plain text and the scrambled pairs, in memory or from a file. Unscrambling
 * needs no generator state, because each key travels beside its byte.
 */
#include "Web/TextScrambler.h"

#include <chrono>

#include "Win32/FileReplace.h"

namespace ImplantLibrary {

TextScrambler::TextScrambler()
    : m_Generator(static_cast<std::minstd_rand::result_type>(
          std::chrono::system_clock::now().time_since_epoch().count())) {}

std::string TextScrambler::Scramble(const std::string& plain) {
    std::string scrambled;
    scrambled.reserve(plain.size() * 2);
    for (const char c : plain) {
        // For the byte 0x41 and the key 0x0F the pair is 0x4E, 0x0F; XOR of the two gives 0x41
        // again.
        const auto key = static_cast<char>(m_Generator() & 0xFF);
        scrambled.push_back(static_cast<char>(c ^ key));
        scrambled.push_back(key);
    }
    return scrambled;
}

bool TextScrambler::Unscramble(const std::string& scrambled, std::string& plain) {
    plain.clear();
    if (scrambled.empty() || scrambled.size() % 2 != 0) {
        return false;
    }
    plain.reserve(scrambled.size() / 2);
    for (std::string::size_type at = 0; at < scrambled.size(); at += 2) {
        plain.push_back(static_cast<char>(scrambled[at] ^ scrambled[at + 1]));
    }
    return true;
}

std::string ReadScrambledFile(const std::string& path) {
    std::string bytes;
    std::string plain;
    if (!Platform::Win32::ReadFileContents(path, bytes, MaxScrambledFileSize) ||
        !TextScrambler::Unscramble(bytes, plain)) {
        // Empty can only mean failure, since a text that unscrambles yields at least one byte.
        return std::string();
    }
    return plain;
}

} // namespace ImplantLibrary
