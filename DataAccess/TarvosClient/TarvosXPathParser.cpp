#include "TarvosClient/TarvosXPathParser.h"

#include "TarvosClient/AnswerCharacters.h"

#include <cstdint>

#include <pugixml.hpp>

namespace TarvosHelper {

namespace {

// The pieces of the text between any of the separators, empty pieces dropped.
std::vector<std::string> Cut(const std::string& text, const char* separators) {
    std::vector<std::string> pieces;
    std::string::size_type start = 0;
    while (start <= text.size()) {
        std::string::size_type end = text.find_first_of(separators, start);
        if (end == std::string::npos)
            end = text.size();
        if (end > start)
            pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

// Characters XML 1.0 can carry, in well-formed UTF-8: a control character other than tab, LF and CR
// would be written as a character reference that every XML reader refuses, and so would lose the
// whole request.
bool IsXmlText(const std::string& text) {
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t size = text.size();
    for (std::size_t i = 0; i < size;) {
        const unsigned char c = s[i];
        if (c < 0x80) {
            if (c < 0x20 && c != '\t' && c != '\n' && c != '\r')
                return false;
            ++i;
            continue;
        }
        std::size_t length;
        std::uint32_t code;
        if (c >= 0xC2 && c <= 0xDF) {
            length = 2;
            code = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            length = 3;
            code = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            length = 4;
            code = c & 0x07;
        } else {
            return false;
        }
        if (size - i < length)
            return false;
        for (std::size_t k = 1; k < length; ++k) {
            if ((s[i + k] & 0xC0) != 0x80)
                return false;
            code = (code << 6) | (s[i + k] & 0x3F);
        }
        const std::uint32_t smallest = length == 3 ? 0x800 : length == 4 ? 0x10000 : 0x80;
        if (code < smallest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF) || code == 0xFFFE ||
            code == 0xFFFF)
            return false;
        i += length;
    }
    return true;
}

// An element name this document can print and read back: letters, digits, "_", "-", "." and bytes of
// non-ASCII characters, not beginning with a digit, "-" or ".".
bool IsElementName(const std::string& name) {
    if (name.empty() || !IsXmlText(name))
        return false;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(name[i]);
        const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c >= 0x80;
        const bool other = (c >= '0' && c <= '9') || c == '-' || c == '.';
        if (!letter && (i == 0 || !other))
            return false;
    }
    return true;
}

// The value of a parameter node: its CDATA when that is its first child, else its `value` attribute. A
// CDATA text holding "]]>" is written as consecutive sections: they are one value.
std::string NodeValue(const pugi::xml_node& node) {
    pugi::xml_node child = node.first_child();
    if (child.type() != pugi::node_cdata)
        return node.attribute("value").value();
    std::string value;
    for (; child.type() == pugi::node_cdata; child = child.next_sibling())
        value += child.value();
    return value;
}

// The document as a read of its print finds it: a text of white space alone dropped and line ends
// written as line feeds, as the XML library's parse leaves them. Written out as references ("&#9;",
// "&#13;") they had come through the first read, and the print, which writes them as they are, read back
// as another document. Plain text is never a value; only the print changes.
void AsItsPrintReads(pugi::xml_document& document) {
    std::vector<pugi::xml_node> texts;
    ForEachNodeFrom(document.first_child(), [&texts](pugi::xml_node node) {
        if (node.type() == pugi::node_pcdata)
            texts.push_back(node);
    });
    for (pugi::xml_node text : texts) {
        std::string value = text.value();
        if (value.find_first_not_of(" \t\n\r") == std::string::npos) {
            text.parent().remove_child(text);
            continue;
        }
        if (value.find('\r') == std::string::npos)
            continue;
        std::string lines;
        for (std::size_t i = 0; i < value.size(); ++i) {
            const bool pair = value[i] == '\r' && i + 1 < value.size() && value[i + 1] == '\n';
            lines += value[i] == '\r' ? '\n' : value[i];
            i += pair ? 1 : 0;
        }
        text.set_value(lines.c_str());
    }
}

class StringWriter : public pugi::xml_writer {
public:
    void write(const void* data, size_t size) override { text.append(static_cast<const char*>(data), size); }
    std::string text;
};

} // namespace

struct TarvosXPathParser::Impl {
    pugi::xml_document document;
};

TarvosXPathParser::TarvosXPathParser() : m_Impl(std::make_unique<Impl>()) {
    pugi::xml_node root = m_Impl->document.append_child("vantel");
    root.append_attribute("type") = "request";
    root.append_attribute("version") = "1.0";
}

TarvosXPathParser::TarvosXPathParser(const std::string& text) : m_Impl(std::make_unique<Impl>()) {
    FromString(text);
}

TarvosXPathParser::~TarvosXPathParser() = default;

std::string TarvosXPathParser::ToString() const {
    StringWriter writer;
    m_Impl->document.print(writer, "\t", pugi::format_indent, pugi::encoding_auto);
    return writer.text;
}

void TarvosXPathParser::FromString(const std::string& text) {
    // A character no XML text can hold is where the text stops being well-formed: what follows it is not
    // read, as after any other fault. The library would have decoded "&#0;" into a NUL that silently cut
    // its text there, and printed a document that reads back as another.
    const std::string::size_type fault = FirstCharacterXmlCannotHold(text);
    m_Impl->document.load_buffer(text.data(), fault == std::string::npos ? text.size() : fault,
                                 pugi::parse_default, pugi::encoding_utf8);
    AsItsPrintReads(m_Impl->document);
}

std::string TarvosXPathParser::GetValue(const std::string& xpath) const {
    return NodeValue(m_Impl->document.select_node(xpath.c_str()).node());
}

std::vector<std::string> TarvosXPathParser::GetValueList(const std::string& xpath) const {
    pugi::xpath_node_set nodes = m_Impl->document.select_nodes(xpath.c_str());
    nodes.sort();
    std::vector<std::string> values;
    values.reserve(nodes.size());
    for (const pugi::xpath_node& node : nodes)
        values.push_back(NodeValue(node.node()));
    return values;
}

// Root and section are shared by all parameters of a section; every call adds a parameter of its own.
bool TarvosXPathParser::SetValue(const std::string& path, const std::string& value) {
    std::vector<std::string> steps = Cut(path, "/");
    if (steps.size() != 3)
        return false;
    const std::vector<std::string> last = Cut(steps[2], "[@");
    if (last.size() != 2)
        return false;
    steps[2] = last[0];
    const std::vector<std::string> quoted = Cut(path, "'");
    if (quoted.size() != 3)
        return false;
    const std::string& key = quoted[1];
    for (const std::string& step : steps)
        if (!IsElementName(step))
            return false;
    if (!IsXmlText(key) || !IsXmlText(value))
        return false;

    pugi::xml_node node = m_Impl->document;
    for (const std::string& step : steps) {
        pugi::xml_node child = node.child(step.c_str());
        if (!child || step == "parameter")
            child = node.append_child(step.c_str());
        node = child;
    }
    node.append_attribute("key") = key.c_str();
    if (!value.empty() && value[0] == '<')
        node.append_child(pugi::node_cdata).set_value(value.c_str());
    else
        node.append_attribute("value") = value.c_str();
    return true;
}

bool TarvosXPathParser::SetValueList(const std::string& path, const std::vector<std::string>& values) {
    for (const std::string& value : values)
        if (!SetValue(path, value))
            return false;
    return true;
}

} // namespace TarvosHelper
