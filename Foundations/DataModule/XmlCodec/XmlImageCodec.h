#pragma once

#include <cstdint>
#include <string>

#include "DataSet/ImageDataRow.h"
#include "XmlCodec/IXmlElement.h"

namespace Orvane::DataModule::DataAdapterModule::XmlCodecModule {

// The "image" element of an image instance, appended to the instance element: the pixel
// description, orientation, date, anatomy and teeth, the exposure values with fixed explanatory
// meanings, the acquisition program with its description, and flags. Values come from the row
// class that keeps them (the imager pixel spacing of a non-CR image from the DX equipment of its
// series; the exposure of an X-ray 3D craniofacial image from its first acquisition item).
bool WriteImageToXml(const ImageDataRow& row, IXmlElement& instanceElement);
// Fills the row from the element: the pixel description, comments, orientation and image type,
// the date (as acquisition date), anatomy, teeth and exposure values where the row class keeps
// them. Always true.
bool ReadImageFromXml(IXmlElement& element, ImageDataRow& row);
// The description of an acquisition program number; the default for a number without one.
std::string GetProgramDescription(int32_t programNumber, const std::string& defaultText);

} // namespace Orvane::DataModule::DataAdapterModule::XmlCodecModule
