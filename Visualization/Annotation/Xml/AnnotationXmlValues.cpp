/*
 * Converts between field values and attribute text in both directions. Reading runs in layers:
 * GetAttributeText fetches the text, Integer64FromText parses it into a wide number, and ToInt or
 * the unsigned rule narrows it to the field. Failures travel back as false before the output is
 * assigned, so a caller can preload a default. Text is treated separately, by the line-break
 * markers and by the repair of malformed UTF-8.
 */
#include "Annotation/Xml/AnnotationXmlValues.h"

#include <cfloat>
#include <cmath>
#include <limits>
#include <locale>
#include <sstream>

#include <tinyxml.h>

#include "Annotation/Model/GraphicObjectEnumerations.h"
#include "Common/NumberText.h"
#include "XmlCodec/XmlAttributeDouble.h"

namespace Annotation {

namespace {
const char* const CarriageReturnMarker = "{-cr-}";
const char* const LineFeedMarker = "{-eol-}";

// Every occurrence of `what`, left to right. A replacement never forms a new occurrence with the text
// around it (neither marker holds a line-break character), so one pass leaves none.
std::string ReplaceAll(const std::string& text, const std::string& what, const std::string& with) {
    std::string result;
    result.reserve(text.size());
    std::size_t at = 0;
    for (std::size_t found = text.find(what); found != std::string::npos; found = text.find(what, at)) {
        result.append(text, at, found - at);
        result += with;
        // Continues behind the match in the source text, so inserted text is never searched again.
        at = found + what.size();
    }
    result.append(text, at, std::string::npos);
    return result;
}

// A fixed ASCII list, independent of the locale and defined for negative char values, which
// std::isspace is not.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }
} // namespace

std::string EscapeAnnotationText(const std::string& text) {
    // A Windows line end shows both passes: "a\r\nb" becomes "a{-cr-}{-eol-}b". Unescaping
    // restores it exactly.
    return ReplaceAll(ReplaceAll(text, "\r", CarriageReturnMarker), "\n", LineFeedMarker);
}

std::string UnescapeAnnotationText(const std::string& text) {
    return ReplaceAll(ReplaceAll(text, CarriageReturnMarker, "\r"), LineFeedMarker, "\n");
}

namespace {
// The length of the valid UTF-8 sequence at the position, 0 when none starts there.
std::size_t Utf8SequenceLength(const std::string& text, std::size_t at) {
    const auto byte = [&text](std::size_t index) {
        // Past the end it answers 0, which is no continuation byte, so a sequence cut off by the
        // end of the text is rejected without reading outside it.
        return index < text.size() ? static_cast<unsigned char>(text[index]) : 0u;
    };
    const auto continuation = [&byte](std::size_t index) { return (byte(index) & 0xC0u) == 0x80u; };
    const unsigned lead = byte(at);
    if (lead < 0x80u)
        return 1;
    if (lead >= 0xC2u && lead <= 0xDFu)
        return continuation(at + 1) ? 2 : 0;
    if (lead >= 0xE0u && lead <= 0xEFu) {
        // No overlong forms (E0 below A0) and no surrogates (ED above 9F).
        const unsigned second = byte(at + 1);
        if ((lead == 0xE0u && second < 0xA0u) || (lead == 0xEDu && second > 0x9Fu))
            return 0;
        return continuation(at + 1) && continuation(at + 2) ? 3 : 0;
    }
    if (lead >= 0xF0u && lead <= 0xF4u) {
        // No overlong forms (F0 below 90) and nothing beyond U+10FFFF (F4 above 8F).
        const unsigned second = byte(at + 1);
        if ((lead == 0xF0u && second < 0x90u) || (lead == 0xF4u && second > 0x8Fu))
            return 0;
        return continuation(at + 1) && continuation(at + 2) && continuation(at + 3) ? 4 : 0;
    }
    // Reached for 80 to C1 and F5 to FF: lone continuation bytes, the leads C0 and C1 that could
    // only form overlong sequences, and leads beyond the Unicode range.
    return 0;
}
} // namespace

std::string WellFormedUtf8(const std::string& text) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = Utf8SequenceLength(text, at);
        if (length > 0) {
            result.append(text, at, length);
            at += length;
        } else {
            // The byte is at least 80 here, since lower ones have length 1, so two bytes hold it.
            // E9 gives C0 | 3 = C3 and 80 | 29 = A9, the UTF-8 form of U+00E9.
            const auto byte = static_cast<unsigned char>(text[at]);
            result += static_cast<char>(0xC0u | (byte >> 6));
            result += static_cast<char>(0x80u | (byte & 0x3Fu));
            // Steps over the one bad byte only, so a valid sequence directly behind it is still
            // recognised.
            ++at;
        }
    }
    return result;
}

std::string IntegerText(int value) { return std::to_string(value); }

std::string UnsignedText(int value) { return std::to_string(static_cast<uint32_t>(value)); }

std::string FixedText(float value) {
    std::ostringstream stream;
    // A new stream takes the global locale, which might write a decimal comma or group digits; the
    // classic one does neither.
    stream.imbue(std::locale::classic());
    stream.setf(std::ios::fixed, std::ios::floatfield);
    stream.precision(2);
    stream << value;
    return stream.str();
}

std::string RealText(double value) { return Foundations::Common::DoubleToString(value, '.'); }

int GetAttributeText(const TiXmlElement* element, const char* name, std::string& text) {
    const char* value = element != nullptr ? element->Attribute(name) : nullptr;
    // An attribute that is present but empty is not null: it answers 0 with an empty text, and the
    // number parsers then refuse it.
    if (value == nullptr)
        return 1;
    text = value;
    return 0;
}

bool Integer64FromText(const std::string& text, int64_t& value) {
    std::size_t at = 0;
    while (at < text.size() && IsBlank(text[at]))
        ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        negative = text[at] == '-';
        ++at;
    }
    // A digit must follow the sign at once, so "-", "- 5" and an empty text are refused.
    if (at >= text.size() || text[at] < '0' || text[at] > '9')
        return false;
    // Accumulated as a negative number, whose range reaches one further: limited, never overflowing.
    const int64_t lowest = std::numeric_limits<int64_t>::min();
    int64_t result = 0;
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
        const int digit = text[at] - '0';
        // The test comes before the multiplication, so the product cannot overflow. "12" runs 0,
        // -1, -12. Once the lowest value is reached by overflow, further digits keep it there.
        result = result < (lowest + digit) / 10 ? lowest : result * 10 - digit;
    }
    // Negating the lowest value would overflow, so it becomes the maximum instead:
    // 9223372036854775808 reads as 9223372036854775807.
    if (!negative)
        result = result == lowest ? std::numeric_limits<int64_t>::max() : -result;
    value = result;
    return true;
}

bool IntegerFromText(const std::string& text, int& value) {
    int64_t wide = 0;
    if (!Integer64FromText(text, wide))
        return false;
    value = ToInt(wide);
    return true;
}

bool UnsignedFromText(const std::string& text, int& value) {
    int64_t wide = 0;
    if (!Integer64FromText(text, wide))
        return false;
    // Only numbers from 2147483648 to 4294967295 are taken as wrapped: 3000000000 reads
    // -1294967296. Larger ones are limited to the int maximum by ToInt, and negative texts such as
    // "-5" pass through it unchanged.
    if (wide > std::numeric_limits<int>::max() && wide <= std::numeric_limits<uint32_t>::max())
        value = static_cast<int>(static_cast<uint32_t>(wide));
    else
        value = ToInt(wide);
    return true;
}

bool ReadIntegerAttribute(const TiXmlElement* element, const char* name, int& value) {
    std::string text;
    return GetAttributeText(element, name, text) == 0 && IntegerFromText(text, value);
}

bool ReadUnsignedAttribute(const TiXmlElement* element, const char* name, int& value) {
    std::string text;
    return GetAttributeText(element, name, text) == 0 && UnsignedFromText(text, value);
}

bool ReadBoolAttribute(const TiXmlElement* element, const char* name, bool& value) {
    std::string text;
    return GetAttributeText(element, name, text) == 0 && BoolFromName(text, value);
}

double ReadRealAttribute(const TiXmlElement* element, const char* name, double defaultValue) {
    return Orvane::DataModule::DataAdapterModule::XmlCodecModule::GetXmlAttributeDouble(element, name, defaultValue);
}

float ToFloat(double value) {
    // Without this early return an infinity would meet the comparisons below and be cut to
    // FLT_MAX.
    if (std::isnan(value) || std::isinf(value))
        return static_cast<float>(value);
    if (value > FLT_MAX)
        return FLT_MAX;
    // The lower bound is -FLT_MAX because FLT_MIN is the smallest positive normal float. Limiting
    // first matters, as converting a double outside the float range is undefined.
    if (value < -FLT_MAX)
        return -FLT_MAX;
    return static_cast<float>(value);
}

int ToInt(int64_t value) {
    // Limits instead of wrapping: 3000000000 becomes 2147483647.
    if (value > std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    if (value < std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

} // namespace Annotation
