#include "TarvosClient/AnswerCharacters.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <system_error>
#include <vector>

#include <pugixml.hpp>

namespace TarvosHelper {

namespace {

constexpr std::uint32_t Beyond = 0x110000;

bool IsXmlCharacter(std::uint32_t code) {
    if (code < 0x20)
        return code == '\t' || code == '\n' || code == '\r';
    return code < 0xD800 || (code > 0xDFFF && code < 0xFFFE) || (code > 0xFFFF && code < Beyond);
}

// The code of the character reference at `at` ("&#" then decimal digits, or "&#x" then hexadecimal
// ones, then ";"), as the XML library reads one; false when it is none, which the library leaves as
// text. A code past U+10FFFF reads as Beyond however long it is (the library's own count wraps round).
bool ReferenceCode(const std::string& text, std::string::size_type at, std::uint32_t& code) {
    const bool hex = at + 2 < text.size() && text[at + 2] == 'x';
    const char* first = text.data() + at + (hex ? 3 : 2);
    const char* last = text.data() + text.size();
    unsigned long long value = 0;
    const auto [end, error] = std::from_chars(first, last, value, hex ? 16 : 10);
    if (end == first || end == last || *end != ';')
        return false;
    code = error == std::errc() && value < Beyond ? static_cast<std::uint32_t>(value) : Beyond;
    return true;
}

// Where the value first refers to a character no XML text can hold; npos when it does not.
std::string::size_type ForbiddenReference(const std::string& value) {
    for (std::string::size_type i = value.find("&#"); i != std::string::npos; i = value.find("&#", i + 1)) {
        std::uint32_t code = 0;
        if (ReferenceCode(value, i, code) && !IsXmlCharacter(code))
            return i;
    }
    return std::string::npos;
}

// Where the text first holds, as it is, a control character other than tab, line feed and carriage
// return, or U+FFFE or U+FFFF in UTF-8; npos when it does not.
std::string::size_type ForbiddenByte(const std::string& text) {
    for (std::string::size_type i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x20 && !IsXmlCharacter(byte))
            return i;
        if (byte == 0xEF && i + 2 < text.size() && static_cast<unsigned char>(text[i + 1]) == 0xBF &&
            (static_cast<unsigned char>(text[i + 2]) & 0xFE) == 0xBE)
            return i;
    }
    return std::string::npos;
}

} // namespace

std::string::size_type FirstCharacterXmlCannotHold(const std::string& answer) {
    std::string::size_type first = ForbiddenByte(answer);
    // The XML library decodes references in texts and attribute values only, which it alone tells
    // apart from the rest: a read of the text as far as its first such byte that decodes nothing and
    // changes nothing in place leaves every value where it stands in the text, with the elements the
    // decoding read makes. A scan of the text alone would take an attribute value holding "<![CDATA["
    // for the start of a section and miss the references after it.
    std::vector<char> buffer(answer.begin(),
                             answer.begin() + static_cast<std::ptrdiff_t>(std::min(first, answer.size())));
    buffer.push_back('\0');
    pugi::xml_document verbatim;
    verbatim.load_buffer_inplace(buffer.data(), buffer.size(),
                                 pugi::parse_default &
                                     ~(pugi::parse_escapes | pugi::parse_eol | pugi::parse_wconv_attribute),
                                 pugi::encoding_utf8);
    const auto check = [&](const char* value) {
        const std::string::size_type at = ForbiddenReference(value);
        if (at != std::string::npos)
            first = std::min(first, static_cast<std::string::size_type>(value - buffer.data()) + at);
    };
    ForEachNodeFrom(verbatim.first_child(), [&check](pugi::xml_node node) {
        if (node.type() == pugi::node_pcdata)
            check(node.value());
        for (const pugi::xml_attribute attribute : node.attributes())
            check(attribute.value());
    });
    return first;
}

void ForEachNodeFrom(pugi::xml_node first, const std::function<void(pugi::xml_node)>& visit) {
    for (pugi::xml_node node = first; node;) {
        visit(node);
        if (node.first_child()) {
            node = node.first_child();
            continue;
        }
        while (node && !node.next_sibling())
            node = node.parent();
        node = node ? node.next_sibling() : node;
    }
}

} // namespace TarvosHelper
