/*
 * Gives typed access to the description of one image, held in the document of the Info base. The
 * values fall into three groups, "image", "series" and "study", so one object carries the image
 * together with the series and study it belongs to.
 */
#pragma once

#include <wx/datetime.h>
#include <wx/filename.h>

#include "Common/TarvosInfo.h"
#include "TarvosClient/InfoAccessors.h"

namespace TarvosHelper {

// The description of a snapshot image with its series and study, built for createImage.
class ImageInfo : public Info {
public:
    // A new request document.
    ImageInfo();
    // Overrides the base's virtual destructor, so an ImageInfo may be deleted through a pointer to
    // Info.
    ~ImageInfo() override;

    // The third argument picks the group and the fourth the element in it: Kvp is a double stored
    // as "kvp" under "image", while Modality is stored as "modality" under "series". A value put
    // in the wrong group would end up under another parent element.
    TARVOS_PARAMETER(Path, wxFileName, "image", "path")
    TARVOS_PARAMETER(ArchivePath, wxFileName, "image", "archive_path")
    TARVOS_PARAMETER(PatientInternalId, wxString, "image", "patient_internal_id")
    TARVOS_PARAMETER(AcquisitionDate, wxDateTime, "image", "acquisition_date")
    TARVOS_PARAMETER(Family, wxString, "image", "family")
    TARVOS_PARAMETER(Subfamily, wxString, "image", "subfamily")
    TARVOS_PARAMETER(DicomSopInstanceUid, wxString, "image", "dicom_sop_instance_uid")
    TARVOS_PARAMETER(Kvp, double, "image", "kvp")
    TARVOS_PARAMETER(XrayTubeCurrent, double, "image", "xray_tube_current")
    TARVOS_PARAMETER(ExposureTime, double, "image", "exposure_time")
    TARVOS_PARAMETER(AreaDoseProduct, double, "image", "area_dose_product")
    TARVOS_PARAMETER(Comments, wxString, "image", "comments")
    TARVOS_PARAMETER(ImageType, wxString, "image", "image_type")
    TARVOS_PARAMETER(PhotometricInterpretation, wxString, "image", "photometric_interpretation")
    TARVOS_PARAMETER(Acquired, bool, "image", "acquired")
    TARVOS_PARAMETER(ToothSurface, wxString, "image", "tooth_surface")
    TARVOS_PARAMETER(Vx5820ImageType, wxString, "image", "vx5820_image_type")
    TARVOS_PARAMETER(DicomInfo, wxString, "image", "dicom_info")
    TARVOS_PARAMETER(ExtraoralColorClassification, wxString, "image", "extraoral_color_classification")
    TARVOS_PARAMETER(DicomSeriesInstanceUid, wxString, "series", "dicom_series_instance_uid")
    TARVOS_PARAMETER(Modality, wxString, "series", "modality")
    TARVOS_PARAMETER(SeriesDate, wxDateTime, "series", "series_date")
    // The study's own `internal_id`; the image's name would be ambiguous.
    TARVOS_PARAMETER(StudyInternalId, wxString, "study", "internal_id")
};

} // namespace TarvosHelper
