/*
 * Decodes compiled message catalogues, filters them by comparing printf-style conversions, and
 * encodes them again. Read checks the header, both string tables and each text against the size of
 * the bytes before it stores any entry. DropMismatchedFormats splits an entry into its plural
 * forms, has Parse reduce each form to argument types, and keeps the entry when every translated
 * form passes SameAs. ToBytes then lays out what is left as a new catalogue, so a caller filters
 * between reading and writing.
 */
#include "Languages/MessageCatalogue.h"

#include <cstdint>
#include <cstring>
#include <map>

namespace VantelGUIFramework {
namespace {

// Compared in the byte order of the machine: a match with the second value means that each word
// needs Swap.
constexpr std::uint32_t Magic = 0x950412deu;
constexpr std::uint32_t SwappedMagic = 0xde120495u;
constexpr std::size_t HeaderSize = 28;

std::uint32_t Swap(std::uint32_t value) {
    return (value >> 24) | ((value >> 8) & 0xff00u) | ((value << 8) & 0xff0000u) | (value << 24);
}

// The conversions of a printf-style format.
struct Conversions {
    std::vector<std::string> sequential;
    // Gaps stay gaps: "%2$d" alone gives {2: "i"}, which differs from {1: "i"}.
    std::map<unsigned long, std::string> positional;
    int malformed = 0;
    bool hasWrite = false;
    // Set when numbered and unnumbered arguments meet in one format, or when one number is used
    // with two types; SameAs then refuses the pair.
    bool mixed = false;
};

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Digits at `i` followed by '$': the position (from 1), and `i` moved past the '$'.
bool ReadPosition(const std::string& text, std::size_t& i, unsigned long& position) {
    // Works on a copy of `i`, so a failed read leaves the digits in place: in "%5d" no '$' follows
    // the 5, and Parse reads it again as a width.
    std::size_t j = i;
    unsigned long value = 0;
    // The loop stops once `value` has six digits, so it cannot overflow; a further digit then
    // stands where '$' is needed and the number is refused.
    while (j < text.size() && IsDigit(text[j]) && value < 100000)
        value = value * 10 + static_cast<unsigned long>(text[j++] - '0');
    if (j == i || j >= text.size() || text[j] != '$' || value == 0)
        return false;
    position = value;
    i = j + 1;
    return true;
}

// The argument type a conversion character takes with its length modifier; empty for one that takes
// none ("%m"), "?" for a character that is no conversion.
std::string ArgumentType(char conversion, const std::string& length) {
    // Letters within a group are interchangeable, so "%x" may translate "%u", but the length
    // counts: "%ld" gives "li" and "%d" gives "i".
    switch (conversion) {
    case 'd':
    case 'i':
        return length + "i";
    case 'o':
    case 'u':
    case 'x':
    case 'X':
        return length + "u";
    case 'e':
    case 'E':
    case 'f':
    case 'F':
    case 'g':
    case 'G':
    case 'a':
    case 'A':
        return length + "f";
    case 'c':
        return length + "c";
    case 'C':
        return "lc";
    case 's':
        return length + "s";
    case 'S':
        return "ls";
    case 'p':
        return "p";
    case 'n':
        return length + "n";
    case 'm':
        return std::string();
    default:
        return "?";
    }
}

Conversions Parse(const std::string& text) {
    Conversions found;
    bool anySequential = false;
    bool anyPositional = false;
    const auto take = [&](bool positional, unsigned long position, const std::string& type) {
        if (positional) {
            anyPositional = true;
            auto [place, added] = found.positional.emplace(position, type);
            if (!added && place->second != type)
                found.mixed = true;
        } else {
            anySequential = true;
            found.sequential.push_back(type);
        }
    };
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] != '%') {
            ++i;
            continue;
        }
        ++i;
        if (i < text.size() && text[i] == '%') {
            ++i;
            continue;
        }
        unsigned long position = 0;
        const bool positional = ReadPosition(text, i, position);
        // A space is a flag, so "100% sure" holds a conversion of type "s".
        while (i < text.size() && std::strchr("-+ #0'I", text[i]) != nullptr)
            ++i;
        // Width and precision: digits, or '*' taking an int argument of its own.
        for (int part = 0; part < 2; ++part) {
            if (part == 1) {
                if (i >= text.size() || text[i] != '.')
                    break;
                ++i;
            }
            if (i < text.size() && text[i] == '*') {
                ++i;
                unsigned long starPosition = 0;
                const bool starPositional = ReadPosition(text, i, starPosition);
                // A '*' must be numbered exactly when its conversion is: "%1$*2$d" is consistent,
                // "%1$*d" is not.
                if (starPositional != positional)
                    found.mixed = true;
                // Taken before the value itself, in the order printf reads them: "%*.*f" gives
                // "i", "i", "f".
                take(starPositional, starPosition, "i");
            } else {
                while (i < text.size() && IsDigit(text[i]))
                    ++i;
            }
        }
        std::string length;
        // Two-letter modifiers come before their first letter; otherwise "%lld" would match "l"
        // and leave an 'l' that is no conversion.
        for (const char* modifier : {"hh", "ll", "h", "l", "L", "q", "j", "z", "Z", "t"}) {
            if (text.compare(i, std::strlen(modifier), modifier) == 0) {
                length = modifier;
                i += length.size();
                break;
            }
        }
        const std::string type = i < text.size() ? ArgumentType(text[i], length) : std::string("?");
        if (type == "?") {
            ++found.malformed;
            // The character at `i` is not consumed, so a '%' there opens the next sequence.
            continue;
        }
        ++i;
        if (type.empty())
            continue;
        if (type.back() == 'n')
            found.hasWrite = true;
        take(positional, position, type);
    }
    if (anySequential && anyPositional)
        found.mixed = true;
    return found;
}

// The argument types by position (from 1), whichever form the format numbers them in.
std::map<unsigned long, std::string> ByPosition(const Conversions& conversions) {
    // Unnumbered types get the positions 1, 2 and so on: "%s %d" becomes {1: "s", 2: "i"}, the
    // same map as "%2$d %1$s".
    std::map<unsigned long, std::string> types = conversions.positional;
    for (std::size_t i = 0; i < conversions.sequential.size(); ++i)
        types.emplace(i + 1, conversions.sequential[i]);
    return types;
}

// A translation may number its arguments to put them in another order ("%2$d ... %1$s").
bool SameAs(const Conversions& original, const Conversions& translation) {
    // An original with "%n" needs no test of its own: its type is in the map, which a translation
    // without "%n" cannot equal.
    if (translation.hasWrite || translation.mixed || original.mixed)
        return false;
    return ByPosition(original) == ByPosition(translation) && original.malformed == translation.malformed;
}

// Gives at least one part: an empty text yields one empty form, and a NUL at the end yields an
// empty last form.
std::vector<std::string> SplitAtNul(const std::string& text) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('\0', start);
        parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos)
            return parts;
        start = end + 1;
    }
}

void PutWord(std::string& bytes, std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8)
        bytes.push_back(static_cast<char>((value >> shift) & 0xffu));
}

} // namespace

bool MessageCatalogue::SameConversions(const std::string& original, const std::string& translation) {
    return SameAs(Parse(original), Parse(translation));
}

bool MessageCatalogue::Read(const std::string& bytes, std::string& failure) {
    // After a failure the catalogue is empty: the old entries go here, and new ones are stored
    // only once all were read.
    m_Entries.clear();
    if (bytes.size() < HeaderSize) {
        failure = "shorter than a catalogue header";
        return false;
    }
    const auto rawWord = [&bytes](std::size_t offset) {
        std::uint32_t value = 0;
        std::memcpy(&value, bytes.data() + offset, sizeof value);
        return value;
    };
    const std::uint32_t magic = rawWord(0);
    if (magic != Magic && magic != SwappedMagic) {
        failure = "not a compiled message catalogue";
        return false;
    }
    const bool swapped = magic == SwappedMagic;
    const auto word = [&](std::size_t offset) { return swapped ? Swap(rawWord(offset)) : rawWord(offset); };
    const std::uint32_t revision = word(4);
    if ((revision >> 16) > 1) {
        failure = "unknown catalogue revision";
        return false;
    }
    const std::uint64_t count = word(8);
    const std::uint64_t originals = word(12);
    const std::uint64_t translations = word(16);
    const std::uint64_t size = bytes.size();
    // A table row takes 8 bytes, a length and an offset. The sums are 64-bit, so 32-bit values
    // from the file cannot wrap round, and passing the check limits `count` to an eighth of the
    // size before memory is reserved for it.
    if (originals + count * 8 > size || translations + count * 8 > size) {
        failure = "string tables outside the catalogue";
        return false;
    }
    std::vector<Entry> entries;
    entries.reserve(static_cast<std::size_t>(count));
    const auto text = [&](std::uint64_t table, std::uint64_t index, std::string& out) {
        const std::uint64_t length = word(static_cast<std::size_t>(table + index * 8));
        const std::uint64_t offset = word(static_cast<std::size_t>(table + index * 8 + 4));
        if (offset + length > size)
            return false;
        out.assign(bytes, static_cast<std::size_t>(offset), static_cast<std::size_t>(length));
        return true;
    };
    for (std::uint64_t i = 0; i < count; ++i) {
        Entry entry;
        if (!text(originals, i, entry.original) || !text(translations, i, entry.translation)) {
            failure = "a text outside the catalogue";
            return false;
        }
        entries.push_back(std::move(entry));
    }
    m_Entries = std::move(entries);
    return true;
}

std::size_t MessageCatalogue::DropMismatchedFormats() {
    const std::size_t before = m_Entries.size();
    std::vector<Entry> kept;
    kept.reserve(before);
    for (Entry& entry : m_Entries) {
        if (entry.original.empty()) {
            kept.push_back(std::move(entry));
            continue;
        }
        // The context is no part of the format.
        const std::size_t contextEnd = entry.original.find('\x04');
        const std::string original =
            contextEnd == std::string::npos ? entry.original : entry.original.substr(contextEnd + 1);
        // Languages differ in their number of plural forms, so a translated form may match any
        // original form. With "one file" and "%d files", a form without conversions and one with a
        // single int both pass; one with "%s" drops the whole entry.
        std::vector<Conversions> originals;
        for (const std::string& form : SplitAtNul(original))
            originals.push_back(Parse(form));
        bool safe = true;
        for (const std::string& form : SplitAtNul(entry.translation)) {
            const Conversions translated = Parse(form);
            bool matches = false;
            for (const Conversions& candidate : originals)
                matches = matches || SameAs(candidate, translated);
            safe = safe && matches;
        }
        if (safe)
            kept.push_back(std::move(entry));
    }
    m_Entries = std::move(kept);
    return before - m_Entries.size();
}

std::string MessageCatalogue::ToBytes() const {
    const std::uint32_t count = static_cast<std::uint32_t>(m_Entries.size());
    // Header, original table, translation table, then texts: for two entries the tables start at
    // 28 and 44 and the texts at 60.
    const std::uint32_t originals = HeaderSize;
    const std::uint32_t translations = originals + count * 8;
    const std::uint32_t strings = translations + count * 8;
    std::string bytes;
    PutWord(bytes, Magic);
    PutWord(bytes, 0);
    PutWord(bytes, count);
    PutWord(bytes, originals);
    PutWord(bytes, translations);
    PutWord(bytes, 0);
    PutWord(bytes, strings);
    std::string pool;
    std::string originalTable;
    std::string translationTable;
    for (const Entry& entry : m_Entries) {
        PutWord(originalTable, static_cast<std::uint32_t>(entry.original.size()));
        PutWord(originalTable, static_cast<std::uint32_t>(strings + pool.size()));
        pool += entry.original;
        pool.push_back('\0');
    }
    // A second pass, because the pool is shared: the offsets of the translations continue after
    // the last original.
    for (const Entry& entry : m_Entries) {
        PutWord(translationTable, static_cast<std::uint32_t>(entry.translation.size()));
        PutWord(translationTable, static_cast<std::uint32_t>(strings + pool.size()));
        pool += entry.translation;
        pool.push_back('\0');
    }
    return bytes + originalTable + translationTable + pool;
}

} // namespace VantelGUIFramework
