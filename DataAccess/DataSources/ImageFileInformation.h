#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace Orvane::DataModule {
class InstanceDataRow;
namespace DataAdapterModule::XmlCodecModule {
class IXmlElement;
} // namespace DataAdapterModule::XmlCodecModule
} // namespace Orvane::DataModule

namespace VeloCore {

// The custom-data items of the scan description, loaded from the file before an instance is
// written, so that the document carries them.
extern const std::array<const char*, 5> ImageFileInformationScanKeys;

// The image file information document of a DICOM, JPEG or TIFF file: root "vantel" of type
// "imagefileinformation" holding one "information" element with the patient, study, series,
// equipment and instance records of the file's first instance and, inside the instance's "image"
// element, its classification. Indented by two blanks, lines ended by "\r\n". The empty text when
// the file cannot be described (another kind of file, unreadable records, no instance).
std::string WriteImageFileInformation(const std::string& path, int32_t option);

// Appends the "information" element to the root and fills it; false when the file cannot be
// described (what was appended stays).
bool FillImageFileInformation(const std::string& path, Orvane::DataModule::DataAdapterModule::XmlCodecModule::IXmlElement& root,
                              int32_t option);

// Appends the family, subfamily and type of the instance (and, for the two cameras that record
// them, its capture mode and tooth surface) to the "image" element of the root's "information/
// instance"; writes nothing for a missing element or an instance that is not an image. Always true.
bool WriteImageClassification(Orvane::DataModule::DataAdapterModule::XmlCodecModule::IXmlElement& root,
                              const Orvane::DataModule::InstanceDataRow* instance);

} // namespace VeloCore
