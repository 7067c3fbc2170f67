#pragma once

// A DICOM file read whole, every frame, into a patient data set, as the viewer holds the images it
// prints; for the tests of the print set.
#include <string>

#include "DataSet/PatientDataSet.h"
#include "DicomFile/DicomFileDataAdapter.h"
#include "DicomImageLoader/DicomImageLoader.h"

namespace FcTest {

inline bool ReadDataSetFile(const std::string& path, Orvane::DataModule::PatientDataSet& dataSet) {
    DicomImageLoader::InstanceRows rows;
    return DicomImageLoader::ReadFile(
        dataSet, Orvane::DataModule::DataAdapterModule::DicomCodecModule::DicomFileDataAdapter::ReadAllFrames, path, 0,
        true, rows);
}

} // namespace FcTest
