/*
 * Gives typed access to one cross section description, kept in the document that the Info base
 * works on through its parser. Single values sit in the "crosssection" group, where the two
 * localizers carry the same eight fields and are told apart only by the prefixes first_localizer_
 * and second_localizer_. Slices share one series UID and one series date, while the values that
 * differ from slice to slice go into lists. A slice is therefore not an object here: its path,
 * DICOM info, presentation state texts and thumbnail path are spread over six separate lists.
 */
#pragma once

#include <wx/datetime.h>
#include <wx/filename.h>

#include "Common/TarvosInfo.h"
#include "FileUtils/XmlStream.h"
#include "TarvosClient/InfoAccessors.h"

namespace TarvosHelper {

// The complete description of a cross section: its slices and its two localizer images with their
// presentation states. Read from getCrossSection answers, built for CreateCrossSectionProcess.
class CrossSectionInfo : public Info {
public:
    // A new request document.
    CrossSectionInfo();
    // Overrides a virtual destructor, so deleting the description through an Info pointer destroys
    // the whole object. The body is in the source file, the one that includes the parser's header.
    ~CrossSectionInfo() override;

    // The macro takes the accessor name, the value type, the group and the element: Name is a
    // wxString stored as "name" in "crosssection". The list form takes the list's name and then
    // the entry's, as "slices_path_list" and "slice_path" for SlicePath. The quoted names belong
    // to the document format shared with the server, so they cannot be changed on this side alone.
    TARVOS_PARAMETER(ObjectCreationDate, wxDateTime, "crosssection", "object_creation_date")
    TARVOS_PARAMETER(Name, wxString, "crosssection", "name")
    TARVOS_PARAMETER(Comments, wxString, "crosssection", "comments")
    TARVOS_PARAMETER(ThumbnailPath, wxFileName, "crosssection", "thumbnail_path")
    TARVOS_PARAMETER(ImagesAcquisitionDate, wxDateTime, "crosssection", "images_acquisition_date")
    TARVOS_PARAMETER(ImagesModality, wxString, "crosssection", "images_modality")
    TARVOS_PARAMETER(PresentationstatesClassification, wxString, "crosssection",
                     "presentationstates_classification")

    TARVOS_PARAMETER(FirstLocalizerDicomSeriesInstanceUid, wxString, "crosssection",
                     "first_localizer_dicom_series_instance_uid")
    TARVOS_PARAMETER(FirstLocalizerSeriesDate, wxDateTime, "crosssection", "first_localizer_series_date")
    TARVOS_PARAMETER(FirstLocalizerPath, wxFileName, "crosssection", "first_localizer_path")
    TARVOS_PARAMETER(FirstLocalizerDicomInfo, wxString, "crosssection", "first_localizer_dicom_info")
    TARVOS_PARAMETER(FirstLocalizerPsXmlGeneral, wxString, "crosssection", "first_localizer_ps_xml_general")
    TARVOS_PARAMETER(FirstLocalizerPsXmlProcessing, wxString, "crosssection",
                     "first_localizer_ps_xml_processing")
    TARVOS_PARAMETER(FirstLocalizerPsXmlAnnotation, Portability::XmlStream, "crosssection",
                     "first_localizer_ps_xml_annotation")
    TARVOS_PARAMETER(FirstLocalizerPsThumbnailPath, wxFileName, "crosssection",
                     "first_localizer_ps_thumbnail_path")

    TARVOS_PARAMETER(SecondLocalizerDicomSeriesInstanceUid, wxString, "crosssection",
                     "second_localizer_dicom_series_instance_uid")
    TARVOS_PARAMETER(SecondLocalizerSeriesDate, wxDateTime, "crosssection", "second_localizer_series_date")
    TARVOS_PARAMETER(SecondLocalizerPath, wxFileName, "crosssection", "second_localizer_path")
    TARVOS_PARAMETER(SecondLocalizerDicomInfo, wxString, "crosssection", "second_localizer_dicom_info")
    TARVOS_PARAMETER(SecondLocalizerPsXmlGeneral, wxString, "crosssection", "second_localizer_ps_xml_general")
    TARVOS_PARAMETER(SecondLocalizerPsXmlProcessing, wxString, "crosssection",
                     "second_localizer_ps_xml_processing")
    TARVOS_PARAMETER(SecondLocalizerPsXmlAnnotation, Portability::XmlStream, "crosssection",
                     "second_localizer_ps_xml_annotation")
    TARVOS_PARAMETER(SecondLocalizerPsThumbnailPath, wxFileName, "crosssection",
                     "second_localizer_ps_thumbnail_path")

    TARVOS_PARAMETER(SlicesDicomSeriesInstanceUid, wxString, "crosssection",
                     "slices_dicom_series_instance_uid")
    TARVOS_PARAMETER(SlicesSeriesDate, wxDateTime, "crosssection", "slices_series_date")

    TARVOS_PARAMETER_LIST(SlicePath, wxFileName, "slices_path_list", "slice_path")
    TARVOS_PARAMETER_LIST(SliceDicomInfo, wxString, "slices_dicom_info_list", "slice_dicom_info")
    TARVOS_PARAMETER_LIST(SlicePsXmlGeneral, wxString, "slices_ps_xml_general_list", "slice_ps_xml_general")
    TARVOS_PARAMETER_LIST(SlicePsXmlProcessing, wxString, "slices_ps_xml_processing_list",
                          "slice_ps_xml_processing")
    TARVOS_PARAMETER_LIST(SlicePsXmlAnnotation, Portability::XmlStream, "slices_ps_xml_annotation_list",
                          "slice_ps_xml_annotation")
    TARVOS_PARAMETER_LIST(SlicePsThumbnailPath, wxFileName, "slices_ps_thumbnail_path_list",
                          "slice_ps_thumbnail_path")
};

} // namespace TarvosHelper
