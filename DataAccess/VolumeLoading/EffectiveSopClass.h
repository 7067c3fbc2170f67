#pragma once

#include "DataTypes/SOPClass.h"

#include <string>

namespace Orvane::DataModule::DataAdapterModule::DicomCodecModule {
class DicomFileDataAdapter;
} // namespace Orvane::DataModule::DataAdapterModule::DicomCodecModule

namespace VeloCore::Dicom {

// The SOP class a DICOM image file is read as, by the volume loader, the generic image reader and the
// print conversion alike: the class the file declares, except for the secondary captures of one CT
// unit (Manufacturer "Imtec Imaging, LLC.", model "ILUMA CT"), which are read as CT images when they
// carry one of the CT acquisition attributes (KVP, Slice Thickness, Exposure Time, Distance Source to
// Patient, Slice Location) and as no class (Unknown, which the volume helpers refuse) when they carry
// none. An unreadable or non-DICOM file, or one without the attribute: Unknown. Reads the file's
// attributes through the own file adapter, which must be registered. Any thread.
Orvane::DataModule::SOPClass::Enum GetEffectiveSopClass(const std::string& path);
// The same of a file opened for reading (DicomFileDataAdapter::OpenWithCharacterSet), which stays open
// for the caller's reading of its rows.
Orvane::DataModule::SOPClass::Enum
GetEffectiveSopClass(Orvane::DataModule::DataAdapterModule::DicomCodecModule::DicomFileDataAdapter& openFile);

} // namespace VeloCore::Dicom
