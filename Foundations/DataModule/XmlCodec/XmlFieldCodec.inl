#pragma once

#include "XmlCodec/XmlAttributeId.h"
#include "XmlCodec/XmlKey.h"

namespace Orvane::DataModule::DataAdapterModule::XmlCodecModule {

template <typename Read> bool ForEachKeyedChild(IXmlElement& element, int32_t elementId, Read read) {
    for (IXmlElement* child = element.IterateChildren(nullptr); child != nullptr;
         child = element.IterateChildren(child)) {
        std::string key;
        child->GetAttribute(GetXmlAttributeName(XmlAttributeId::Key), key);
        if (!read(FindXmlKey(elementId, key), *child)) {
            return false;
        }
    }
    return true;
}

} // namespace Orvane::DataModule::DataAdapterModule::XmlCodecModule
