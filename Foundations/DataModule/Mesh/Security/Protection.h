#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace Security {

class Data;
class HashFunction;

// Salt lengths of the three rounds of a protected payload, and the largest automatic salt. Stored
// payloads depend on them: they never change.
constexpr std::array<std::uint32_t, 3> RoundSaltLengths = {29, 47, 13};
constexpr std::size_t SaltCap = 64;

// The key block: the key constant, then the key text repeated (or cut) to 256 bytes. False for an
// empty key text (the buffer untouched).
bool MakeKeyBlock(const std::string& keyText, Data& block);

// out = input XORed with the salt, then with the key, followed by the salt. Answers out's length.
std::size_t ApplyRound(const HashFunction& hash, const Data& key, const Data& input, const Data& salt, Data& out);
// The reverse: out = the input without its last saltLength bytes, XORed with the key, then with
// those bytes. False (out untouched) when the input is shorter than the salt.
bool UndoRound(const HashFunction& hash, const Data& key, const Data& input, std::size_t saltLength, Data& out);

std::size_t AutoSaltLength(const Data& key, const Data& input);
std::size_t AutoSaltLengthOfProtected(const Data& key, const Data& protectedInput);

// The protected form: three salted rounds under the key block, then the CRC-32 of the payload and
// of the scrambled body, each 32-bit little-endian. Unprotecting checks both, so a wrong key text or
// a damaged payload fails. Both leave the output alone when they fail.
bool ProtectData(const std::string& keyText, const std::string& payload, std::string& out);
bool UnprotectData(const std::string& keyText, const std::string& protectedBytes, std::string& out);

} // namespace Security
