/*
 * Turns XML text into trees and back for both the wxWidgets and the pugixml documents, and looks
 * up nodes in them. ParseXml drops the blank text nodes of a loaded tree, which lets
 * WriteIndentedXml lay out new indentation on each save instead of adding to the old. The pugixml
 * functions leave the layout to the library, with one tab a level in UTF-8. A lookup that finds
 * nothing answers null or an empty node.
 */
#include "DataSources/XmlTextFunctions.h"

#include <wx/strconv.h>
#include <wx/stream.h>
#include <wx/xml/xml.h>

#include <sstream>

namespace Vantel {

namespace {

// The toolkit's escapes: "&", "<", ">" and the carriage return everywhere, the quote, the tab and the
// line feed besides in attribute values.
void AppendEscaped(wxString& out, const wxString& text, bool attribute) {
    // A parser turns a raw tab or line feed in an attribute value into a blank, and a raw carriage
    // return into a line feed anywhere. Written as character references they survive the next
    // load.
    for (const wxUniChar c : text) {
        if (c == '&')
            out += wxS("&amp;");
        else if (c == '<')
            out += wxS("&lt;");
        else if (c == '>')
            out += wxS("&gt;");
        else if (c == '\r')
            out += wxS("&#xD;");
        else if (attribute && c == '"')
            out += wxS("&quot;");
        else if (attribute && c == '\t')
            out += wxS("&#x9;");
        else if (attribute && c == '\n')
            out += wxS("&#xA;");
        else
            out += c;
    }
}

// Looks at direct children only, and a CDATA section does not count as text.
bool HoldsText(const wxXmlNode& element) {
    for (const wxXmlNode* child = element.GetChildren(); child != nullptr; child = child->GetNext()) {
        if (child->GetType() == wxXML_TEXT_NODE)
            return true;
    }
    return false;
}

// The node at `indent` blanks; a negative indentation adds no white space in the node.
bool AppendNode(wxString& out, const wxXmlNode& node, int indent, int step) {
    switch (node.GetType()) {
    case wxXML_TEXT_NODE:
        // Content marked this way is taken as already escaped; escaping it again would change it.
        if (node.GetNoConversion())
            out += node.GetContent();
        else
            AppendEscaped(out, node.GetContent(), false);
        return true;
    case wxXML_CDATA_SECTION_NODE:
        out << wxS("<![CDATA[") << node.GetContent() << wxS("]]>");
        return true;
    case wxXML_COMMENT_NODE:
        out << wxS("<!--") << node.GetContent() << wxS("-->");
        return true;
    case wxXML_PI_NODE:
        out << wxS("<?") << node.GetName() << wxS(" ") << node.GetContent() << wxS("?>");
        return true;
    case wxXML_ELEMENT_NODE:
        break;
    default:
        // An unknown node type fails the whole write: the false passes up through every level, and
        // WriteIndentedXml returns before it has written to the stream.
        return false;
    }
    out << wxS("<") << node.GetName();
    for (const wxXmlAttribute* attribute = node.GetAttributes(); attribute != nullptr;
         attribute = attribute->GetNext()) {
        out << wxS(" ") << attribute->GetName() << wxS("=\"");
        AppendEscaped(out, attribute->GetValue(), true);
        out << wxS("\"");
    }
    if (node.GetChildren() == nullptr) {
        out << wxS("/>");
        return true;
    }
    out << wxS(">");
    // With indent 0 and step 1 the children stand at 1 and their children at 2. An element that
    // holds text passes -1 down, and every level below inherits it, since white space added there
    // would become part of the content.
    const int inner = indent >= 0 && !HoldsText(node) ? indent + step : -1;
    const wxXmlNode* last = nullptr;
    for (const wxXmlNode* child = node.GetChildren(); child != nullptr; child = child->GetNext()) {
        if (inner >= 0 && child->GetType() != wxXML_TEXT_NODE)
            out << wxS("\n") << wxString(size_t(inner), ' ');
        if (!AppendNode(out, *child, inner, step))
            return false;
        last = child;
    }
    // An element without children has already returned, so there is a last child here. The closing
    // tag goes back to the element's own indentation.
    if (inner >= 0 && last->GetType() != wxXML_TEXT_NODE)
        out << wxS("\n") << wxString(size_t(indent), ' ');
    out << wxS("</") << node.GetName() << wxS(">");
    return true;
}

// The toolkit's white space: blank, tab, line feed and carriage return.
bool IsBlankText(const wxString& text) {
    // An empty text passes through the loop untested and counts as blank.
    for (const wxUniChar c : text) {
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r')
            return false;
    }
    return true;
}

void DropBlankTexts(wxXmlNode& node) {
    wxXmlNode* child = node.GetChildren();
    while (child != nullptr) {
        // Fetched before the child may be deleted, because the link goes with it.
        wxXmlNode* next = child->GetNext();
        if (child->GetType() == wxXML_TEXT_NODE && IsBlankText(child->GetContent())) {
            // RemoveChild only unlinks the node, so it has to be deleted separately. An element
            // whose sole content is white space ends up without children and is later written as
            // an empty element.
            node.RemoveChild(child);
            delete child;
        } else if (child->GetType() == wxXML_ELEMENT_NODE) {
            DropBlankTexts(*child);
        }
        child = next;
    }
}

bool IsDigit(wxUniChar c) {
    return c >= '0' && c <= '9';
}

bool IsLetter(wxUniChar c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// A version of the form "1.<digits>", else "1.0".
wxString VersionOf(const wxXmlDocument& document) {
    const wxString version = document.GetVersion();
    // At least one digit has to follow the point: "1.1" is kept, while "1." and "2.0" become
    // "1.0".
    bool digits = version.length() > 2 && version.StartsWith(wxS("1."));
    for (size_t i = 2; digits && i < version.length(); ++i)
        digits = IsDigit(version[i]);
    return digits ? version : wxString(wxS("1.0"));
}

// An encoding name of a letter followed by letters, digits, ".", "_" or "-", else "UTF-8".
wxString EncodingOf(const wxXmlDocument& document) {
    const wxString name = document.GetFileEncoding();
    // "ISO-8859-1" is kept; "8859-1" does not start with a letter and gives "UTF-8". No quote or
    // blank can pass, so the name cannot break out of the declaration's attribute.
    bool valid = !name.empty() && IsLetter(name[0]);
    for (size_t i = 1; valid && i < name.length(); ++i) {
        const wxUniChar c = name[i];
        valid = IsLetter(c) || IsDigit(c) || c == '.' || c == '_' || c == '-';
    }
    return valid ? name : wxString(wxS("UTF-8"));
}

} // namespace

bool ParseXml(wxXmlDocument& document, wxInputStream& stream, const wxString& encoding) {
    // Kept, the blank pieces start the text the following pieces are added to.
    if (!document.Load(stream, encoding, wxXMLDOC_KEEP_WHITESPACE_NODES))
        return false;
    if (wxXmlNode* root = document.GetRoot())
        DropBlankTexts(*root);
    return true;
}

bool WriteIndentedXml(const wxXmlDocument& document, wxOutputStream& stream, int indentStep) {
    if (!document.IsOk())
        return false;
    // The toolkit reads a declaration by rules of its own and may keep more than a value (a version of
    // `"1.0" encoding="UTF-8`), which written back as it is made the document unreadable.
    const wxString encodingName = EncodingOf(document);
    // The same checked name is used for the conversion below, so the declaration and the bytes
    // agree.
    wxString text =
        wxString::Format(wxS("<?xml version=\"%s\" encoding=\"%s\"?>\n"), VersionOf(document), encodingName);
    if (document.GetDoctype().IsValid())
        text << wxS("<!DOCTYPE ") << document.GetDoctype().GetFullString() << wxS(">\n");
    // Starting at the document node rather than the root also writes the comments and processing
    // instructions that stand outside the root element.
    const wxXmlNode* top = document.GetDocumentNode();
    for (const wxXmlNode* node = top != nullptr ? top->GetChildren() : nullptr; node != nullptr;
         node = node->GetNext()) {
        // A negative step starts at -1, which turns indentation off for the whole tree.
        if (!AppendNode(text, *node, indentStep < 0 ? -1 : 0, indentStep))
            return false;
        text << wxS("\n");
    }
    wxCSConv encoding(encodingName);
    const wxScopedCharBuffer bytes = text.mb_str(encoding);
    // The text holds at least the declaration, so no bytes means that the conversion failed, for
    // instance on a character the encoding lacks. Nothing has reached the stream at this point.
    if (bytes.length() == 0)
        return false;
    stream.Write(bytes.data(), bytes.length());
    return stream.LastWrite() == bytes.length();
}

// When the tree has no declaration node, save writes a default declaration of its own.
std::string DocumentToText(const pugi::xml_document& document) {
    std::ostringstream text;
    document.save(text, "\t", pugi::format_indent, pugi::encoding_utf8);
    return text.str();
}

// print writes the node and what is below it, without adding a declaration, so the result is a
// fragment.
std::string NodeToText(const pugi::xml_node& node) {
    std::ostringstream text;
    node.print(text, "\t", pugi::format_indent, pugi::encoding_utf8);
    return text.str();
}

pugi::xml_node SelectNode(const pugi::xml_node& node, const char* xpath) {
    if (!node || xpath == nullptr)
        return pugi::xml_node();
    // A malformed expression throws and is answered like a query without a match, so the caller
    // cannot tell the two apart. An expression that selects an attribute also gives an empty node.
    try {
        return node.select_node(xpath).node();
    } catch (const pugi::xpath_exception&) {
        return pugi::xml_node();
    }
}

// Searches direct children only and answers the first match in document order. Accepting null lets
// lookups be chained without a test at each level.
wxXmlNode* FindChild(const wxXmlNode* node, const wxString& name) {
    if (node == nullptr)
        return nullptr;
    for (wxXmlNode* child = node->GetChildren(); child != nullptr; child = child->GetNext())
        if (child->GetType() == wxXML_ELEMENT_NODE && child->GetName() == name)
            return child;
    return nullptr;
}

void EnsureDeclaration(pugi::xml_document& document, bool reset) {
    if (reset)
        document.reset();
    // A declaration is only valid at the very start, so if the first node is something else, such
    // as a comment, a new one is put before it. An existing declaration keeps its values; only
    // missing attributes are added.
    pugi::xml_node declaration = document.first_child();
    if (!declaration || declaration.type() != pugi::node_declaration)
        declaration = document.prepend_child(pugi::node_declaration);
    if (!declaration.attribute("version"))
        declaration.append_attribute("version") = "1.0";
    if (!declaration.attribute("encoding"))
        declaration.append_attribute("encoding") = "UTF-8";
}

} // namespace Vantel
