/*
 * Translates between the implant catalogue's three levels (manufacturer, brand, implant) and an
 * ImplantDataSet, with the state held in Impl. Reading opens the document named or held by the
 * connection text, finds its root, walks the nested elements and merges them into the data set; a
 * failure clears the data set. Writing builds a new document in memory and saves it as the last
 * step, so a failure while building leaves the target file alone. The write methods hang each
 * element below the last one written a level up, so they must run after OpenDocument and in the
 * order manufacturer, brand, model.
 */
#include "XmlCodec/ImplantXmlDataAdapter.h"

#include "DataSet/DataAdapterFactory.h"
#include "DataSet/ImplantDataSet.h"
#include "XmlCodec/ImplantCatalogueXml.h"
#include "XmlCodec/VantelTiXmlDocument.h"

namespace Orvane::DataModule::DataAdapterModule::XmlCodecModule {

namespace {
using namespace ImplantCatalogueXml;

// The catalogue's own names, beyond the shared ones.
const char* const kOtherRoot = "implantfile";

enum class DocumentMode { Read, Write };

// A missing attribute leaves the field alone, so the row must have been cleared before.
void ReadText(const TiXmlElement& element, const char* name, WStringDataType& field) {
    if (const std::string* text = element.Attribute(std::string(name))) {
        field.SetValue(*text);
    }
}

// Every kind of row is cleared, then takes its "id" and "name".
template <typename Row> void ReadRowStart(const TiXmlElement& element, Row& row) {
    // Clearing comes first: the readers skip missing attributes, and a value set earlier would
    // otherwise survive.
    row.Clear();
    if (const std::string* identifier = element.Attribute(std::string(Id))) {
        row.m_Identifier.SetValue(*identifier);
    }
    ReadText(element, Name, row.m_Name);
}

// Only the low byte of the number counts.
void ReadColour(const TiXmlElement& element, const char* name, NumberDataType<unsigned char>& field) {
    int value = 0;
    if (ReadInteger(element, name, value)) {
        // 300 is stored as 44 (300 - 256) and -1 as 255; a missing or non-numeric attribute leaves
        // the field as it was.
        field.SetValue(static_cast<unsigned char>(value & 0xFF));
    }
}

void ReadColours(const TiXmlElement& element, NumberDataType<unsigned char>& red,
                 NumberDataType<unsigned char>& green, NumberDataType<unsigned char>& blue) {
    ReadColour(element, Red, red);
    ReadColour(element, Green, green);
    ReadColour(element, Blue, blue);
}

void WriteText(TiXmlElement& element, const char* name, const WStringDataType& field) {
    element.SetAttribute(std::string(name), field.ToDisplayString());
}

void WriteColours(TiXmlElement& element, const NumberDataType<unsigned char>& red,
                  const NumberDataType<unsigned char>& green, const NumberDataType<unsigned char>& blue) {
    // Written as decimal numbers from 0 to 255, which ReadColour takes back unchanged.
    element.SetAttribute(std::string(Red), std::to_string(static_cast<int>(red.GetValue())));
    element.SetAttribute(std::string(Green), std::to_string(static_cast<int>(green.GetValue())));
    element.SetAttribute(std::string(Blue), std::to_string(static_cast<int>(blue.GetValue())));
}

void WriteReal(TiXmlElement& element, const char* name, const NumberDataType<double>& field) {
    // The qualified name is needed: inside this namespace the present overload hides the shared
    // one that takes a plain double.
    ImplantCatalogueXml::WriteReal(element, name, field.GetValue());
}

// The element of a row, linked as the parent's last child, with the row's "id" and "name", the first
// attributes of every kind of row; null when it cannot be made.
template <typename Row> TiXmlElement* AppendRowElement(TiXmlNode* parent, const char* name, const Row& row) {
    // A null parent gives null too, so a brand written before its manufacturer, or a model before
    // its brand, is refused here.
    TiXmlElement* element = AppendElement(parent, name);
    if (element != nullptr) {
        element->SetAttribute(std::string(Id), row.m_Identifier.GetValue());
        WriteText(*element, Name, row.m_Name);
    }
    return element;
}
} // namespace

// Holds the document together with raw pointers into it. Reading uses the root and walks on with
// local pointers; the manufacturer, brand and implant positions serve writing.
struct ImplantXmlDataAdapter::Impl {
    explicit Impl(const std::string& text) : connection(text) {}

    bool OpenDocument(DocumentMode mode) {
        // The old document goes first, along with its positions, so that none of them is left
        // pointing into a tree that no longer exists.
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
        // A missing or non-numeric "issystem" counts as a user's catalogue, as do "0" and "-1";
        // "1" makes every model read from the document a system model.
        isSystem = ReadInteger(*root, IsSystem, flag) && flag > 0;
        return true;
    }

    // Starts from an empty document and does not load what the connection names, so saving
    // replaces an existing catalogue instead of adding to it.
    bool OpenForWriting() {
        document = std::make_unique<VantelTiXmlDocument>();
        root = AppendCatalogueRoot(*document);
        return root != nullptr;
    }

    // Two passes, so that an "implantfile" element wins even when a "vantel" element stands before
    // it; it is taken without a look at type or version. In the second pass the first "vantel"
    // decides: if its version is "1.1", the answer is null and a later, matching "vantel" is not
    // tried.
    TiXmlElement* FindRoot() const {
        for (TiXmlElement* top = document->FirstChildElement(); top != nullptr;
             top = top->NextSiblingElement()) {
            if (top->ValueStr() == kOtherRoot) {
                return top;
            }
        }
        for (TiXmlElement* top = document->FirstChildElement(); top != nullptr;
             top = top->NextSiblingElement()) {
            if (top->ValueStr() == Root) {
                const std::string* type = top->Attribute(std::string(Type));
                const std::string* version = top->Attribute(std::string(Version));
                return type != nullptr && version != nullptr && *type == CatalogueType &&
                               *version == CatalogueVersion
                           ? top
                           : nullptr;
            }
        }
        return nullptr;
    }

    // Writing: the document saved whole at the connection text taken as a path. Reading: nothing.
    bool CloseDocument(DocumentMode mode) {
        // For reading this answers false, which is no failure; Read ignores it. After a save the
        // document stays in memory until it is released or another is opened.
        return mode == DocumentMode::Write && document != nullptr && document->SaveFile(connection);
    }

    void ReleaseDocument() {
        document.reset();
        // The nodes are deleted with the document, so the positions must be reset with it; null
        // also makes a write without an open document fail in AppendElement.
        root = manufacturer = brand = implant = nullptr;
    }

    static void ReadManufacturer(const TiXmlElement& element, ImplantManufacturerDataRow& row) {
        ReadRowStart(element, row);
        ReadText(element, Version, row.m_Version);
    }

    static void ReadBrand(const TiXmlElement& element, ImplantBrandDataRow& row) {
        ReadRowStart(element, row);
        ReadColours(element, row.m_Red, row.m_Green, row.m_Blue);
        ReadText(element, Model, row.m_Model);
    }

    // Not static, unlike the other two readers, because the model takes the system mark of the
    // opened document.
    void ReadModel(const TiXmlElement& element, ImplantModelDataRow& row) const {
        ReadRowStart(element, row);
        // -1 stands for a measure the catalogue does not give.
        for (auto [name, field] :
             {std::pair{UpperDiameter, &row.m_UpperDiameter},
              std::pair{LowerDiameter, &row.m_LowerDiameter}, std::pair{Length, &row.m_Length}}) {
            // The fall-back passes through ReadReal unchanged, so the exact comparison holds.
            // "11,5" sets 11.5, while a missing attribute, one without a number and a literal "-1"
            // all leave the field cleared.
            const double value = ReadReal(element, name, -1.0);
            if (value != -1.0) {
                field->SetValue(value);
            }
        }
        ReadColours(element, row.m_Red, row.m_Green, row.m_Blue);
        ReadText(element, Model, row.m_Model);
        // Unlike the measures above, these three are set in any case, to 0 when the attribute
        // gives no number.
        row.m_Sx.SetValue(ReadReal(element, Sx, 0.0));
        row.m_Sy.SetValue(ReadReal(element, Sy, 0.0));
        row.m_Sz.SetValue(ReadReal(element, Sz, 0.0));
        const std::string* version = element.Attribute(std::string(Version));
        // The defaults "0" and "new" replace missing attributes only; one that is present but
        // empty is kept as it is.
        row.m_Version.SetValue(version != nullptr ? *version : std::string("0"));
        const std::string* status = element.Attribute(std::string(Status));
        row.m_Status.SetValue(status != nullptr ? *status : std::string("new"));
        // The mark comes from the root, not from this element. WriteModel and ExportModel rely on
        // it to keep system models out of written catalogues.
        row.m_SystemModel.SetValue(isSystem);
    }

    bool WriteManufacturer(const ImplantManufacturerDataRow& row) {
        // Becomes the parent of the brands written next, until another manufacturer is written.
        manufacturer = AppendRowElement(root, Manufacturer, row);
        if (manufacturer == nullptr) {
            return false;
        }
        WriteText(*manufacturer, Version, row.m_Version);
        return true;
    }

    bool WriteBrand(const ImplantBrandDataRow& row) {
        // Becomes the parent of the models written next; it must belong to the manufacturer
        // written last.
        brand = AppendRowElement(manufacturer, Brand, row);
        if (brand == nullptr) {
            return false;
        }
        WriteColours(*brand, row.m_Red, row.m_Green, row.m_Blue);
        WriteText(*brand, Model, row.m_Model);
        return true;
    }

    bool WriteModel(const ImplantModelDataRow& row) {
        if (row.m_SystemModel.GetValue()) {
            // Skipping counts as success, so that the loop in WriteCatalogue goes on to the next
            // model.
            return true;
        }
        implant = AppendRowElement(brand, Implant, row);
        if (implant == nullptr) {
            return false;
        }
        WriteReal(*implant, UpperDiameter, row.m_UpperDiameter);
        WriteReal(*implant, LowerDiameter, row.m_LowerDiameter);
        WriteReal(*implant, Length, row.m_Length);
        WriteColours(*implant, row.m_Red, row.m_Green, row.m_Blue);
        WriteText(*implant, Model, row.m_Model);
        WriteReal(*implant, Sx, row.m_Sx);
        WriteReal(*implant, Sy, row.m_Sy);
        WriteReal(*implant, Sz, row.m_Sz);
        WriteText(*implant, Version, row.m_Version);
        WriteText(*implant, Status, row.m_Status);
        return true;
    }

    // The triple joins the data set, the manufacturer and the brand merged with equal ones already
    // there; a model equal to one already under its brand is refused.
    static bool AddImplantRows(ImplantDataSet& dataSet, ImplantManufacturerDataRow* manufacturerRow,
                               ImplantBrandDataRow* brandRow, ImplantModelDataRow* modelRow) {
        // ReadCatalogue passes the same manufacturer and brand rows for every implant below them.
        // For manufacturer A, brand B and implants 1 and 2, the first call adds all three rows;
        // the second finds A and B and adds only 2.
        ImplantManufacturerDataRow* usedManufacturer = nullptr;
        if (!dataSet.FindManufacturer(manufacturerRow, usedManufacturer)) {
            if (!dataSet.AddManufacturer(manufacturerRow)) {
                return false;
            }
            // From here on the parent is the row the data set holds, merged or new. Brands must be
            // looked up and added under that one, since a merged-away row is not part of the data
            // set.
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
        // A model that is found makes the answer false, which ends the whole fill and not just
        // this implant.
        return !dataSet.FindModel(usedBrand, modelRow, existing) && dataSet.AddModel(usedBrand, modelRow);
    }

    // Manufacturers and brands are added through AddImplantRows, once an implant below them is
    // reached; that is why those without implants do not appear. Rows added before a failure stay
    // in the data set until Read clears it.
    bool ReadCatalogue(ImplantDataSet& dataSet, bool manufacturersOnly) {
        for (const TiXmlElement* manufacturerElement = root->FirstChildElement(Manufacturer);
             manufacturerElement != nullptr;
             manufacturerElement = manufacturerElement->NextSiblingElement(Manufacturer)) {
            ImplantManufacturerDataRow* manufacturerRow = dataSet.NewManufacturerRow();
            if (manufacturerRow == nullptr) {
                return false;
            }
            ReadManufacturer(*manufacturerElement, *manufacturerRow);
            if (manufacturersOnly) {
                ImplantManufacturerDataRow* existing = nullptr;
                // Here an equal manufacturer is simply passed over, whereas a repeated model in a
                // full read is a failure.
                if (!dataSet.FindManufacturer(manufacturerRow, existing) &&
                    !dataSet.AddManufacturer(manufacturerRow)) {
                    return false;
                }
                continue;
            }
            for (const TiXmlElement* brandElement = manufacturerElement->FirstChildElement(Brand);
                 brandElement != nullptr; brandElement = brandElement->NextSiblingElement(Brand)) {
                ImplantBrandDataRow* brandRow = dataSet.NewBrandRow();
                if (brandRow == nullptr) {
                    return false;
                }
                ReadBrand(*brandElement, *brandRow);
                for (const TiXmlElement* implantElement = brandElement->FirstChildElement(Implant);
                     implantElement != nullptr;
                     implantElement = implantElement->NextSiblingElement(Implant)) {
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
        // The kind of data set is checked before the document is opened, so a wrong one costs no
        // loading.
        const bool read = implants != nullptr && dataSet.GetDataSetType() == DataSetType::Implant &&
                          OpenDocument(DocumentMode::Read) && ReadCatalogue(*implants, manufacturersOnly);
        if (!read) {
            // Clears through the base class, so a data set of another kind is emptied as well, and
            // rows present before the call are lost with the new ones.
            dataSet.Clear();
        }
        CloseDocument(DocumentMode::Read);
        return read;
    }

    // Relies on OpenDocument having made the root. Answering false keeps Update from reaching
    // CloseDocument, so the incomplete tree is not saved.
    bool WriteCatalogue(ImplantDataSet& dataSet) {
        DataCollection<ImplantManufacturerDataRow*> manufacturers;
        if (!dataSet.GetManufacturers(manufacturers)) {
            return false;
        }
        for (ImplantManufacturerDataRow* manufacturerRow : manufacturers) {
            // The test is made for manufacturers, not for brands. With user models in brand X and
            // only system models in brand Y, both brands are written, Y without implants; reading
            // the file back then gives X alone.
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
    // The element last written at each level, or null when there is none since the document was
    // opened.
    TiXmlElement* manufacturer = nullptr;
    TiXmlElement* brand = nullptr;
    TiXmlElement* implant = nullptr;
    // Of the document last opened for reading.
    bool isSystem = false;
};

// Keeps the text only; nothing is opened until a fill or a write asks for it.
ImplantXmlDataAdapter::ImplantXmlDataAdapter(const std::string& connection)
    : m_Impl(std::make_unique<Impl>(connection)) {}

// Defined here because destroying the unique_ptr needs the complete Impl, which the header only
// declares.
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
    // The cast gives null for a null row as well as for a row of another kind, so both answer
    // false.
    auto* model = dynamic_cast<ImplantModelDataRow*>(row);
    return model != nullptr && ExportModel(*model);
}

bool ImplantXmlDataAdapter::ExportModel(ImplantModelDataRow& model) {
    if (model.m_SystemModel.GetValue()) {
        // Returns before the document is opened, so an existing file at the path stays as it is.
        return true;
    }
    ImplantDataSet* dataSet = GetOwningImplantDataSet(&model);
    ImplantBrandDataRow* brand = nullptr;
    ImplantManufacturerDataRow* manufacturer = nullptr;
    // The order matters: the brand and manufacturer are looked up first, so a model outside an
    // implant data set fails before a document is made. Then the three elements are written from
    // the top down, and the save comes last.
    return dataSet != nullptr && dataSet->GetModelBrand(&model, brand) &&
           dataSet->GetBrandManufacturer(brand, manufacturer) && m_Impl->OpenDocument(DocumentMode::Write) &&
           m_Impl->WriteManufacturer(*manufacturer) && m_Impl->WriteBrand(*brand) &&
           m_Impl->WriteModel(model) && m_Impl->CloseDocument(DocumentMode::Write);
}

// Saves only when the whole data set has been written. If no manufacturer has user models, the
// file is still replaced, by a catalogue whose root holds no manufacturers.
bool ImplantXmlDataAdapter::Update(DataSet& dataSet) {
    auto* implants = dynamic_cast<ImplantDataSet*>(&dataSet);
    return implants != nullptr && dataSet.GetDataSetType() == DataSetType::Implant &&
           m_Impl->OpenDocument(DocumentMode::Write) && m_Impl->WriteCatalogue(*implants) &&
           m_Impl->CloseDocument(DocumentMode::Write);
}

void ImplantXmlDataAdapter::ReleaseDocument() {
    m_Impl->ReleaseDocument();
}

// Registered as a path maker because the adapter's constructor needs the connection text.
bool RegisterImplantXmlDataAdapter() {
    return DataAdapterFactory::RegisterPathMaker(DataAdapterType::ImplantXml,
                                                 MakeDataAdapterWithPath<ImplantXmlDataAdapter>);
}

} // namespace Orvane::DataModule::DataAdapterModule::XmlCodecModule
