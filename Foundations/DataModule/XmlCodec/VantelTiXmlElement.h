#pragma once

#include <memory>
#include <string>

#include "XmlCodec/IXmlElement.h"

class TiXmlNode;

namespace Orvane::DataModule::DataAdapterModule {

// An element of the suite's XML family over a TinyXML node. The wrapper never deletes a node of a
// tree; a stand-alone element it made (the name constructor, CreateElement) is deleted with it
// unless it was linked into a tree by AddElement. Without a node every operation but
// CreateElement does nothing and answers false, null or "".
class VantelTiXmlElement : public XmlCodecModule::IXmlElement {
public:
    VantelTiXmlElement();
    // Wraps a node of a tree (typically a document's root element).
    explicit VantelTiXmlElement(TiXmlNode* node);
    // A new stand-alone element of that name; without a node when it cannot be allocated.
    explicit VantelTiXmlElement(const std::string& name);
    ~VantelTiXmlElement() override;
    VantelTiXmlElement(const VantelTiXmlElement&) = delete;
    VantelTiXmlElement& operator=(const VantelTiXmlElement&) = delete;

    TiXmlNode* GetNode() const;
    // Points the wrapper at another node of a tree; the wrappers it handed out stay alive.
    void SetNode(TiXmlNode* node);

    IXmlElement* CreateElement(const std::string& name) override;
    void SetAttribute(const std::string& name, int32_t value) override;
    void SetAttribute(const std::string& name, const std::string& value) override;
    // Does nothing for a node that already has a parent, and for this node or one above it: a
    // node is linked once, and a tree never contains itself.
    void AddElement(IXmlElement* element) override;
    bool AddText(const std::string& text) override;
    // Read by TinyXML's element parser up to the text's first zero byte; a text nested too deeply
    // to be read safely leaves the appended element empty.
    bool AddXml(const std::string& xml) override;
    bool HasChildren() const override;
    IXmlElement* IterateChildren(IXmlElement* previous) override;
    IXmlElement* FirstChild(const std::string& name) override;
    bool IsElement() const override;
    std::string GetName() const override;
    bool GetAttribute(const std::string& name, int32_t* value) const override;
    bool GetAttribute(const std::string& name, std::string& value) const override;
    std::string GetText() const override;
    std::string ToString() const override;
    bool ReplaceChild(const std::string& name, IXmlElement* with) override;
    std::string Print() const override;

private:
    IXmlElement* Keep(std::unique_ptr<VantelTiXmlElement> child);
    void ReleaseOwnedNode();

    struct Impl;
    std::unique_ptr<Impl> m_Impl;
};

} // namespace Orvane::DataModule::DataAdapterModule
