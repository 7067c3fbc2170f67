#include "XmlCodec/VantelTiXmlElement.h"

#include <cctype>
#include <deque>
#include <new>

#include <tinyxml.h>

#include "DataTypes/StringToNumber.h"
#include "XmlCodec/XmlNesting.h"

namespace Orvane::DataModule::DataAdapterModule {

struct VantelTiXmlElement::Impl {
    TiXmlNode* node = nullptr;
    // A stand-alone node this wrapper made and nobody has linked yet.
    bool ownsNode = false;
    // In the order they were handed out; deleted newest first.
    std::deque<std::unique_ptr<IXmlElement>> children;
};

namespace {
TiXmlNode* NodeOf(const XmlCodecModule::IXmlElement* element) {
    const auto* wrapper = dynamic_cast<const VantelTiXmlElement*>(element);
    return wrapper != nullptr ? wrapper->GetNode() : nullptr;
}

// The element parser takes an element's start for granted: "<" and the first letter of a name as
// TinyXML knows them (a byte above 126 counts as a letter); given "<" alone it stops the process on
// an assertion.
bool StartsWithElement(const std::string& text) {
    const std::size_t at = text.find_first_not_of(" \t\n\v\f\r");
    if (at == std::string::npos || text[at] != '<' || at + 1 >= text.size()) {
        return false;
    }
    const auto first = static_cast<unsigned char>(text[at + 1]);
    return first == '_' || first >= 127 || std::isalpha(first) != 0;
}

// The node is `ancestor` or lies below it.
bool IsWithin(const TiXmlNode* node, const TiXmlNode* ancestor) {
    for (; node != nullptr; node = node->Parent()) {
        if (node == ancestor) {
            return true;
        }
    }
    return false;
}
} // namespace

VantelTiXmlElement::VantelTiXmlElement() : m_Impl(std::make_unique<Impl>()) {}

VantelTiXmlElement::VantelTiXmlElement(TiXmlNode* node) : VantelTiXmlElement() {
    m_Impl->node = node;
}

VantelTiXmlElement::VantelTiXmlElement(const std::string& name) : VantelTiXmlElement() {
    m_Impl->node = new (std::nothrow) TiXmlElement(name);
    m_Impl->ownsNode = m_Impl->node != nullptr;
}

VantelTiXmlElement::~VantelTiXmlElement() {
    while (!m_Impl->children.empty()) {
        m_Impl->children.pop_back();
    }
    ReleaseOwnedNode();
}

void VantelTiXmlElement::ReleaseOwnedNode() {
    if (m_Impl->ownsNode && m_Impl->node != nullptr && m_Impl->node->Parent() == nullptr) {
        delete m_Impl->node;
    }
    m_Impl->node = nullptr;
    m_Impl->ownsNode = false;
}

TiXmlNode* VantelTiXmlElement::GetNode() const {
    return m_Impl->node;
}

void VantelTiXmlElement::SetNode(TiXmlNode* node) {
    if (node != m_Impl->node) {
        ReleaseOwnedNode();
        m_Impl->node = node;
    }
}

XmlCodecModule::IXmlElement* VantelTiXmlElement::Keep(std::unique_ptr<VantelTiXmlElement> child) {
    if (!child) {
        return nullptr;
    }
    m_Impl->children.push_back(std::move(child));
    return m_Impl->children.back().get();
}

XmlCodecModule::IXmlElement* VantelTiXmlElement::CreateElement(const std::string& name) {
    std::unique_ptr<VantelTiXmlElement> child(new (std::nothrow) VantelTiXmlElement(name));
    if (!child || child->GetNode() == nullptr) {
        return nullptr;
    }
    return Keep(std::move(child));
}

void VantelTiXmlElement::SetAttribute(const std::string& name, int32_t value) {
    SetAttribute(name, std::to_string(value));
}

void VantelTiXmlElement::SetAttribute(const std::string& name, const std::string& value) {
    if (TiXmlElement* element = m_Impl->node != nullptr ? m_Impl->node->ToElement() : nullptr) {
        element->SetAttribute(name, value);
    }
}

void VantelTiXmlElement::AddElement(IXmlElement* element) {
    TiXmlNode* child = NodeOf(element);
    if (m_Impl->node == nullptr || child == nullptr || child->Parent() != nullptr || child->ToDocument() != nullptr ||
        IsWithin(m_Impl->node, child)) {
        return;
    }
    m_Impl->node->LinkEndChild(child);
    static_cast<VantelTiXmlElement*>(element)->m_Impl->ownsNode = false;
}

bool VantelTiXmlElement::AddText(const std::string& text) {
    if (m_Impl->node == nullptr) {
        return false;
    }
    auto* node = new (std::nothrow) TiXmlText(text);
    if (node == nullptr) {
        return false;
    }
    m_Impl->node->LinkEndChild(node);
    return true;
}

bool VantelTiXmlElement::AddXml(const std::string& xml) {
    if (m_Impl->node == nullptr) {
        return false;
    }
    auto* child = new (std::nothrow) TiXmlElement("");
    if (child == nullptr) {
        return false;
    }
    // TinyXML's element parser, not its stream input: on outside text the stream input stops the
    // process on an assertion (a closing tag that turns into character data) or reads on for ever
    // (a zero byte inside an element). Both give the first element of a well-formed text. The text
    // ends at its first zero byte, as for every TinyXML reader.
    const std::string text = XmlCodecModule::TerminatedForTinyXml(xml);
    // Read before linking: a text TinyXML cannot read then marks nothing in the document.
    if (StartsWithElement(text) && XmlCodecModule::IsNestingAcceptable(text)) {
        child->Parse(text.c_str(), nullptr, TIXML_DEFAULT_ENCODING);
    }
    m_Impl->node->LinkEndChild(child);
    return true;
}

bool VantelTiXmlElement::HasChildren() const {
    return m_Impl->node != nullptr && m_Impl->node->FirstChild() != nullptr;
}

XmlCodecModule::IXmlElement* VantelTiXmlElement::IterateChildren(IXmlElement* previous) {
    if (m_Impl->node == nullptr) {
        return nullptr;
    }
    TiXmlNode* next = nullptr;
    if (previous == nullptr) {
        next = m_Impl->node->FirstChild();
    } else if (TiXmlNode* node = NodeOf(previous); node != nullptr && node->Parent() == m_Impl->node) {
        next = node->NextSibling();
    }
    return next != nullptr ? Keep(std::make_unique<VantelTiXmlElement>(next)) : nullptr;
}

XmlCodecModule::IXmlElement* VantelTiXmlElement::FirstChild(const std::string& name) {
    TiXmlNode* found = m_Impl->node != nullptr ? m_Impl->node->FirstChild(name) : nullptr;
    return found != nullptr ? Keep(std::make_unique<VantelTiXmlElement>(found)) : nullptr;
}

bool VantelTiXmlElement::IsElement() const {
    return m_Impl->node != nullptr && m_Impl->node->ToElement() != nullptr;
}

std::string VantelTiXmlElement::GetName() const {
    return m_Impl->node != nullptr ? m_Impl->node->ValueStr() : std::string();
}

bool VantelTiXmlElement::GetAttribute(const std::string& name, int32_t* value) const {
    if (value == nullptr) {
        return false;
    }
    std::string text;
    const bool found = GetAttribute(name, text);
    // As atoi reads it, but a number too large for the type stops at its limit.
    StringToNumber(text, *value);
    return found;
}

bool VantelTiXmlElement::GetAttribute(const std::string& name, std::string& value) const {
    value.clear();
    const TiXmlElement* element = m_Impl->node != nullptr ? m_Impl->node->ToElement() : nullptr;
    const std::string* found = element != nullptr ? element->Attribute(name) : nullptr;
    if (found == nullptr) {
        return false;
    }
    value = *found;
    return true;
}

std::string VantelTiXmlElement::GetText() const {
    const TiXmlNode* first = m_Impl->node != nullptr ? m_Impl->node->FirstChild() : nullptr;
    const TiXmlText* text = first != nullptr ? first->ToText() : nullptr;
    return text != nullptr ? text->ValueStr() : std::string();
}

std::string VantelTiXmlElement::ToString() const {
    return m_Impl->node != nullptr ? XmlCodecModule::PrintCompact(*m_Impl->node) : std::string();
}

bool VantelTiXmlElement::ReplaceChild(const std::string& name, IXmlElement* with) {
    const TiXmlNode* replacement = NodeOf(with);
    if (m_Impl->node == nullptr || replacement == nullptr) {
        return false;
    }
    TiXmlNode* found = m_Impl->node->FirstChild(name);
    return found != nullptr && m_Impl->node->ReplaceChild(found, *replacement) != nullptr;
}

std::string VantelTiXmlElement::Print() const {
    return m_Impl->node != nullptr ? XmlCodecModule::PrintIndented(*m_Impl->node) : std::string();
}

} // namespace Orvane::DataModule::DataAdapterModule
