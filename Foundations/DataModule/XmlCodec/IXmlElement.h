#pragma once

#include <cstdint>
#include <string>

namespace Orvane::DataModule::DataAdapterModule::XmlCodecModule {

// One node of a document of the suite's XML family, as the row mappings see it: they build and
// read documents only through this interface, never through the XML library.
//
// Wrappers handed out (CreateElement, IterateChildren, FirstChild) belong to the wrapper that
// handed them out and live until it goes; keep a parent wrapper alive while using what it gave.
class IXmlElement {
public:
    virtual ~IXmlElement() = default;

    // A new stand-alone element, not linked anywhere, owned by this wrapper; null only when it
    // cannot be allocated.
    virtual IXmlElement* CreateElement(const std::string& name) = 0;
    // The decimal text of the value.
    virtual void SetAttribute(const std::string& name, int32_t value) = 0;
    // Replaced in place when the attribute exists, appended after the others otherwise.
    virtual void SetAttribute(const std::string& name, const std::string& value) = 0;
    // Links the other element's node as this node's last child; the tree owns it from then on.
    virtual void AddElement(IXmlElement* element) = 0;
    // Appends a text node.
    virtual bool AddText(const std::string& text) = 0;
    // Appends an element read from the text (its first element gives the name, attributes and
    // content); true once appended, whatever the text held.
    virtual bool AddXml(const std::string& xml) = 0;
    virtual bool HasChildren() const = 0;
    // With null, the first child node; otherwise the one after `previous`. Every kind of node
    // (element, text, comment) is walked; null after the last.
    virtual IXmlElement* IterateChildren(IXmlElement* previous) = 0;
    // The first child node of any kind whose name is exactly the text.
    virtual IXmlElement* FirstChild(const std::string& name) = 0;
    // Whether the node is an element, not text, a comment or other markup.
    virtual bool IsElement() const = 0;
    // The tag name of an element, the text of a text node.
    virtual std::string GetName() const = 0;
    // False for a null pointer; otherwise whether the attribute exists, the number receiving its
    // leading decimal number (0 when it has none or is missing).
    virtual bool GetAttribute(const std::string& name, int32_t* value) const = 0;
    // The value is emptied first; true with the attribute's text when it exists.
    virtual bool GetAttribute(const std::string& name, std::string& value) const = 0;
    // The text of the first child node when that is a text node; "" otherwise.
    virtual std::string GetText() const = 0;
    // The subtree as compact XML.
    virtual std::string ToString() const = 0;
    // Replaces the first child node named `name`, in its place, by a deep copy of `with`.
    virtual bool ReplaceChild(const std::string& name, IXmlElement* with) = 0;
    // The subtree as indented XML (four blanks a level, "\n" after each line).
    virtual std::string Print() const = 0;
};

} // namespace Orvane::DataModule::DataAdapterModule::XmlCodecModule
