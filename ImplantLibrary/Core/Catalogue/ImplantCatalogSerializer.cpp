#include "Catalogue/ImplantCatalogSerializer.h"

#include <algorithm>
#include <cstdint>

#include <wx/log.h>

#include "DataTypes/UIDGenerator.h"
#include "XmlCodec/ImplantCatalogueXml.h"
#include "XmlCodec/VantelTiXmlDocument.h"

namespace ImplantLibrary::ImplantCatalogSerializer {
namespace {

using namespace Orvane::DataModule::DataAdapterModule::XmlCodecModule::ImplantCatalogueXml;
using Orvane::DataModule::ImplantModelDescription;

// The implant's own attributes beyond the names the catalogue readers share.
constexpr const char* WithAbutment = "with_abutment";
constexpr const char* CatalogLength = "cataloglength";
constexpr const char* HeadDiameter = "headdiameter";
constexpr const char* HeadLength = "headlength";
// The abutment element and its attributes.
constexpr const char* AbutmentElement = "abutmentdata";
constexpr const char* Mode = "mode";
constexpr const char* BaseDiameter = "basediameter";
constexpr const char* BaseLength = "baselength";
constexpr const char* OutputAngle = "outputangle";
constexpr const char* OutputLength = "outputlength";
constexpr const char* OutputDiameter = "outputdiameter";
constexpr const char* AxisAngle = "axisangle";

void ReportMissing(const char* name) {
    wxLogError("ImplantCatalogserializer::Deserialize missing attirbute %s", name);
}

// A text attribute the read cannot do without: reported when missing.
bool ReadRequired(const TiXmlElement& element, const char* name, std::string& value) {
    const std::string* text = element.Attribute(std::string(name));
    if (text == nullptr) {
        ReportMissing(name);
        return false;
    }
    value = *text;
    return true;
}

// A text attribute that should be there: reported, and empty, when missing.
std::string ReadExpected(const TiXmlElement& element, const char* name) {
    std::string value;
    ReadRequired(element, name, value);
    return value;
}

int ReadIntegerOr(const TiXmlElement& element, const char* name, int fallback) {
    int value = fallback;
    return ReadInteger(element, name, value) ? value : fallback;
}

// ASCII letters only: the other bytes of UTF-8 text stay as they are.
std::string LowerCase(std::string text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return text;
}

void SetText(TiXmlElement& element, const char* name, const std::string& value) {
    element.SetAttribute(std::string(name), value);
}

void SetInteger(TiXmlElement& element, const char* name, std::int32_t value) {
    element.SetAttribute(std::string(name), std::to_string(value));
}

std::string NewId() {
    return Orvane::DataModule::UIDGenerator::NewUID(Orvane::DataModule::UIDGenerator::Default);
}

AbutmentData ReadAbutment(const TiXmlElement& element) {
    AbutmentData abutment;
    std::string mode;
    if (ReadRequired(element, Mode, mode)) {
        abutment.mode = AbutmentModeFromText(mode);
    }
    abutment.baseDiameter = ReadReal(element, BaseDiameter, -1.0);
    abutment.baseLength = ReadReal(element, BaseLength, -1.0);
    abutment.outputAngle = ReadReal(element, OutputAngle, -1.0);
    abutment.outputLength = ReadReal(element, OutputLength, -1.0);
    abutment.outputDiameter = ReadReal(element, OutputDiameter, -1.0);
    abutment.axisAngle = ReadReal(element, AxisAngle, 0.0);
    return abutment;
}

// The names and the system flag come from the implant's manufacturer, brand and root.
struct Owners {
    std::string manufacturerName;
    std::string manufacturerVersion;
    std::string brandName;
    bool isSystem = false;
};

bool ReadImplant(const TiXmlElement& element, const Owners& owners, ImplantCatalogItem& item) {
    std::string modelName;
    if (!ReadRequired(element, Name, modelName)) {
        return false;
    }
    const double diameter = ReadReal(element, UpperDiameter, -1.0);
    const double apicalDiameter = ReadReal(element, LowerDiameter, -1.0);
    const double length = ReadReal(element, Length, -1.0);
    const int red = ReadIntegerOr(element, Red, 0);
    const int green = ReadIntegerOr(element, Green, 0);
    const int blue = ReadIntegerOr(element, Blue, 0);
    const std::string modelTemplate = ReadExpected(element, Model);
    const std::string modelVersion = ReadExpected(element, Version);
    const std::string status = LowerCase(ReadExpected(element, Status));
    const bool withAbutment = ReadIntegerOr(element, WithAbutment, 0) != 0;
    double catalogLength = ReadReal(element, CatalogLength, length);
    if (catalogLength < 0.0) {
        catalogLength = length;
    }
    const double headDiameter = ReadReal(element, HeadDiameter, -1.0);
    const double headLength = ReadReal(element, HeadLength, -1.0);
    item.m_Description = ImplantModelDescription(
        owners.manufacturerName, owners.brandName, modelName, owners.manufacturerVersion, modelVersion, status,
        modelTemplate, length, apicalDiameter, diameter, red, green, blue, false, owners.isSystem, withAbutment,
        catalogLength, headDiameter, headLength);
    if (const TiXmlElement* abutment = withAbutment ? element.FirstChildElement() : nullptr) {
        item.m_Abutment = ReadAbutment(*abutment);
    }
    return true;
}

bool WriteImplant(TiXmlElement& brand, const ImplantCatalogItem& item) {
    TiXmlElement* implant = AppendElement(&brand, Implant);
    if (implant == nullptr) {
        return false;
    }
    const ImplantModelDescription& description = item.m_Description;
    SetText(*implant, Id, NewId());
    SetText(*implant, Name, description.m_ModelName);
    WriteReal(*implant, UpperDiameter, description.m_UpperDiameter);
    WriteReal(*implant, LowerDiameter, description.m_LowerDiameter);
    WriteReal(*implant, Length, description.m_Length);
    SetInteger(*implant, Red, description.m_Red);
    SetInteger(*implant, Green, description.m_Green);
    SetInteger(*implant, Blue, description.m_Blue);
    SetText(*implant, Model, description.m_ModelCode);
    for (const char* axis : {Sx, Sy, Sz}) {
        SetInteger(*implant, axis, 0);
    }
    SetText(*implant, Version, description.m_ModelVersion);
    SetText(*implant, Status, LowerCase(description.m_ModelStatus));
    SetInteger(*implant, WithAbutment, description.m_AbutmentFlag ? 1 : 0);
    WriteReal(*implant, CatalogLength, description.m_CatalogueLength);
    WriteReal(*implant, HeadDiameter, description.m_HeadDiameter);
    WriteReal(*implant, HeadLength, description.m_HeadLength);
    if (!description.m_AbutmentFlag) {
        return true;
    }
    TiXmlElement* abutment = AppendElement(implant, AbutmentElement);
    if (abutment == nullptr) {
        return false;
    }
    SetText(*abutment, Mode, AbutmentModeToText(item.m_Abutment));
    WriteReal(*abutment, BaseDiameter, item.m_Abutment.baseDiameter);
    WriteReal(*abutment, BaseLength, item.m_Abutment.baseLength);
    WriteReal(*abutment, OutputAngle, item.m_Abutment.outputAngle);
    WriteReal(*abutment, OutputLength, item.m_Abutment.outputLength);
    WriteReal(*abutment, OutputDiameter, item.m_Abutment.outputDiameter);
    WriteReal(*abutment, AxisAngle, item.m_Abutment.axisAngle);
    return true;
}

} // namespace

bool Deserialize(const TiXmlDocument& document, ImplantCatalogList& items) {
    const TiXmlElement* root = document.FirstChildElement();
    if (root == nullptr) {
        return false;
    }
    if (root->ValueStr() != Root) {
        wxLogMessage("bad root: ");
        return false;
    }
    if (root->Attribute(std::string(Type)) == nullptr) {
        return false;
    }
    Owners owners;
    int isSystem = 0;
    owners.isSystem = ReadInteger(*root, IsSystem, isSystem) && isSystem != 0;
    // Every child element is taken for what its level holds, whatever its name.
    for (const TiXmlElement* manufacturer = root->FirstChildElement(); manufacturer != nullptr;
         manufacturer = manufacturer->NextSiblingElement()) {
        if (!ReadRequired(*manufacturer, Name, owners.manufacturerName)) {
            return false;
        }
        owners.manufacturerVersion = ReadExpected(*manufacturer, Version);
        for (const TiXmlElement* brand = manufacturer->FirstChildElement(); brand != nullptr;
             brand = brand->NextSiblingElement()) {
            if (!ReadRequired(*brand, Name, owners.brandName)) {
                return false;
            }
            for (const TiXmlElement* implant = brand->FirstChildElement(); implant != nullptr;
                 implant = implant->NextSiblingElement()) {
                ImplantCatalogItem item;
                if (!ReadImplant(*implant, owners, item)) {
                    return false;
                }
                items.push_back(item);
            }
        }
    }
    return true;
}

bool DeserializeText(const std::string& text, ImplantCatalogList& items) {
    Orvane::DataModule::DataAdapterModule::VantelTiXmlDocument document;
    return document.ParseText(text) && Deserialize(document, items);
}

bool Serialize(TiXmlDocument& document, const ImplantCatalogList& items) {
    if (items.empty()) {
        return false;
    }
    std::vector<const ImplantCatalogItem*> sorted;
    sorted.reserve(items.size());
    for (const ImplantCatalogItem& item : items) {
        sorted.push_back(&item);
    }
    std::stable_sort(sorted.begin(), sorted.end(), [](const ImplantCatalogItem* a, const ImplantCatalogItem* b) {
        return Orvane::DataModule::LessByNames(a->m_Description, b->m_Description);
    });
    TiXmlElement* root = AppendCatalogueRoot(document);
    if (root == nullptr) {
        return false;
    }
    TiXmlElement* manufacturer = nullptr;
    TiXmlElement* brand = nullptr;
    const ImplantModelDescription* previous = nullptr;
    for (const ImplantCatalogItem* item : sorted) {
        const ImplantModelDescription& description = item->m_Description;
        if (previous == nullptr || description.m_ManufacturerName != previous->m_ManufacturerName) {
            manufacturer = AppendElement(root, Manufacturer);
            if (manufacturer == nullptr) {
                return false;
            }
            SetText(*manufacturer, Id, NewId());
            SetText(*manufacturer, Name, description.m_ManufacturerName);
            SetText(*manufacturer, Version, description.m_CatalogueVersion);
            brand = nullptr;
        }
        if (brand == nullptr || description.m_BrandName != previous->m_BrandName) {
            brand = AppendElement(manufacturer, Brand);
            if (brand == nullptr) {
                return false;
            }
            SetText(*brand, Id, NewId());
            SetText(*brand, Name, description.m_BrandName);
            for (const char* colour : {Red, Green, Blue}) {
                SetInteger(*brand, colour, 0);
            }
            SetText(*brand, Model, std::string());
        }
        if (!WriteImplant(*brand, *item)) {
            return false;
        }
        previous = &description;
    }
    return true;
}

bool SaveFile(const std::string& path, const ImplantCatalogList& items) {
    Orvane::DataModule::DataAdapterModule::VantelTiXmlDocument document;
    Serialize(document, items);
    return document.SaveFile(path);
}

} // namespace ImplantLibrary::ImplantCatalogSerializer
