#include "XmlCodec/ImplantXmlDataAdapter.h"

#include <new>

#include "Common/NumberText.h"
#include "DataSet/DataAdapterFactory.h"
#include "DataSet/ImplantDataSet.h"
#include "DataTypes/StringToNumber.h"
#include "XmlCodec/VantelTiXmlDocument.h"

namespace Orvane::DataModule::DataAdapterModule::XmlCodecModule {

namespace {
// The catalogue's own names, compared exactly.
const char* const kRoot = "vantel";
const char* const kOtherRoot = "implantfile";
const char* const kType = "type";
const char* const kCatalogueType = "implantlibrary";
const char* const kVersion = "version";
const char* const kCatalogueVersion = "1.0";
const char* const kIsSystem = "issystem";
const char* const kManufacturer = "manufacturer";
const char* const kBrand = "brand";
const char* const kImplant = "implant";
const char* const kId = "id";
const char* const kName = "name";
const char* const kRed = "r";
const char* const kGreen = "g";
const char* const kBlue = "b";
const char* const kModel = "model";
const char* const kUpperDiameter = "upperdiameter";
const char* const kLowerDiameter = "lowerdiameter";
// So spelled in every catalogue.
const char* const kLength = "lenght";
const char* const kSx = "sx";
const char* const kSy = "sy";
const char* const kSz = "sz";
const char* const kStatus = "status";

enum class DocumentMode { Read, Write };

// The attribute as an integer: an optional sign and at least one digit after leading blanks; what
// follows the digits is ignored, a number beyond the type's range stops at its limit.
bool ReadInteger(const TiXmlElement& element, const char* name, int& value) {
    const std::string* text = element.Attribute(std::string(name));
    if (text == nullptr) {
        return false;
    }
    std::size_t at = text->find_first_not_of(" \t\r\n\f\v");
    if (at != std::string::npos && ((*text)[at] == '+' || (*text)[at] == '-')) {
        ++at;
    }
    if (at == std::string::npos || at >= text->size() || (*text)[at] < '0' || (*text)[at] > '9') {
        return false;
    }
    return StringToNumber(*text, value);
}

// The attribute as a real with "." or "," as decimal separator; the fall-back when it is missing or
// reads as no number.
double ReadReal(const TiXmlElement& element, const char* name, double fallback) {
    const std::string* text = element.Attribute(std::string(name));
    double value = fallback;
    return text != nullptr && Foundations::Common::StringToDouble(*text, value) ? value : fallback;
}

void ReadText(const TiXmlElement& element, const char* name, WStringDataType& field) {
    if (const std::string* text = element.Attribute(std::string(name))) {
        field.SetValue(*text);
    }
}

// Every kind of row is cleared, then takes its "id" and "name".
template <typename Row> void ReadRowStart(const TiXmlElement& element, Row& row) {
    row.Clear();
    if (const std::string* identifier = element.Attribute(std::string(kId))) {
        row.m_Identifier.SetValue(*identifier);
    }
    ReadText(element, kName, row.m_Name);
}

// Only the low byte of the number counts.
void ReadColour(const TiXmlElement& element, const char* name, NumberDataType<unsigned char>& field) {
    int value = 0;
    if (ReadInteger(element, name, value)) {
        field.SetValue(static_cast<unsigned char>(value & 0xFF));
    }
}

void ReadColours(const TiXmlElement& element, NumberDataType<unsigned char>& red,
                 NumberDataType<unsigned char>& green, NumberDataType<unsigned char>& blue) {
    ReadColour(element, kRed, red);
    ReadColour(element, kGreen, green);
    ReadColour(element, kBlue, blue);
}

void WriteText(TiXmlElement& element, const char* name, const WStringDataType& field) {
    element.SetAttribute(std::string(name), field.ToDisplayString());
}

void WriteColours(TiXmlElement& element, const NumberDataType<unsigned char>& red,
                  const NumberDataType<unsigned char>& green, const NumberDataType<unsigned char>& blue) {
    element.SetAttribute(std::string(kRed), std::to_string(static_cast<int>(red.GetValue())));
    element.SetAttribute(std::string(kGreen), std::to_string(static_cast<int>(green.GetValue())));
    element.SetAttribute(std::string(kBlue), std::to_string(static_cast<int>(blue.GetValue())));
}

void WriteReal(TiXmlElement& element, const char* name, const NumberDataType<double>& field) {
    element.SetAttribute(std::string(name), Foundations::Common::DoubleToString(field.GetValue(), '.'));
}

// A new element linked as the parent's last child; null when it cannot be made.
TiXmlElement* AppendElement(TiXmlNode* parent, const char* name) {
    if (parent == nullptr) {
        return nullptr;
    }
    auto* element = new (std::nothrow) TiXmlElement(name);
    return element != nullptr ? static_cast<TiXmlElement*>(parent->LinkEndChild(element)) : nullptr;
}

// The element of a row, linked as the parent's last child, with the row's "id" and "name", the first
// attributes of every kind of row; null when it cannot be made.
template <typename Row> TiXmlElement* AppendRowElement(TiXmlNode* parent, const char* name, const Row& row) {
    TiXmlElement* element = AppendElement(parent, name);
    if (element != nullptr) {
        element->SetAttribute(std::string(kId), row.m_Identifier.GetValue());
        WriteText(*element, kName, row.m_Name);
    }
    return element;
}
} // namespace

struct ImplantXmlDataAdapter::Impl {
    explicit Impl(const std::string& text) : connection(text) {}

    bool OpenDocument(DocumentMode mode) {
        ReleaseDocument();
        if (mode == DocumentMode::Write) {
            return OpenForWriting();
        }
        // The connection text is the name of the document's file or the document itself.
        document = std::make_unique<VantelTiXmlDocument>(connection);
        root = FindRoot();
        if (root == nullptr) {
            return false;
        }
        int flag = 0;
        isSystem = ReadInteger(*root, kIsSystem, flag) && flag > 0;
        return true;
    }

    bool OpenForWriting() {
        document = std::make_unique<VantelTiXmlDocument>();
        auto* declaration = new (std::nothrow) TiXmlDeclaration("1.0", "UTF-8", "yes");
        if (declaration == nullptr) {
            return false;
        }
        document->LinkEndChild(declaration);
        root = AppendElement(document.get(), kRoot);
        if (root == nullptr) {
            return false;
        }
        root->SetAttribute(std::string(kType), std::string(kCatalogueType));
        root->SetAttribute(std::string(kVersion), std::string(kCatalogueVersion));
        return true;
    }

    TiXmlElement* FindRoot() const {
        for (TiXmlElement* top = document->FirstChildElement(); top != nullptr;
             top = top->NextSiblingElement()) {
            if (top->ValueStr() == kOtherRoot) {
                return top;
            }
        }
        for (TiXmlElement* top = document->FirstChildElement(); top != nullptr;
             top = top->NextSiblingElement()) {
            if (top->ValueStr() == kRoot) {
                const std::string* type = top->Attribute(std::string(kType));
                const std::string* version = top->Attribute(std::string(kVersion));
                return type != nullptr && version != nullptr && *type == kCatalogueType &&
                               *version == kCatalogueVersion
                           ? top
                           : nullptr;
            }
        }
        return nullptr;
    }

    // Writing: the document saved whole at the connection text taken as a path. Reading: nothing.
    bool CloseDocument(DocumentMode mode) {
        return mode == DocumentMode::Write && document != nullptr && document->SaveFile(connection);
    }

    void ReleaseDocument() {
        document.reset();
        root = manufacturer = brand = implant = nullptr;
    }

    static void ReadManufacturer(const TiXmlElement& element, ImplantManufacturerDataRow& row) {
        ReadRowStart(element, row);
        ReadText(element, kVersion, row.m_Version);
    }

    static void ReadBrand(const TiXmlElement& element, ImplantBrandDataRow& row) {
        ReadRowStart(element, row);
        ReadColours(element, row.m_Red, row.m_Green, row.m_Blue);
        ReadText(element, kModel, row.m_Model);
    }

    void ReadModel(const TiXmlElement& element, ImplantModelDataRow& row) const {
        ReadRowStart(element, row);
        // -1 stands for a measure the catalogue does not give.
        for (auto [name, field] :
             {std::pair{kUpperDiameter, &row.m_UpperDiameter},
              std::pair{kLowerDiameter, &row.m_LowerDiameter}, std::pair{kLength, &row.m_Length}}) {
            const double value = ReadReal(element, name, -1.0);
            if (value != -1.0) {
                field->SetValue(value);
            }
        }
        ReadColours(element, row.m_Red, row.m_Green, row.m_Blue);
        ReadText(element, kModel, row.m_Model);
        row.m_Sx.SetValue(ReadReal(element, kSx, 0.0));
        row.m_Sy.SetValue(ReadReal(element, kSy, 0.0));
        row.m_Sz.SetValue(ReadReal(element, kSz, 0.0));
        const std::string* version = element.Attribute(std::string(kVersion));
        row.m_Version.SetValue(version != nullptr ? *version : std::string("0"));
        const std::string* status = element.Attribute(std::string(kStatus));
        row.m_Status.SetValue(status != nullptr ? *status : std::string("new"));
        row.m_SystemModel.SetValue(isSystem);
    }

    bool WriteManufacturer(const ImplantManufacturerDataRow& row) {
        manufacturer = AppendRowElement(root, kManufacturer, row);
        if (manufacturer == nullptr) {
            return false;
        }
        WriteText(*manufacturer, kVersion, row.m_Version);
        return true;
    }

    bool WriteBrand(const ImplantBrandDataRow& row) {
        brand = AppendRowElement(manufacturer, kBrand, row);
        if (brand == nullptr) {
            return false;
        }
        WriteColours(*brand, row.m_Red, row.m_Green, row.m_Blue);
        WriteText(*brand, kModel, row.m_Model);
        return true;
    }

    bool WriteModel(const ImplantModelDataRow& row) {
        if (row.m_SystemModel.GetValue()) {
            return true;
        }
        implant = AppendRowElement(brand, kImplant, row);
        if (implant == nullptr) {
            return false;
        }
        WriteReal(*implant, kUpperDiameter, row.m_UpperDiameter);
        WriteReal(*implant, kLowerDiameter, row.m_LowerDiameter);
        WriteReal(*implant, kLength, row.m_Length);
        WriteColours(*implant, row.m_Red, row.m_Green, row.m_Blue);
        WriteText(*implant, kModel, row.m_Model);
        WriteReal(*implant, kSx, row.m_Sx);
        WriteReal(*implant, kSy, row.m_Sy);
        WriteReal(*implant, kSz, row.m_Sz);
        WriteText(*implant, kVersion, row.m_Version);
        WriteText(*implant, kStatus, row.m_Status);
        return true;
    }

    // The triple joins the data set, the manufacturer and the brand merged with equal ones already
    // there; a model equal to one already under its brand is refused.
    static bool AddImplantRows(ImplantDataSet& dataSet, ImplantManufacturerDataRow* manufacturerRow,
                               ImplantBrandDataRow* brandRow, ImplantModelDataRow* modelRow) {
        ImplantManufacturerDataRow* usedManufacturer = nullptr;
        if (!dataSet.FindManufacturer(manufacturerRow, usedManufacturer)) {
            if (!dataSet.AddManufacturer(manufacturerRow)) {
                return false;
            }
            usedManufacturer = manufacturerRow;
        }
        ImplantBrandDataRow* usedBrand = nullptr;
        if (!dataSet.FindBrand(usedManufacturer, brandRow, usedBrand)) {
            if (!dataSet.AddBrand(usedManufacturer, brandRow)) {
                return false;
            }
            usedBrand = brandRow;
        }
        ImplantModelDataRow* existing = nullptr;
        return !dataSet.FindModel(usedBrand, modelRow, existing) && dataSet.AddModel(usedBrand, modelRow);
    }

    bool ReadCatalogue(ImplantDataSet& dataSet, bool manufacturersOnly) {
        for (const TiXmlElement* manufacturerElement = root->FirstChildElement(kManufacturer);
             manufacturerElement != nullptr;
             manufacturerElement = manufacturerElement->NextSiblingElement(kManufacturer)) {
            ImplantManufacturerDataRow* manufacturerRow = dataSet.NewManufacturerRow();
            if (manufacturerRow == nullptr) {
                return false;
            }
            ReadManufacturer(*manufacturerElement, *manufacturerRow);
            if (manufacturersOnly) {
                ImplantManufacturerDataRow* existing = nullptr;
                if (!dataSet.FindManufacturer(manufacturerRow, existing) &&
                    !dataSet.AddManufacturer(manufacturerRow)) {
                    return false;
                }
                continue;
            }
            for (const TiXmlElement* brandElement = manufacturerElement->FirstChildElement(kBrand);
                 brandElement != nullptr; brandElement = brandElement->NextSiblingElement(kBrand)) {
                ImplantBrandDataRow* brandRow = dataSet.NewBrandRow();
                if (brandRow == nullptr) {
                    return false;
                }
                ReadBrand(*brandElement, *brandRow);
                for (const TiXmlElement* implantElement = brandElement->FirstChildElement(kImplant);
                     implantElement != nullptr;
                     implantElement = implantElement->NextSiblingElement(kImplant)) {
                    ImplantModelDataRow* modelRow = dataSet.NewModelRow();
                    if (modelRow == nullptr) {
                        return false;
                    }
                    ReadModel(*implantElement, *modelRow);
                    if (!AddImplantRows(dataSet, manufacturerRow, brandRow, modelRow)) {
                        return false;
                    }
                }
            }
        }
        return true;
    }

    bool Read(DataSet& dataSet, bool manufacturersOnly) {
        auto* implants = dynamic_cast<ImplantDataSet*>(&dataSet);
        const bool read = implants != nullptr && dataSet.GetDataSetType() == DataSetType::Implant &&
                          OpenDocument(DocumentMode::Read) && ReadCatalogue(*implants, manufacturersOnly);
        if (!read) {
            dataSet.Clear();
        }
        CloseDocument(DocumentMode::Read);
        return read;
    }

    bool WriteCatalogue(ImplantDataSet& dataSet) {
        DataCollection<ImplantManufacturerDataRow*> manufacturers;
        if (!dataSet.GetManufacturers(manufacturers)) {
            return false;
        }
        for (ImplantManufacturerDataRow* manufacturerRow : manufacturers) {
            if (!dataSet.HasUserModels(manufacturerRow)) {
                continue;
            }
            DataCollection<ImplantBrandDataRow*> brands;
            if (!dataSet.GetBrands(manufacturerRow, brands) || !WriteManufacturer(*manufacturerRow)) {
                return false;
            }
            for (ImplantBrandDataRow* brandRow : brands) {
                DataCollection<ImplantModelDataRow*> models;
                if (!dataSet.GetModels(brandRow, models) || !WriteBrand(*brandRow)) {
                    return false;
                }
                for (const ImplantModelDataRow* modelRow : models) {
                    if (!WriteModel(*modelRow)) {
                        return false;
                    }
                }
            }
        }
        return true;
    }

    std::string connection;
    std::unique_ptr<VantelTiXmlDocument> document;
    // Positions in the document: valid while it is the adapter's.
    TiXmlElement* root = nullptr;
    TiXmlElement* manufacturer = nullptr;
    TiXmlElement* brand = nullptr;
    TiXmlElement* implant = nullptr;
    // Of the document last opened for reading.
    bool isSystem = false;
};

ImplantXmlDataAdapter::ImplantXmlDataAdapter(const std::string& connection)
    : m_Impl(std::make_unique<Impl>(connection)) {}

ImplantXmlDataAdapter::~ImplantXmlDataAdapter() {
    ReleaseDocument();
}

bool ImplantXmlDataAdapter::Fill(DataSet& dataSet) {
    return m_Impl->Read(dataSet, false);
}

bool ImplantXmlDataAdapter::FillManufacturers(DataSet& dataSet) {
    return m_Impl->Read(dataSet, true);
}

bool ImplantXmlDataAdapter::WriteRow(DataRow* row) {
    auto* model = dynamic_cast<ImplantModelDataRow*>(row);
    return model != nullptr && ExportModel(*model);
}

bool ImplantXmlDataAdapter::ExportModel(ImplantModelDataRow& model) {
    if (model.m_SystemModel.GetValue()) {
        return true;
    }
    ImplantDataSet* dataSet = GetOwningImplantDataSet(&model);
    ImplantBrandDataRow* brand = nullptr;
    ImplantManufacturerDataRow* manufacturer = nullptr;
    return dataSet != nullptr && dataSet->GetModelBrand(&model, brand) &&
           dataSet->GetBrandManufacturer(brand, manufacturer) && m_Impl->OpenDocument(DocumentMode::Write) &&
           m_Impl->WriteManufacturer(*manufacturer) && m_Impl->WriteBrand(*brand) &&
           m_Impl->WriteModel(model) && m_Impl->CloseDocument(DocumentMode::Write);
}

bool ImplantXmlDataAdapter::Update(DataSet& dataSet) {
    auto* implants = dynamic_cast<ImplantDataSet*>(&dataSet);
    return implants != nullptr && dataSet.GetDataSetType() == DataSetType::Implant &&
           m_Impl->OpenDocument(DocumentMode::Write) && m_Impl->WriteCatalogue(*implants) &&
           m_Impl->CloseDocument(DocumentMode::Write);
}

void ImplantXmlDataAdapter::ReleaseDocument() {
    m_Impl->ReleaseDocument();
}

bool RegisterImplantXmlDataAdapter() {
    return DataAdapterFactory::RegisterPathMaker(DataAdapterType::ImplantXml,
                                                 MakeDataAdapterWithPath<ImplantXmlDataAdapter>);
}

} // namespace Orvane::DataModule::DataAdapterModule::XmlCodecModule
