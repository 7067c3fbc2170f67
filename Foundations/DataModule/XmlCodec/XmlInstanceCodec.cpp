#include "XmlCodec/XmlInstanceCodec.h"

#include "Common/TextHelpers.h"
#include "DataSet/ImageDataRow.h"
#include "DataTypes/AnatomicModifier.h"
#include "XmlCodec/ImageRowParts.h"
#include "XmlCodec/XmlFieldCodec.h"
#include "XmlCodec/XmlImageCodec.h"
#include "XmlCodec/XmlKey.h"

namespace Orvane::DataModule::DataAdapterModule::XmlCodecModule {

using K = XmlKey::Enum;
using E = XmlElementId::Enum;

namespace {
struct CustomDataItem {
    const char* name;
    K key;
    E kind;
};
// The custom-data items a document carries, in the order they are written.
constexpr CustomDataItem kCustomDataItems[] = {
    {"3DACQ_SCAN_OBJECT", K::CustomData3DScanObject, E::String},
    {"3DACQ_SCAN_MODE", K::CustomData3DScanMode, E::String},
    {"3DACQ_FUNCTION_MODE", K::CustomData3DFunctionalMode, E::String},
    {"3DACQ_NB_VOLUME_TO_STITCH", K::CustomData3DNbVolumesToStitch, E::Number},
    {"REFERENCED_SERIES_UID", K::CustomDataReferencedSeriesUID, E::String},
};

// Each modifier in order gives its code value and its stored meaning.
void JoinModifiers(const AnatomicRegionDataType::Modifiers& modifiers, std::string& codes, std::string& meanings) {
    TextList codeList;
    TextList meaningList;
    for (const auto& entry : modifiers.GetValues()) {
        codeList.push_back(entry.second.m_CodeValue.ToDisplayString());
        meaningList.push_back(entry.second.m_CodeMeaning.ToDisplayString());
    }
    codes = Join(codeList, "\\");
    meanings = Join(meaningList, "\\");
}

bool HasModifier(const AnatomicRegionDataType::Modifiers& modifiers) {
    for (const auto& entry : modifiers.GetValues()) {
        if (!entry.second.IsNull()) {
            return true;
        }
    }
    return false;
}

// A code of the table takes the table's designator and meaning; any other keeps its text alone.
template <typename Item, typename Table> void ReadCode(const std::string& code, Item& item) {
    const auto value = Table::FromCodeValue(code);
    if (value != 0) {
        item.SetValue(value);
    } else {
        item.m_CodeValue.SetValue(code);
    }
}

const std::string& NameOf(E element) {
    return GetXmlElementName(element);
}
} // namespace

bool WriteInstanceToXml(const InstanceDataRow& row, IXmlElement& parent, bool shortForm) {
    IXmlElement* element = parent.CreateElement(NameOf(E::Instance));
    if (element == nullptr) {
        return false;
    }
    if (shortForm) {
        element->SetAttribute(GetXmlAttributeName(XmlAttributeId::Status), row.m_TransferStatus.ToString());
    }
    parent.AddElement(element);
    if (!WriteField(K::InstanceUid, row.m_SOPInstanceUID, *element)) {
        return false;
    }
    const auto& transferSyntax = row.m_FileMetaInformation.TransferSyntaxUID;
    if (shortForm) {
        return WriteField(K::InstanceClass, row.m_SOPClassUID, *element) &&
               WriteField(K::InstanceSyntax, transferSyntax, *element) &&
               WriteField(K::InstanceFile, row.m_SourceFile, *element);
    }
    if (!WriteField(K::InstanceClass, row.m_SOPClassUID, *element, SOPClass::ToName(row.m_SOPClassUID.GetValue())) ||
        !WriteField(K::InstanceTransferSyntax, transferSyntax, *element,
                    TransferSyntax::ToDescription(transferSyntax.GetValue())) ||
        !WriteField(K::InstanceDate, row.m_InstanceCreationDateTime, *element) ||
        !WriteField(K::InstanceNumber, row.m_InstanceNumber, *element)) {
        return false;
    }
    if (row.GetCategory() == DataRowCategory::Image &&
        !WriteImageToXml(static_cast<const ImageDataRow&>(row), *element)) {
        return false;
    }
    if (row.GetCategory() == DataRowCategory::RawData &&
        !WriteRawDataToXml(static_cast<const RawDataDataRow&>(row), *element)) {
        return false;
    }
    return WriteCustomDataToXml(*element, row.m_CustomData);
}

bool ReadInstanceFromXml(IXmlElement& element, InstanceDataRow& row) {
    row.Clear();
    std::string status;
    if (element.GetAttribute(GetXmlAttributeName(XmlAttributeId::Status), status)) {
        row.m_TransferStatus.FromString(status);
    }
    return ForEachKeyedChild(element, E::Instance, [&row](int32_t key, IXmlElement& child) {
        const std::string name = child.GetName();
        if (name == NameOf(E::Image)) {
            return row.GetCategory() == DataRowCategory::Image &&
                   ReadImageFromXml(child, static_cast<ImageDataRow&>(row));
        }
        if (name == NameOf(E::RawData)) {
            return row.GetCategory() != DataRowCategory::RawData ||
                   ReadRawDataFromXml(child, static_cast<RawDataDataRow&>(row));
        }
        if (name == NameOf(E::CustomData)) {
            return ReadCustomDataFromXml(child, row.m_CustomData);
        }
        switch (key) {
        case K::InstanceClass:
            ReadField(child, row.m_SOPClassUID);
            break;
        case K::InstanceUid:
            ReadField(child, row.m_SOPInstanceUID);
            break;
        case K::InstanceDate:
            ReadField(child, row.m_InstanceCreationDateTime);
            break;
        case K::InstanceNumber:
            ReadField(child, row.m_InstanceNumber);
            break;
        case K::InstanceTransferSyntax:
        case K::InstanceSyntax:
            ReadField(child, row.m_FileMetaInformation.TransferSyntaxUID);
            break;
        case K::InstanceFile:
            ReadField(child, row.m_SourceFile);
            break;
        default:
            break;
        }
        return true;
    });
}

bool WriteInstanceListToXml(const InstanceDataRow& row, IXmlElement& parent) {
    IXmlElement* list = AddRowElement(parent, E::Instances);
    return list != nullptr && WriteInstanceToXml(row, *list, true);
}

bool WriteInstanceListToXml(DataCollection<InstanceDataRow*>& rows, IXmlElement& parent) {
    IXmlElement* list = AddRowElement(parent, E::Instances);
    if (list == nullptr) {
        return false;
    }
    for (const InstanceDataRow* row : rows) {
        if (!WriteInstanceToXml(*row, *list, true)) {
            return false;
        }
    }
    return true;
}

bool ReadInstanceListFromXml(IXmlElement& element, CorePatientDataSet& dataSet,
                             DataCollection<InstanceDataRow*>& rows, bool firstOnly) {
    rows.Clear();
    for (IXmlElement* child = element.IterateChildren(nullptr); child != nullptr;
         child = element.IterateChildren(child)) {
        if (GetXmlElementId(child->GetName()) != E::Instance) {
            continue;
        }
        InstanceDataRow* row = dataSet.NewInstanceRow(SOPClass::UnknownImageStorage);
        if (row == nullptr || !ReadInstanceFromXml(*child, *row) || !rows.Add(row)) {
            return false;
        }
        if (firstOnly) {
            break;
        }
    }
    return true;
}

SOPClass::Enum ReadInstanceSopClassFromXml(IXmlElement& element) {
    SOPClass::Enum found = SOPClass::Unknown;
    ForEachKeyedChild(element, E::Instance, [&found](int32_t key, IXmlElement& child) {
        if (child.GetName() == NameOf(E::Image) || key != K::InstanceClass) {
            return true;
        }
        found = SOPClass::FromCode(ReadValue(child));
        return false;
    });
    return found;
}

bool WriteRawDataToXml(const RawDataDataRow& row, IXmlElement& instanceElement) {
    IXmlElement* element = AddRowElement(instanceElement, E::RawData);
    const DateTimeDataType& date = row.m_AcquisitionDateTime.IsNull() ? row.m_ContentDateTime : row.m_AcquisitionDateTime;
    return element != nullptr && WriteField(K::ImageDate, date, *element) &&
           WriteAnatomyToXml(row, *element);
}

bool ReadRawDataFromXml(IXmlElement& element, RawDataDataRow& row) {
    return ForEachKeyedChild(element, E::Image, [&row](int32_t key, IXmlElement& child) {
        if (key == K::ImageDate) {
            ReadField(child, row.m_AcquisitionDateTime);
        } else {
            ReadAnatomyFromXml(key, child, row);
        }
        return true;
    });
}

bool WriteAnatomyToXml(const InstanceDataRow& row, IXmlElement& element) {
    const AnatomicRegionDataType* region = AnatomicRegionOf(row);
    if (region != nullptr && !region->IsNull()) {
        if (!WriteXmlValueElement(E::String, K::ImageAnatomicRegion, region->m_CodeValue.ToDisplayString(), element,
                                  AnatomicRegion::ToName(region->GetEnum()))) {
            return false;
        }
        if (HasModifier(region->m_Modifiers)) {
            std::string codes;
            std::string meanings;
            JoinModifiers(region->m_Modifiers, codes, meanings);
            if (!WriteXmlValueElement(E::String, K::ImageAnatomicRegionModifiers, codes, element, meanings)) {
                return false;
            }
        }
    }
    const CodedStringDataType<Laterality::Enum>* laterality = LateralityOf(row);
    return laterality == nullptr ||
           WriteField(K::ImageLaterality, *laterality, element, Laterality::ToName(laterality->GetValue()));
}

bool ReadAnatomyFromXml(int32_t key, IXmlElement& child, InstanceDataRow& row) {
    if (key == K::ImageLaterality) {
        if (auto* laterality = LateralityOf(row)) {
            ReadField(child, *laterality);
        }
        return true;
    }
    if (key != K::ImageAnatomicRegion && key != K::ImageAnatomicRegionModifiers) {
        return false;
    }
    AnatomicRegionDataType* region = AnatomicRegionOf(row);
    if (region == nullptr) {
        return true;
    }
    if (key == K::ImageAnatomicRegion) {
        ReadCode<AnatomicRegionDataType, AnatomicRegion>(ReadValue(child), *region);
        return true;
    }
    TextList codes;
    TextList meanings;
    std::string meaning;
    child.GetAttribute(GetXmlAttributeName(XmlAttributeId::Meaning), meaning);
    Split(ReadValue(child), '\\', codes);
    Split(meaning, '\\', meanings);
    region->m_Modifiers.Clear();
    for (std::size_t index = 0; index < codes.size(); ++index) {
        if (codes[index].empty()) {
            continue;
        }
        auto& modifier = region->m_Modifiers[static_cast<unsigned int>(index)];
        ReadCode<CodeSequenceEnumeratedDataType<AnatomicModifier>, AnatomicModifier>(codes[index], modifier);
        if (index < meanings.size() && !meanings[index].empty()) {
            modifier.m_CodeMeaning.SetValue(meanings[index]);
        }
    }
    return true;
}

bool WriteCustomDataToXml(IXmlElement& instanceElement, const InstanceCustomDataType& customData) {
    IXmlElement* element = nullptr;
    for (const CustomDataItem& item : kCustomDataItems) {
        if (!customData.Contains(item.name) || customData.GetValue(item.name).IsNull()) {
            continue;
        }
        if (element == nullptr && (element = AddRowElement(instanceElement, E::CustomData)) == nullptr) {
            return false;
        }
        const std::string text = customData.GetValue(item.name).GetBytes();
        if (!text.empty() && !WriteXmlValueElement(item.kind, item.key, text, *element)) {
            return false;
        }
    }
    return true;
}

bool ReadCustomDataFromXml(IXmlElement& element, InstanceCustomDataType& customData) {
    return ForEachKeyedChild(element, E::CustomData, [&customData](int32_t key, IXmlElement& child) {
        for (const CustomDataItem& item : kCustomDataItems) {
            if (item.key == key) {
                customData[item.name] = PointerDataType(ReadValue(child));
            }
        }
        return true;
    });
}

} // namespace Orvane::DataModule::DataAdapterModule::XmlCodecModule
