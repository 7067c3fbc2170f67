#include "Visualization/Documents/ReviewInfo.h"

#include "Security/Data.h"
#include "VisuCore/Xml/TextWrapping.h"
#include "VisuCore/Xml/XmlFunctions.h"

#include <pugixml.hpp>

#include <cctype>

namespace ReviewInfo {

namespace {

constexpr int LineLength = 2048;

// Letters, digits, "+" and "/", then at most two "=" to close the last group: the decoder stops at
// the first other character, which would let a damaged payload pass as a shorter one.
bool IsBase64(const std::string& text) {
    std::size_t end = text.size();
    for (int padding = 0; padding < 2 && end > 0 && text[end - 1] == '='; ++padding)
        --end;
    if (end == 0)
        return false;
    for (std::size_t i = 0; i < end; ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (std::isalnum(c) == 0 && c != '+' && c != '/')
            return false;
    }
    return true;
}

} // namespace

std::string Write(const std::string& objectsDocument) {
    Security::Data payload(objectsDocument);
    payload.Compress();
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("reviewInfo");
    root.append_attribute("version") = 1;
    root.text().set(VisuUtils::WrapText(payload.ToBase64(), LineLength).c_str());
    VisuUtils::StringXmlWriter writer;
    document.save(writer, "\t", pugi::format_default | pugi::format_no_declaration, pugi::encoding_utf8);
    return writer.text;
}

bool Read(const std::string& document, std::string& objectsDocument) {
    pugi::xml_document parsed;
    if (!parsed.load_buffer(document.data(), document.size()))
        return false;
    const pugi::xml_node info = parsed.select_node("//reviewInfo").node();
    if (!info)
        return false;
    const std::string text = VisuUtils::StripWhitespace(info.text().get());
    Security::Data payload;
    if (!IsBase64(text) || !payload.FromBase64(text) || !payload.Uncompress())
        return false;
    objectsDocument = payload.ToString();
    return true;
}

} // namespace ReviewInfo
