/*
 * Maps the parameters of a volume document to typed accessors, so that callers work with numbers,
 * dates and file names instead of XPaths and text. The accessors share the one document that the
 * base class Info receives from the constructor; FromString replaces its content with an answer.
 */
#pragma once

#include <wx/datetime.h>
#include <wx/filename.h>

#include "Common/TarvosInfo.h"
#include "TarvosClient/InfoAccessors.h"

namespace TarvosHelper {

// The description of a volume: read from the server's getVolumeInfo answers, built for createVolume.
class VolumeInfo : public Info {
public:
    // A new request document.
    VolumeInfo();
    ~VolumeInfo() override;

    // Each entry gives the accessor's name, the value's type, the section and the key: Kvp is read
    // by GetKvp into a double from section "volume", key "kvp". Names such as 3dscanobject begin
    // with a digit and are no identifiers by themselves; they work only joined behind a prefix
    // such as Get.
    TARVOS_PARAMETER(DicomSeriesInstanceUid, wxString, "series", "dicom_series_instance_uid")
    TARVOS_PARAMETER(SeriesDate, wxDateTime, "series", "series_date")
    TARVOS_PARAMETER(Modality, wxString, "series", "modality")
    TARVOS_PARAMETER(ObjectCreationDate, wxDateTime, "volume", "object_creation_date")
    TARVOS_PARAMETER(Name, wxString, "volume", "name")
    TARVOS_PARAMETER(Comments, wxString, "volume", "comments")
    TARVOS_PARAMETER(Kvp, double, "volume", "kvp")
    TARVOS_PARAMETER(XrayTubeCurrent, double, "volume", "xray_tube_current")
    TARVOS_PARAMETER(ExposureTime, double, "volume", "exposure_time")
    TARVOS_PARAMETER(AreaDoseProduct, double, "volume", "area_dose_product")
    TARVOS_PARAMETER(ThumbnailPath, wxFileName, "volume", "thumbnail_path")
    TARVOS_PARAMETER(ImagesAcquisitionDate, wxDateTime, "volume", "images_acquisition_date")
    TARVOS_PARAMETER(ParentVolumeInternalId, wxString, "volume", "parent_volume_internal_id")
    TARVOS_PARAMETER(SopClassUid, wxString, "volume", "sop_class_uid")
    TARVOS_PARAMETER(3dscanobject, wxString, "volume", "3dscanobject")
    TARVOS_PARAMETER(3dscanmode, wxString, "volume", "3dscanmode")
    TARVOS_PARAMETER(3dfunctionalmode, wxString, "volume", "3dfunctionalmode")
    TARVOS_PARAMETER(OriginalPath, wxString, "volume", "original_path")
    TARVOS_PARAMETER(DicomInfo, wxString, "volume", "dicom_info")
    TARVOS_PARAMETER_LIST(SlicePath, wxFileName, "slices_path_list", "slice_path")
};

} // namespace TarvosHelper
