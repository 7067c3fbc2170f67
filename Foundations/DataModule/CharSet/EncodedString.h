#pragma once

#include <string>

#include "CharSet/StringEncoding.h"

namespace Orvane::DataModule {

// Text bytes together with the encoding they are in. Wide text is carried as its 16-bit units in
// host byte order, two bytes each.
class EncodedString {
public:
    EncodedString() = default;
    EncodedString(std::string text, StringEncoding encoding)
        : m_Text(std::move(text)), m_Encoding(encoding) {}
    // The units' bytes; encoding ASCII given means UTF-16 in host order.
    EncodedString(const std::u16string& wide, StringEncoding encoding);
    EncodedString(const std::u16string& wide, bool nativeByteOrder);

    const std::string& GetText() const { return m_Text; }
    StringEncoding GetEncoding() const { return m_Encoding; }
    void Assign(std::string text, StringEncoding encoding) {
        m_Text = std::move(text);
        m_Encoding = encoding;
    }
    void SetEncoding(StringEncoding encoding) { m_Encoding = encoding; }

    bool operator==(const EncodedString& other) const {
        return m_Encoding == other.m_Encoding && m_Text == other.m_Text;
    }
    bool operator!=(const EncodedString& other) const { return !(*this == other); }

    // The bytes two at a time as 16-bit units; an odd last byte is dropped.
    std::u16string ToWide() const;

    // All or nothing: on failure out is an empty text in the target encoding, the answer false, and
    // the reason goes to the debug trace. A conversion to the own encoding runs all the same, which
    // checks the bytes.
    bool ConvertTo(StringEncoding target, EncodedString& out) const;
    EncodedString ConvertTo(StringEncoding target) const;

    EncodedString ToUtf8() const { return ConvertTo(Encoding::UTF8); }
    std::string ToUtf8String() const { return ToUtf8().GetText(); }
    EncodedString ToUtf16(bool nativeByteOrder) const { return ConvertTo(Utf16Encoding(nativeByteOrder)); }
    std::u16string ToUtf16WString(bool nativeByteOrder) const { return ToUtf16(nativeByteOrder).ToWide(); }
    EncodedString ToUtf32(bool nativeByteOrder) const { return ConvertTo(Utf32Encoding(nativeByteOrder)); }
    // Two 16-bit units per character.
    std::u16string ToUtf32WString(bool nativeByteOrder) const { return ToUtf32(nativeByteOrder).ToWide(); }

    static const EncodedString& Empty();
    static const EncodedString& Space();
    static const EncodedString& CrLf();
    static std::u16string Utf16ByteOrderMark();
    static std::u16string Utf32ByteOrderMark();

private:
    std::string m_Text;
    StringEncoding m_Encoding = Encoding::ASCII;
};

std::string ConvertToUtf8(const std::string& text, StringEncoding encoding = Encoding::ASCII);
// The wide text taken as UTF-16 in host order.
std::string ConvertWideToUtf8(const std::u16string& wide);
std::u16string ConvertUtf8ToWide(const std::string& utf8);
std::u16string ConvertAsciiToWide(const std::string& ascii);
std::u16string ConvertToWide(const std::string& text, StringEncoding encoding, bool nativeByteOrder = true);

// True for an empty text; else whether the bytes convert to their own encoding unchanged.
bool IsValidInEncoding(const std::string& text, StringEncoding encoding);
bool IsValidAscii(const std::string& text);
bool IsValidUtf8(const std::string& text);

} // namespace Orvane::DataModule
