/*
 * Implements the conversions of EncodedString and the free helpers built on them. Conversions and
 * validity checks all run through ConvertEncodedText. The helpers pass on the empty text that a
 * failed conversion leaves, so an empty answer can mean empty input or bad bytes.
 */
#include "CharSet/EncodedString.h"

#include <cstring>

#include "CharSet/EncodingConverter.h"
#include "TraceLog/NxDebuggerString.h"

namespace Orvane::DataModule {

namespace {

std::string BytesOf(const std::u16string& wide) {
    // The length is given explicitly because the units contain zero bytes, as every ASCII letter
    // does, and a plain C string would end there.
    return std::string(reinterpret_cast<const char*>(wide.data()), wide.size() * sizeof(char16_t));
}

} // namespace

EncodedString::EncodedString(const std::u16string& wide, StringEncoding encoding)
    : m_Text(BytesOf(wide)), m_Encoding(encoding == Encoding::ASCII ? Utf16Encoding(true) : encoding) {}

EncodedString::EncodedString(const std::u16string& wide, bool nativeByteOrder)
    : m_Text(BytesOf(wide)), m_Encoding(Utf16Encoding(nativeByteOrder)) {}

std::u16string EncodedString::ToWide() const {
    // Five bytes give two units. The bytes are copied in the order they have, without any
    // conversion.
    std::u16string wide(m_Text.size() / 2, u'\0');
    if (!wide.empty()) {
        std::memcpy(&wide[0], m_Text.data(), wide.size() * sizeof(char16_t));
    }
    return wide;
}

bool EncodedString::ConvertTo(StringEncoding target, EncodedString& out) const {
    std::string converted;
    // The result is built in a local, so out may be this very object; a failure then empties it.
    if (ConvertEncodedText(target, m_Text, m_Encoding, converted)) {
        out.Assign(std::move(converted), target);
        return true;
    }
    // After a failure converted holds the message to trace. It goes through %s so that percent
    // signs in it are not read as formats.
    NxDebuggerString(__FILE__, __LINE__, "EncodingString")("%s", converted.c_str());
    out.Assign(std::string(), target);
    return false;
}

// Drops the success flag; callers that must notice a failure need the other overload.
EncodedString EncodedString::ConvertTo(StringEncoding target) const {
    EncodedString out;
    ConvertTo(target, out);
    return out;
}

const EncodedString& EncodedString::Empty() {
    static const EncodedString empty;
    return empty;
}

// Comparison includes the encoding, so this does not equal a blank held as UTF-8.
const EncodedString& EncodedString::Space() {
    static const EncodedString space(" ", Encoding::ASCII);
    return space;
}

const EncodedString& EncodedString::CrLf() {
    static const EncodedString crlf("\r\n", Encoding::ASCII);
    return crlf;
}

std::u16string EncodedString::Utf16ByteOrderMark() {
    return std::u16string(1, u'\xFEFF');
}

std::u16string EncodedString::Utf32ByteOrderMark() {
    // U+FEFF as one 32-bit character in two units, low half first. The list keeps the zero unit,
    // which a null-terminated literal would lose.
    return std::u16string{u'\xFEFF', u'\0'};
}

std::string ConvertToUtf8(const std::string& text, StringEncoding encoding) {
    return EncodedString(text, encoding).ToUtf8String();
}

std::string ConvertWideToUtf8(const std::u16string& wide) {
    return EncodedString(wide, true).ToUtf8String();
}

std::u16string ConvertUtf8ToWide(const std::string& utf8) {
    return ConvertToWide(utf8, Encoding::UTF8, true);
}

std::u16string ConvertAsciiToWide(const std::string& ascii) {
    return ConvertToWide(ascii, Encoding::ASCII, true);
}

std::u16string ConvertToWide(const std::string& text, StringEncoding encoding, bool nativeByteOrder) {
    return EncodedString(text, encoding).ToUtf16WString(nativeByteOrder);
}

bool IsValidInEncoding(const std::string& text, StringEncoding encoding) {
    if (text.empty()) {
        return true;
    }
    std::string converted;
    // Comparing the result also rejects bytes that the converter accepts but changes.
    return ConvertEncodedText(encoding, text, encoding, converted) && converted == text;
}

bool IsValidAscii(const std::string& text) {
    return IsValidInEncoding(text, Encoding::ASCII);
}

bool IsValidUtf8(const std::string& text) {
    return IsValidInEncoding(text, Encoding::UTF8);
}

} // namespace Orvane::DataModule
