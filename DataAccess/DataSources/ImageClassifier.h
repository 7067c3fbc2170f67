#pragma once

#include <string>

namespace Orvane::DataModule {
class InstanceDataRow;
} // namespace Orvane::DataModule

namespace VeloCore {

// The classification code of an instance (ImageClassification.h): ClassifyImageByEquipment, then,
// for an instance whose code is an "UNKNOWN" row of a kind, the known code of that kind
// (DicomImageLoader::KnownCodeOfKind; 0 and 47 stay).
int ClassifyImage(const Orvane::DataModule::InstanceDataRow* instance);
// The code from the SOP class, the series' modality, the manufacturer and the equipment's model
// name; 0 for no instance or one without SOP class. The instance's series and equipment are found
// through its patient data set.
int ClassifyImageByEquipment(const Orvane::DataModule::InstanceDataRow* instance);

// Whether the model name is one of the two cameras whose images carry a capture mode and a tooth
// surface in their image type.
bool IsCaptureModeCamera(const std::string& modelName);

// Hands ClassifyImage to the image loader, whose instance families need the classification. Programs
// and tests call it once at start.
void InstallImageClassifier();

} // namespace VeloCore
