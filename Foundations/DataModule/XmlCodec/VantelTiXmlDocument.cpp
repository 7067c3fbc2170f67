/*
 * Builds, loads, prints and saves the TinyXML documents behind the request files. Both loading
 * from a file and parsing given text end in ParseWhole, which leaves either a fully parsed
 * document or an empty one with its error set. Saving first prints the document to memory and then
 * writes that text in one call. ReadXmlDocumentType reads back the type that the building
 * constructor stored on the root.
 */
#include "XmlCodec/VantelTiXmlDocument.h"

#include <fstream>
#include <iterator>
#include <new>
#include <sys/stat.h>

#include "Win32/TemporaryFile.h"
#include "XmlCodec/XmlAttributeId.h"
#include "XmlCodec/XmlElementId.h"
#include "XmlCodec/XmlNesting.h"

namespace Orvane::DataModule::DataAdapterModule {

using namespace XmlCodecModule;

namespace {
// Turns away directories, pipes and devices before they are opened; opening a pipe could block.
// stat follows links, so a link to a regular file passes.
bool IsRegularFile(const std::string& path) {
    struct stat status {};
    return stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

// Line ends as TinyXML's LoadFile leaves them: "\r\n" and a lone "\r" become "\n".
std::string NormaliseLineEnds(const std::string& text) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '\r') {
            result += '\n';
            // Skips the second half of a pair so that it gives one line end: "a\r\nb\rc" becomes
            // "a\nb\nc".
            if (at + 1 < text.size() && text[at + 1] == '\n') {
                ++at;
            }
        } else {
            result += text[at];
        }
    }
    return result;
}
} // namespace

VantelTiXmlDocument::VantelTiXmlDocument() = default;

VantelTiXmlDocument::VantelTiXmlDocument(int32_t type) {
    // The unsigned comparison catches negative types as well: -1 becomes 4294967295, which is
    // beyond Count, and is replaced by Unknown.
    const int32_t known = static_cast<uint32_t>(type) < static_cast<uint32_t>(XmlDocumentType::Count)
                              ? type
                              : static_cast<int32_t>(XmlDocumentType::Unknown);
    auto* declaration = new (std::nothrow) TiXmlDeclaration("1.0", "UTF-8", "yes");
    if (declaration == nullptr) {
        // Each early return leaves a document without a root element, which is how callers can
        // tell that building failed.
        return;
    }
    // From here the document owns the node and deletes it; the same goes for the comment and the
    // root.
    LinkEndChild(declaration);
    auto* comment = new (std::nothrow) TiXmlComment(GetXmlDocumentTypeDescription(known).c_str());
    if (comment == nullptr) {
        return;
    }
    LinkEndChild(comment);
    auto* root = new (std::nothrow) TiXmlElement(GetXmlElementName(XmlElementId::Vantel));
    if (root == nullptr) {
        return;
    }
    LinkEndChild(root);
    root->SetAttribute(GetXmlAttributeName(XmlAttributeId::Type), GetXmlDocumentTypeName(known));
    root->SetAttribute(GetXmlAttributeName(XmlAttributeId::Version), GetXmlDocumentVersion(known));
}

VantelTiXmlDocument::VantelTiXmlDocument(const std::string& source) {
    // The source is taken as XML text whenever loading fails, also when the file exists but does
    // not parse.
    if (!LoadWhole(source)) {
        ParseWhole(source);
    }
}

bool VantelTiXmlDocument::LoadWhole(const std::string& path) {
    if (!IsRegularFile(path)) {
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in.is_open()) {
        return false;
    }
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        return false;
    }
    // TinyXML keeps a document's file name in its value. The Clear in ParseWhole removes the
    // children but not this value.
    SetValue(path);
    return ParseWhole(NormaliseLineEnds(bytes));
}

bool VantelTiXmlDocument::ParseWhole(const std::string& text) {
    Clear();
    ClearError();
    // Must precede Parse: TinyXML goes one level deeper into its own calls for each nested
    // element, so very deep text could exhaust the stack. The error is set by hand because the
    // parser has not run.
    if (!IsNestingAcceptable(text)) {
        SetError(TIXML_ERROR_PARSING_ELEMENT, nullptr, nullptr, TIXML_ENCODING_UNKNOWN);
        return false;
    }
    const std::string terminated = TerminatedForTinyXml(text);
    Parse(terminated.c_str(), nullptr, TIXML_ENCODING_UNKNOWN);
    if (Error()) {
        // TinyXML keeps what it read before the fault: a cut document would pass for a whole one.
        Clear();
        return false;
    }
    return true;
}

bool VantelTiXmlDocument::ParseText(const std::string& text) {
    // Unlike the constructor taking a source, this never tries the text as a path.
    return ParseWhole(text);
}

bool VantelTiXmlDocument::SaveFile(const std::string& path) const {
    // The full text exists before the file is touched, and its length is passed along, so writing
    // does not depend on a terminating zero.
    const std::string text = PrintedText();
    return Platform::Win32::TemporaryFile::WriteWhole(path, text.data(), text.size());
}

std::string VantelTiXmlDocument::PrintedText() const {
    return PrintIndented(*this);
}

XmlDocumentType::Enum ReadXmlDocumentType(const TiXmlDocument& document) {
    const TiXmlElement* root = document.RootElement();
    // An empty document and one with a foreign root both give Unknown, which the select and update
    // commands reject.
    if (root == nullptr || root->ValueStr() != GetXmlElementName(XmlElementId::Vantel)) {
        return XmlDocumentType::Unknown;
    }
    const std::string* type = root->Attribute(GetXmlAttributeName(XmlAttributeId::Type));
    return type != nullptr ? GetXmlDocumentType(*type) : XmlDocumentType::Unknown;
}

} // namespace Orvane::DataModule::DataAdapterModule
