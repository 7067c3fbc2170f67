/*
 * Collects an entry for each print image whose patient data set can be had, logs and drops the
 * others, and hands the entries with the pages to PrintLayouts, which runs the job.
 */
#include "FcLib/Printing/FilmComposerPrinter.h"

#include "FcLib/Printing/PrintEntry.h"
#include "TraceLog/TraceLogFormatter.h"
#include "VolumeLoading/VolumeDataSet.h"

namespace FcLib {

void FilmComposerPrinter::PrintImages(const std::vector<VeloCore::PrintImage>& images,
                                      const std::vector<VeloCore::PrintPage>& pages) {
    std::vector<ImageEntry> entries;
    entries.reserve(images.size());
    for (const VeloCore::PrintImage& image : images) {
        Orvane::DataModule::PatientDataSet* dataSet = nullptr;
        // The data set is only read; its helper hands its patient data set out without const.
        auto* helper = const_cast<VeloCore::Dicom::VolumeDataSet*>(image.dataSet);
        // The order of the tests matters: the helper is checked before it is called, and the data
        // set is checked even after a call that reports success.
        if (helper == nullptr || !helper->GetPatientDataSet(dataSet) || dataSet == nullptr) {
            TraceLog::Formatter(__FILE__, __LINE__, TraceLog::ModuleNone, TraceLog::LevelWarning)(
                "The print image %s has no data set and is left out", image.uid.c_str());
            continue;
        }
        entries.push_back(ImageEntry{image.uid, dataSet, image.overlay});
    }
    // With no image left or no page given, no print dialog appears.
    if (entries.empty() || pages.empty())
        return;
    PrintLayouts(entries, pages);
}

} // namespace FcLib
