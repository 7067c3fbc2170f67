#pragma once

#include <cstdint>
#include <string>

#include <tinyxml.h>

#include "XmlCodec/XmlDocumentType.h"

namespace Orvane::DataModule::DataAdapterModule {

// A document of the suite's XML family: a TinyXML document that begins with the declaration
// (1.0, UTF-8, standalone), a comment naming its kind and the root element "vantel" with the
// kind's "type" and "version".
class VantelTiXmlDocument : public TiXmlDocument {
public:
    // An empty document, to be read from a text (ParseText).
    VantelTiXmlDocument();
    // A new document with the header of the type (an XmlDocumentType; the header of Unknown for a
    // type outside the table). A node that cannot be allocated ends the header there.
    explicit VantelTiXmlDocument(int32_t type);
    // Loads the file named by the text; when that fails (no such file, not a file, unreadable or
    // malformed), reads the text itself as XML. Either way a text that TinyXML cannot read whole
    // leaves no node behind: callers judge the outcome by the root element, and TinyXML's error
    // state says why there is none. A text nested too deeply to be read safely is refused.
    explicit VantelTiXmlDocument(const std::string& source);

    // The printed document written as a whole through a temporary file beside the target, which
    // keeps its mode: the target is replaced only by a complete document. Hides TinyXML's own
    // SaveFile, which writes in place.
    bool SaveFile(const std::string& path) const;
    // Replaces the content by the text read as XML, never as a file name (texts from outside, such as
    // the entries of a package); false, with no node left, as for the source constructor.
    bool ParseText(const std::string& text);
    // The document as TinyXML prints it: four blanks a level, "\n" after each line.
    std::string PrintedText() const;

private:
    bool LoadWhole(const std::string& path);
    bool ParseWhole(const std::string& text);
};

// Unknown for a document without root element, or whose root is not named exactly "vantel";
// otherwise the type its "type" attribute names, in any case (Unknown when it has none).
XmlCodecModule::XmlDocumentType::Enum ReadXmlDocumentType(const TiXmlDocument& document);

} // namespace Orvane::DataModule::DataAdapterModule
