/*
 * Clears, copies and queries the fields that a cone-beam volume adds to an image row. Clearing and
 * assignment each walk the same list of fields, so a new field has to be entered in both or it
 * survives a reuse or is lost in a copy. The laterality query joins the per-frame groups with the
 * shared group.
 */
#include "DataSet/XRay3DCraniofacialImageDataRow.h"

namespace Orvane::DataModule {

XRay3DCraniofacialImageDataRow::XRay3DCraniofacialImageDataRow() {
    m_SharedFunctionalGroupsSequence.Item().SetShared(true);
    SetRowType(DataRowType::XRay3DCraniofacialImage);
}

XRay3DCraniofacialImageDataRow::~XRay3DCraniofacialImageDataRow() {
    XRay3DCraniofacialImageDataRow::Clear(false);
}

// False empties only the fields declared here and leaves the ImageDataRow part as it is, which
// suits the destructor and the assignment, where the base handles its own part.
void XRay3DCraniofacialImageDataRow::Clear(bool releaseCustomData) {
    m_ImageToEquipmentMappingMatrix.Clear();
    m_EquipmentCoordinateSystemIdentification.SetNull();
    m_PixelPresentation.SetNull();
    m_VolumetricProperties.SetNull();
    m_VolumeBasedCalculationTechnique.SetNull();
    m_ContentQualification.SetNull();
    m_XRay3DReconstructionSequence.Clear();
    m_SharedFunctionalGroupsSequence.Item().SetNull();
    m_PerFrameFunctionalGroupsSequence.Clear();
    m_RepresentativeFrameNumber.SetNull();
    m_XRay3DAcquisitionSequence.Clear();
    if (releaseCustomData) {
        ImageDataRow::Clear(true);
    }
}

XRay3DCraniofacialImageDataRow&
XRay3DCraniofacialImageDataRow::operator=(const XRay3DCraniofacialImageDataRow& other) {
    // Without this check the Clear below would wipe the source of a self-assignment before it is
    // copied.
    if (this == &other) {
        return *this;
    }
    XRay3DCraniofacialImageDataRow::Clear(false);
    ImageDataRow::operator=(other);
    m_ImageToEquipmentMappingMatrix = other.m_ImageToEquipmentMappingMatrix;
    m_EquipmentCoordinateSystemIdentification = other.m_EquipmentCoordinateSystemIdentification;
    m_PixelPresentation = other.m_PixelPresentation;
    m_VolumetricProperties = other.m_VolumetricProperties;
    m_VolumeBasedCalculationTechnique = other.m_VolumeBasedCalculationTechnique;
    m_ContentQualification = other.m_ContentQualification;
    m_XRay3DReconstructionSequence = other.m_XRay3DReconstructionSequence;
    m_SharedFunctionalGroupsSequence = other.m_SharedFunctionalGroupsSequence;
    m_PerFrameFunctionalGroupsSequence = other.m_PerFrameFunctionalGroupsSequence;
    m_RepresentativeFrameNumber = other.m_RepresentativeFrameNumber;
    m_XRay3DAcquisitionSequence = other.m_XRay3DAcquisitionSequence;
    return *this;
}

bool XRay3DCraniofacialImageDataRow::FramesStateTheirAnatomy() const {
    // The keys do not matter here: one group with a non-null frame anatomy settles the answer, and
    // an empty sequence gives false.
    for (const auto& [index, groups] : m_PerFrameFunctionalGroupsSequence.GetValues())
        if (!groups.m_FrameAnatomy.Item().IsNull())
            return true;
    return false;
}

const CodedStringDataType<Laterality::Enum>&
XRay3DCraniofacialImageDataRow::GetFrameLaterality(unsigned int frameIndex) const {
    const CodedStringDataType<Laterality::Enum>& own =
        GetPerFrameFunctionalGroups(frameIndex).m_FrameAnatomy.Item().m_FrameLaterality;
    // A frame with its own side wins over the shared one: if only frame 3 states left and the
    // shared group states right, frame 3 gives left and frame 0 right. The result refers into this
    // row, so it lives no longer than the row.
    return own.IsNull() ? m_SharedFunctionalGroupsSequence.Item().m_FrameAnatomy.Item().m_FrameLaterality
                        : own;
}

} // namespace Orvane::DataModule
