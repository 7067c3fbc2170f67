/*
 * Describes the first instance of an image file as XML text. WriteImageFileInformation builds the
 * document around a root element, FillImageFileInformation reads the file into a local
 * PatientDataSet and writes the records below "information", and WriteImageClassification then
 * adds to the "image" element. That order matters, because the classification looks up its target
 * in the tree the earlier steps have built. The instance pointer passed between the steps is used
 * only while that data set is alive. A failed read or write gives an empty text, not a partial
 * document.
 */
#include "DataSources/ImageFileInformation.h"

#include "DataSet/DataAdapterFactory.h"
#include "DataSet/DataAdapterProbe.h"
#include "DataSet/EquipmentDataRow.h"
#include "DataSet/ImageDataRow.h"
#include "DataSet/OwningPatientDataSet.h"
#include "DataSet/PatientDataSet.h"
#include "DataSources/ImageClassification.h"
#include "DataSources/ImageClassifier.h"
#include "DataTypes/ImageType.h"
#include "DataTypes/ValuePositions.h"
#include "XmlCodec/VantelTiXmlElement.h"
#include "XmlCodec/XmlElementId.h"
#include "XmlCodec/XmlInstanceCodec.h"
#include "XmlCodec/XmlKey.h"
#include "XmlCodec/XmlRowCodec.h"
#include "XmlCodec/XmlValueElements.h"

#include <tinyxml.h>

#include <memory>

namespace VeloCore {

using namespace Orvane::DataModule;
using namespace Orvane::DataModule::DataAdapterModule;
using XmlCodecModule::IXmlElement;

const std::array<const char*, 5> ImageFileInformationScanKeys = {
    "3DACQ_SCAN_OBJECT", "3DACQ_SCAN_MODE", "3DACQ_FUNCTION_MODE", "3DACQ_NB_VOLUME_TO_STITCH", "REFERENCED_SERIES_UID",
};

namespace {

const std::string& ElementName(XmlCodecModule::XmlElementId::Enum id) {
    return XmlCodecModule::GetXmlElementName(id);
}

// DICOM files go to the system's own reader; images to their adapters; nothing else is described.
DataAdapterType::Enum ReadableType(const std::string& path) {
    switch (const DataAdapterType::Enum type = DetectDataAdapterType(path)) {
    case DataAdapterType::EtiamFile:
        // The one case that changes the type: a file detected as EtiamFile is opened through the
        // same adapter as a VantelFile.
        return DataAdapterType::VantelFile;
    case DataAdapterType::VantelFile:
    case DataAdapterType::Jpeg:
    case DataAdapterType::Tiff:
        return type;
    default:
        return DataAdapterType::None;
    }
}

// Fills the caller's data set and points instance at the first row read. The adapter and the row
// list end with this method while the instance is used afterwards, so the data set has to belong
// to the caller and outlive that use. When the result is true, instance is not null, and the
// caller dereferences it without a test.
bool ReadFirstInstance(const std::string& path, int32_t option, PatientDataSet& dataSet, InstanceDataRow*& instance) {
    const DataAdapterType::Enum type = ReadableType(path);
    if (type == DataAdapterType::None) {
        return false;
    }
    std::unique_ptr<DataAdapter> adapter = CreateDataAdapter(type, path);
    if (adapter == nullptr) {
        return false;
    }
    DataCollection<InstanceDataRow*> rows;
    // Fill takes its settings by address, so each needs a named variable that lives through the
    // call.
    const int32_t frame = 0;
    const int32_t rowAlignment = 1;
    const int32_t planar = 0;
    const SOPClass::Enum fileClass = SOPClass::Unknown;
    if (!adapter->Fill(dataSet, rows, &option, &frame, &rowAlignment, &planar, &fileClass)) {
        return false;
    }
    instance = rows.GetFirst();
    // A Fill that succeeds may still yield no row, and that counts as a failure too.
    if (instance == nullptr) {
        return false;
    }
    // Declared by the file but not read yet: the document must carry the scan description.
    for (const char* key : ImageFileInformationScanKeys) {
        // Contains is asked first so that GetValue sees only keys the instance has. A value
        // already present is not fetched again. The fetch must happen here, while the adapter
        // still exists; its outcome is not looked at, so an item that stays null does not fail the
        // read.
        if (instance->m_CustomData.Contains(key) && instance->m_CustomData.GetValue(key).IsNull()) {
            adapter->FillCustomData(instance, key);
        }
    }
    return true;
}

// A relation without a row is skipped, while a row that cannot be written ends the method with
// false and leaves the earlier elements in place. An instance without a study, for example, gives
// patient, series, equipment and instance, and the result can still be true.
bool WriteRecords(InstanceDataRow& instance, IXmlElement& information) {
    if (PatientDataRow* patient = GetInstancePatient(&instance);
        patient != nullptr && !XmlCodecModule::WritePatientToXml(*patient, information)) {
        return false;
    }
    if (StudyDataRow* study = GetInstanceStudy(&instance);
        study != nullptr && !XmlCodecModule::WriteStudyToXml(*study, information)) {
        return false;
    }
    if (SeriesDataRow* series = GetInstanceSeries(&instance);
        series != nullptr && !XmlCodecModule::WriteSeriesToXml(*series, information)) {
        return false;
    }
    if (EquipmentDataRow* equipment = GetInstanceEquipment(&instance);
        equipment != nullptr && !XmlCodecModule::WriteEquipmentToXml(*equipment, information)) {
        return false;
    }
    return XmlCodecModule::WriteInstanceToXml(instance, information);
}

bool WriteString(IXmlElement& image, XmlCodecModule::XmlKey::Enum key, const std::string& value,
                 const std::string& meaning) {
    return XmlCodecModule::WriteXmlValueElement(XmlCodecModule::XmlElementId::String, key, value, image, meaning);
}

// One value of the image type, with its defined term and display text, when it is set.
void WriteImageTypeValue(IXmlElement& image, XmlCodecModule::XmlKey::Enum key, const ImageDataRow& row,
                         ImageTypeCharacteristics::Enum position) {
    // A position the image type lacks and one that holds null are treated alike: no element is
    // written, rather than an empty one.
    if (!row.m_ImageType.Contains(position) || row.m_ImageType.GetValue(position).IsNull()) {
        return;
    }
    const auto& value = row.m_ImageType.GetValue(position);
    WriteString(image, key, value.ToString(), ImageType::ToName(value.GetValue()));
}

} // namespace

bool WriteImageClassification(IXmlElement& root, const InstanceDataRow* instance) {
    namespace XmlElementId = XmlCodecModule::XmlElementId;
    namespace Key = XmlCodecModule::XmlKey;
    if (instance == nullptr) {
        return true;
    }
    IXmlElement* information = root.FirstChild(ElementName(XmlElementId::Information));
    // Each step down is taken only if the one above was found, so a gap at any depth ends as a
    // null image, which the single test below catches.
    IXmlElement* instanceElement =
        information != nullptr ? information->FirstChild(ElementName(XmlElementId::Instance)) : nullptr;
    IXmlElement* image = instanceElement != nullptr ? instanceElement->FirstChild(ElementName(XmlElementId::Image)) : nullptr;
    const auto* imageRow = dynamic_cast<const ImageDataRow*>(instance);
    // The row must be an ImageDataRow by class and an image by category; the cast alone does not
    // decide.
    if (image == nullptr || imageRow == nullptr || instance->GetCategory() != DataRowCategory::Image) {
        return true;
    }
    // All three elements come from this one code, so family and subfamily cannot disagree with the
    // type.
    const int code = ClassifyImage(instance);
    const int family = GetImageFamily(code);
    const int subfamily = GetImageSubfamily(code);
    WriteString(*image, Key::ImageFamily, ImageFamilyKey(family), ImageFamilyText(family));
    WriteString(*image, Key::ImageSubFamily, ImageSubfamilyKey(subfamily), ImageSubfamilyText(subfamily));
    WriteString(*image, Key::ImageType, ImageClassificationKey(code), ImageClassificationText(code));

    // The lookup takes a non-const row; the equipment it finds is only read here.
    const EquipmentDataRow* equipment = GetInstanceEquipment(const_cast<InstanceDataRow*>(instance));
    if (equipment != nullptr && IsCaptureModeCamera(equipment->m_ManufacturerModelName.ToDisplayString()) &&
        !imageRow->m_ImageType.IsNull()) {
        WriteImageTypeValue(*image, Key::ImageCaptureMode, *imageRow, ImageTypeCharacteristics::ModalitySpecific);
        WriteImageTypeValue(*image, Key::ImageToothSurface, *imageRow, ImageTypeCharacteristics::PatientExamination);
    }
    return true;
}

bool FillImageFileInformation(const std::string& path, IXmlElement& root, int32_t option) {
    IXmlElement* information = root.CreateElement(ElementName(XmlCodecModule::XmlElementId::Information));
    if (information == nullptr) {
        return false;
    }
    // Attached before it is filled, because WriteImageClassification searches for it from the
    // root.
    root.AddElement(information);
    PatientDataSet dataSet;
    InstanceDataRow* instance = nullptr;
    // The order of the two tests guards the dereference: WriteRecords runs only after a successful
    // read, which guarantees an instance.
    if (!ReadFirstInstance(path, option, dataSet, instance) || !WriteRecords(*instance, *information)) {
        return false;
    }
    return WriteImageClassification(root, instance);
}

std::string WriteImageFileInformation(const std::string& path, int32_t option) {
    TiXmlDocument document;
    auto* rootNode = new TiXmlElement("vantel");
    // The document owns the node from here on and deletes it; rootNode stays usable as long as the
    // document lives.
    document.LinkEndChild(rootNode);
    VantelTiXmlElement root(rootNode);
    if (!FillImageFileInformation(path, root, option)) {
        return std::string();
    }
    // The root is already in the document, so the declaration has to be inserted in front of it.
    // TinyXML stores a copy, which is why a temporary will do.
    document.InsertBeforeChild(rootNode, TiXmlDeclaration("1.0", "utf-8", "yes"));
    rootNode->SetAttribute("type", "imagefileinformation");
    TiXmlPrinter printer;
    printer.SetIndent("  ");
    printer.SetLineBreak("\r\n");
    document.Accept(&printer);
    return printer.Str();
}

} // namespace VeloCore
