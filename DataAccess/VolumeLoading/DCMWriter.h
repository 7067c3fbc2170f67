#pragma once

#include "VolumeLoading/DerivedVolumeRequest.h"
#include "VolumeLoading/VolumeDataSet.h"

#include <memory>
#include <string>
#include <vector>

class NxBuffer3D;
class VeloSimpleVolumeDataSetHelper;

namespace VeloCore::Dicom {

// One entry of the in-memory road: a derived item, its localizers named by identifier, and what the
// writer hands back.
struct DerivedItem {
    int identifier = 0;
    std::vector<int> localizers;
    DerivedVolumeRequest request;
    VolumeDataSet::ImageList images;
    // Empty: a new series.
    std::string seriesUid;
    // Out: the created data set.
    std::unique_ptr<VolumeDataSet> dataSet;
    // Out: per frame, the SOP Instance UID, "." and the frame index from 0.
    std::vector<std::string> frameReferences;
};

// Who made the derived data: the application's name, its four-component version and its release date.
// The application installs it at start; while its texts are empty no Software Versions value is added.
struct ApplicationIdentity {
    std::string name;
    std::string version;
    int day = 0;
    int month = 0;
    int year = 0;
};

// Turns what the viewer derives from a loaded volume into new DICOM data linked to the source: same
// patient, study and equipment, a new series, Image Type values that say how the data was derived,
// and references between the new images. One writer serves one derived data set.
class DCMWriter {
public:
    DCMWriter();
    virtual ~DCMWriter();
    DCMWriter(const DCMWriter&) = delete;
    DCMWriter& operator=(const DCMWriter&) = delete;

    // The process-wide writer of the export road, made on first use.
    static DCMWriter& GetInstance();
    static void DestroyInstance();

    static void SetApplicationIdentity(const ApplicationIdentity& identity);
    static ApplicationIdentity GetApplicationIdentity();

    // The header of the open volume's first file read now and kept for the process, in place of one kept
    // for another file: the derived data of a request naming that file as its source takes the patient,
    // study, series and equipment from it, so that a snapshot or a print of the volume needs none of its
    // files once it is open (one that stops reading, or goes, meanwhile). False, nothing kept (and the
    // one kept before forgotten), when the header cannot be read. Any thread.
    static bool KeepSourceHeader(const std::string& path);

    // Binds the writer to the request's source file (its kept header, else the file read now) and SOP
    // class; false when already bound or when the source cannot be read.
    bool Init(const DerivedVolumeRequest& request);
    bool SetVolume(const NxBuffer3D& volume);
    bool SetImages(const VolumeDataSet::ImageList& images);
    // Fills the derived data set from the source and the request; false when a step failed, leaving
    // what the others set.
    bool CopyAttributes(const DCMWriterParameters& parameters, const std::string& seriesUid,
                        const std::string& relatedSeriesUid, const std::vector<std::string>& referencedUids);
    // The export and in-memory roads' name for the same work.
    bool FillFromSource(const DerivedVolumeRequest& request, const std::string& seriesUid,
                        const std::string& relatedSeriesUid, const std::vector<std::string>& localizerUids) {
        return CopyAttributes(request, seriesUid, relatedSeriesUid, localizerUids);
    }
    // The region, body part, side and modifier of a derived data set. The per-frame sides are set only
    // when there is one per frame; the modifier only when sides and region were set.
    static bool ApplyAnatomy(const Orvane::DataModule::CodedStringDataType<Orvane::DataModule::Laterality::Enum>& laterality,
                             const std::vector<int>& frameLateralities, VolumeDataSet& target,
                             const Orvane::DataModule::AnatomicRegionDataType& region,
                             const Orvane::DataModule::CodedStringDataType<Orvane::DataModule::BodyPart::Enum>& bodyPart,
                             int modifierChoice, int regionChoice);
    // The name of the saved file (the first of a per-frame set); empty on failure.
    std::string Save(const std::string& targetPath);
    // Writes a derived data set; per-frame files are renamed to path, path stem + 1, + 2 ... ".dcm" and
    // a folder (or a path ending in a separator) gets files named after the SOP Instance UID. The name
    // of the first file; empty for another kind of helper, a failed write or a multi-frame save that
    // wrote other than one file.
    static std::string SaveVolumeAsDicom(Orvane::DataModule::DataAdapterModule::VolumeDataSetHelper* helper,
                                         const std::string& path);
    // Hands the derived data set over; the writer keeps no hold on it.
    std::unique_ptr<VolumeDataSet> ReleaseDataSet();
    VolumeDataSet* GetDataSet() const { return m_Derived.get(); }

    // The export road on the process-wide writer, destroyed afterwards whatever the outcome.
    static std::string ExportVolume(const NxBuffer3D& volume, const DerivedVolumeRequest& request);
    // The in-memory road, one writer per item: the item gets the data set and the names of its frames.
    static bool WriteSnapshotItem(DerivedItem& item, const std::string& relatedSeriesUid,
                              const std::vector<std::string>& localizerUids);
    // Localizers first, in list order; the others reference the localizers they name. Stops at the
    // first failure.
    static bool CreateDataSets(std::vector<DerivedItem>& items, const std::string& relatedSeriesUid);
    static std::string GenerateSeriesUID();

private:
    std::shared_ptr<VeloSimpleVolumeDataSetHelper> m_Source;
    // The source is the kept header, read by one writer at a time.
    bool m_KeptSource = false;
    std::unique_ptr<VolumeDataSet> m_Derived;
};

} // namespace VeloCore::Dicom
