/*
 * Refuses empty or too deeply nested text before TinyXML parses it, and prints nodes through the
 * shared codec.
 */
#include "Visualization/Realist/RealistXmlText.h"

#include "XmlCodec/XmlNesting.h"

namespace R3D {

namespace Codec = Orvane::DataModule::DataAdapterModule::XmlCodecModule;

bool ParseXmlText(const std::string& text, TiXmlDocument& document, TiXmlEncoding encoding) {
    if (text.empty() || !Codec::IsNestingAcceptable(text))
        return false;
    // The copy must outlive Parse, which reads through its raw pointer.
    const std::string terminated = Codec::TerminatedForTinyXml(text);
    document.Parse(terminated.c_str(), nullptr, encoding);
    return !document.Error();
}

std::string PrintXmlCompact(const TiXmlNode& node) {
    return Codec::PrintCompact(node);
}

} // namespace R3D
