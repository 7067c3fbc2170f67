#include "Visualization/Documents/ReviewInfo.h"

#include "Security/Base64.h"
#include "Security/Data.h"
#include "VisuCore/Xml/TextWrapping.h"
#include "VisuCore/Xml/XmlFunctions.h"

#include <pugixml.hpp>

namespace ReviewInfo {

namespace {

constexpr int LineLength = 2048;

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
    if (!Security::Base64::IsWellFormed(text) || !payload.FromBase64(text) || !payload.Uncompress())
        return false;
    objectsDocument = payload.ToString();
    return true;
}

} // namespace ReviewInfo
