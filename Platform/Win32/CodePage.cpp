/*
 * Converts text between UTF-8 and UTF-16, one code point at a time, after checking that the code
 * page is one of the three accepted numbers. MultiByteToWide takes each code point from DecodeUtf8
 * and writes one or two UTF-16 units; WideToMultiByte pairs surrogates itself and writes one to
 * four bytes. Both clear the output first, build the result in a local string and swap it in at
 * the end, so an early return leaves the output empty.
 */
#include "Win32/CodePage.h"

namespace Platform::Win32 {
namespace {

bool IsKnownCodePage(unsigned codePage) {
    return codePage == CodePageAnsi || codePage == CodePageOem || codePage == CodePageUtf8;
}

// Decodes one UTF-8 sequence at text[i]; answers false on any malformed form.
bool DecodeUtf8(const std::string& text, size_t& i, char32_t& cp) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    size_t length;
    char32_t minimum;
    if (lead < 0x80) {
        cp = lead;
        ++i;
        return true;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2, cp = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, cp = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, cp = lead & 0x07, minimum = 0x10000;
    } else {
        return false;
    }
    // Written as a subtraction from the size, which cannot wrap because the callers keep i below
    // text.size().
    if (text.size() - i < length)
        return false;
    for (size_t k = 1; k < length; ++k) {
        const unsigned char next = byte(i + k);
        if ((next & 0xC0) != 0x80)
            return false;
        cp = (cp << 6) | (next & 0x3F);
    }
    // The bit patterns alone let bad values through: C0 80 decodes to 0, below the two-byte
    // minimum of 0x80, and ED A0 80 decodes to the surrogate 0xD800.
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return false;
    i += length;
    return true;
}

} // namespace

bool MultiByteToWide(unsigned codePage, const std::string& text, std::u16string& wide) {
    wide.clear();
    if (!IsKnownCodePage(codePage))
        return false;
    std::u16string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        char32_t cp;
        if (!DecodeUtf8(text, i, cp))
            return false;
        if (cp >= 0x10000) {
            // U+1F600 leaves 0xF600 here: the upper ten bits 0x3D give D83D and the lower ten
            // 0x200 give DE00.
            cp -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(cp));
        }
    }
    wide.swap(out);
    return true;
}

bool WideToMultiByte(unsigned codePage, const std::u16string& wide, std::string& text) {
    text.clear();
    if (!IsKnownCodePage(codePage))
        return false;
    std::string out;
    out.reserve(wide.size());
    for (size_t i = 0; i < wide.size(); ++i) {
        char32_t cp = wide[i];
        if (cp >= 0xD800 && cp <= 0xDBFF) {
            if (i + 1 >= wide.size() || wide[i + 1] < 0xDC00 || wide[i + 1] > 0xDFFF)
                return false;
            cp = 0x10000 + ((cp - 0xD800) << 10) + (wide[i + 1] - 0xDC00);
            // The low surrogate is used up here, or the next round would refuse it as unpaired.
            ++i;
        } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
            return false;
        }
        if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }
    text.swap(out);
    return true;
}

} // namespace Platform::Win32
