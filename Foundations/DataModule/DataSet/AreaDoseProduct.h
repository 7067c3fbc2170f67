#pragma once

#include "DataTypes/NumberDataType.h"

namespace Orvane::DataModule {

class InstanceDataRow;

// The total image area dose product of an image row, as the data-set model derives it.
// CT images: the row's own Image and Fluoroscopy Area Dose Product, or that value times the frame
//   count, by the programs that made the series (the Software Version(s) of its equipment) and
//   whether the series is a "3D reformat v2"; a multiplied value needs a frame count.
// X-ray 3D craniofacial images: the Image Area Dose Product of acquisition item 0, when there is one.
// Every other row: false, and the out value null.
bool GetAreaDoseProduct(const InstanceDataRow* row, const NumberDataType<unsigned int>& frameCount,
                        NumberDataType<double>& out);
// The frame count is the row's Images in Acquisition (none when that is null or negative).
bool GetAreaDoseProduct(const InstanceDataRow* row, NumberDataType<double>& out);

} // namespace Orvane::DataModule
