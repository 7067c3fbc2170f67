#include "Security/Protection.h"

#include "Security/Data.h"
#include "Security/HashXor.h"
#include "Security/KeyConstant.h"

#include <algorithm>

namespace Security {
namespace {

constexpr std::size_t KeyTextPart = Data::KeyBlockSize - KeyConstant::Size;

void AppendLittleEndian(std::string& out, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        out += static_cast<char>((value >> (8 * i)) & 0xFF);
    }
}

std::uint32_t ReadLittleEndian(const std::string& bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i) {
        value = (value << 8) | static_cast<std::uint8_t>(bytes[at + static_cast<std::size_t>(i)]);
    }
    return value;
}

} // namespace

bool MakeKeyBlock(const std::string& keyText, Data& block) {
    if (keyText.empty()) {
        return false;
    }
    std::string bytes = KeyConstant::Get().ToString();
    bytes.reserve(Data::KeyBlockSize);
    while (bytes.size() < Data::KeyBlockSize) {
        bytes.append(keyText, 0, std::min(keyText.size(), Data::KeyBlockSize - bytes.size()));
    }
    static_assert(KeyTextPart == 256, "the key text fills 256 bytes");
    block.AssignKeyBlock(bytes.data());
    std::fill(bytes.begin(), bytes.end(), '\0');
    return true;
}

std::size_t ApplyRound(const HashFunction& hash, const Data& key, const Data& input, const Data& salt, Data& out) {
    Data result(input);
    hash.Apply(salt, result);
    hash.Apply(key, result);
    result.Append(salt);
    out = result;
    return out.GetLength();
}

bool UndoRound(const HashFunction& hash, const Data& key, const Data& input, std::size_t saltLength, Data& out) {
    if (input.GetLength() < saltLength) {
        return false;
    }
    Data head;
    Data salt;
    input.Split(head, salt, input.GetLength() - saltLength);
    hash.Apply(key, head);
    hash.Apply(salt, head);
    out = head;
    return true;
}

std::size_t AutoSaltLength(const Data& key, const Data& input) {
    return std::max(key.GetLength(), std::min(input.GetLength(), SaltCap));
}

std::size_t AutoSaltLengthOfProtected(const Data& key, const Data& protectedInput) {
    const std::size_t length = protectedInput.GetLength();
    const std::size_t salt = length < 2 * SaltCap ? length / 2 : SaltCap;
    return std::max(salt, key.GetLength());
}

bool ProtectData(const std::string& keyText, const std::string& payload, std::string& out) {
    Data key;
    if (!MakeKeyBlock(keyText, key)) {
        return false;
    }
    const Data plain(payload);
    const std::uint32_t payloadCheck = plain.Checksum();
    Data rounds(plain);
    for (const std::uint32_t saltLength : RoundSaltLengths) {
        const Data salt(static_cast<std::size_t>(saltLength));
        ApplyRound(DefaultHashFunction(), key, rounds, salt, rounds);
    }
    std::string result = rounds.ToString();
    AppendLittleEndian(result, payloadCheck);
    AppendLittleEndian(result, rounds.Checksum());
    out.swap(result);
    return true;
}

bool UnprotectData(const std::string& keyText, const std::string& protectedBytes, std::string& out) {
    Data key;
    if (!MakeKeyBlock(keyText, key) || protectedBytes.size() < 8) {
        return false;
    }
    const std::size_t bodyLength = protectedBytes.size() - 8;
    const std::uint32_t payloadCheck = ReadLittleEndian(protectedBytes, bodyLength);
    const std::uint32_t bodyCheck = ReadLittleEndian(protectedBytes, bodyLength + 4);
    Data rounds;
    rounds.AssignRange(protectedBytes, 0, bodyLength);
    if (rounds.Checksum() != bodyCheck) {
        return false;
    }
    for (auto saltLength = RoundSaltLengths.rbegin(); saltLength != RoundSaltLengths.rend(); ++saltLength) {
        if (!UndoRound(DefaultHashFunction(), key, rounds, *saltLength, rounds)) {
            return false;
        }
    }
    if (rounds.Checksum() != payloadCheck) {
        return false;
    }
    out = rounds.ToString();
    return true;
}

} // namespace Security
