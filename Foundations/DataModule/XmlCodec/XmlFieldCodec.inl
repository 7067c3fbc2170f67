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

template <typename Row, typename Fields> bool WriteFields(const Row& row, IXmlElement& element, Fields fields) {
    bool written = true;
    fields(row, [&written, &element](int32_t key, const auto& value, const FieldForm& form) {
        written = written && WriteField(key, value, element, form);
    });
    return written;
}

template <typename Row, typename Fields>
bool ReadFields(IXmlElement& element, int32_t elementId, Row& row, Fields fields) {
    return ForEachKeyedChild(element, elementId, [&row, &fields](int32_t key, IXmlElement& child) {
        fields(row, [key, &child](int32_t fieldKey, auto& value, const FieldForm&) {
            if (fieldKey == key) {
                ReadField(child, value);
            }
        });
        return true;
    });
}

} // namespace Orvane::DataModule::DataAdapterModule::XmlCodecModule
