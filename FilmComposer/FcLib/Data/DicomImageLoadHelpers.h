#pragma once

#include <memory>
#include <string>

class NxImage;

namespace Orvane::DataModule {
class PatientDataSet;
}

namespace FcLib {

// Frame `frame` of the first image of the series of that UID in a patient data set held in memory,
// its samples as stored (no look-up table); the default image itself when the series, its image or
// the frame is not there. Nothing is logged. Any thread, one data set at a time.
std::shared_ptr<NxImage> LoadFrameFromDataSet(Orvane::DataModule::PatientDataSet* dataSet,
                                              const std::string& seriesUid, int frame,
                                              const std::shared_ptr<NxImage>& defaultImage);

} // namespace FcLib
