// The enhanced X-ray 3D craniofacial image of the file adapter: its module, the acquisition and
// reconstruction items, and the shared and per-frame functional groups with their macros.
#include "DicomFile/DicomFileDataAdapter.h"

#include "DataSet/XRay3DCraniofacialImageDataRow.h"
#include "DicomCodec/DicomCodecValueTypes.h"
#include "DicomFile/DicomFileDataAdapterFields.h"
#include "DicomFile/TypedValueState.h"
#include "Dictionary/DicomAttributeId.h"

namespace Orvane {
namespace DataModule {
namespace DataAdapterModule {
namespace DicomCodecModule {

using Id = DicomAttributeId;

// The macro values keep their modified flag as "present", the rescale as the flags of its numbers.
using TypedValueState::IsAbsent;
using TypedValueState::KeepIfRead;
using TypedValueState::MakeAbsent;

// ---- Acquisition and reconstruction items ----

namespace {

// The maker's private values go with their creator into the item, only when one of them is set; they
// are read from their tags whatever creator the item names.
template <typename Fields, typename Item> bool XRay3DAcquisitionFields(Fields& f, Item& value) {
    return f.Value(Id::KVP, value.m_KVP) && f.Value(Id::XRayTubeCurrentInMA, value.m_XRayTubeCurrentInMA) &&
           f.Value(Id::ExposureTimeInMs, value.m_ExposureTimeInMs) &&
           f.Value(Id::ImageAndFluoroscopyAreaDoseProduct, value.m_ImageAreaDoseProduct) &&
           f.Value(Id::StartAcquisitionDateTime, value.m_StartAcquisitionDateTime) &&
           f.Value(Id::AcquisitionNumber, value.m_AcquisitionNumber) &&
           f.Private(!value.IsPrivateNull(),
                     [&] {
                         return f.Value(Id::AcquisitionProgramNumber, value.m_AcquisitionProgramNumber) &&
                                f.Value(Id::AcquisitionProgramUniqueIdentifier, value.m_AcquisitionProgramUID) &&
                                f.Value(Id::DentalArchType, value.m_DentalArchType) &&
                                f.Value(Id::DentalArchShape, value.m_DentalArchShape) &&
                                f.Value(Id::ImageLayerPosition, value.m_ImageLayerPosition) &&
                                f.Value(Id::TrajectoryVersion, value.m_TrajectoryVersion);
                     }) &&
           f.Value(Id::DetectorType, value.m_DetectorType) && f.Value(Id::DetectorID, value.m_DetectorID) &&
           f.Value(Id::DetectorManufacturerName, value.m_DetectorManufacturerName) &&
           f.Value(Id::DetectorManufacturersModelName, value.m_DetectorManufacturerModelName) &&
           f.Value(Id::DateOfLastDetectorCalibration, value.m_DateOfLastDetectorCalibration) &&
           f.Value(Id::DetectorBinning, value.m_DetectorBinning) &&
           f.Value(Id::DistanceSourceToDetector, value.m_DistanceSourceToDetector) &&
           f.Value(Id::DistanceSourceToPatient, value.m_DistanceSourceToPatient) &&
           f.Value(Id::PositionerType, value.m_PositionerType) && f.Value(Id::CollimatorShape, value.m_CollimatorShape) &&
           f.Value(Id::CollimatorLeftVerticalEdge, value.m_CollimatorLeftVerticalEdge) &&
           f.Value(Id::CollimatorRightVerticalEdge, value.m_CollimatorRightVerticalEdge) &&
           f.Value(Id::CollimatorUpperHorizontalEdge, value.m_CollimatorUpperHorizontalEdge) &&
           f.Value(Id::CollimatorLowerHorizontalEdge, value.m_CollimatorLowerHorizontalEdge) &&
           f.Value(Id::ImagerPixelSpacing, value.m_ImagerPixelSpacing);
}

template <typename Fields, typename Item> bool XRay3DReconstructionFields(Fields& f, Item& value) {
    return f.Value(Id::ReconstructionDescription, value.m_ReconstructionDescription) &&
           f.Value(Id::ApplicationName, value.m_ApplicationName) &&
           f.Value(Id::ApplicationVersion, value.m_ApplicationVersion) &&
           f.Value(Id::ApplicationManufacturer, value.m_ApplicationManufacturer) &&
           f.Value(Id::AlgorithmType, value.m_AlgorithmType) &&
           f.Value(Id::AlgorithmDescription, value.m_AlgorithmDescription) &&
           f.Value(Id::AcquisitionIndex, value.m_AcquisitionIndex);
}

// ---- Macros ----

template <typename Fields, typename Macro> bool PixelMeasuresFields(Fields& f, Macro& value) {
    return f.Value(Id::PixelSpacing, value.m_PixelSpacing) && f.Value(Id::SliceThickness, value.m_SliceThickness);
}

template <typename Fields, typename Macro> bool FrameContentFields(Fields& f, Macro& value) {
    return f.Value(Id::FrameComments, value.m_FrameComments);
}

template <typename Fields, typename Macro> bool PlanePositionFields(Fields& f, Macro& value) {
    return f.Value(Id::ImagePositionPatient, value.m_ImagePosition);
}

template <typename Fields, typename Macro> bool PlaneOrientationFields(Fields& f, Macro& value) {
    return f.Value(Id::ImageOrientationPatient, value.m_ImageOrientation);
}

template <typename Fields, typename Macro> bool FrameAnatomyFields(Fields& f, Macro& value) {
    return f.Value(Id::FrameLaterality, value.m_FrameLaterality) && f.Region(value.m_AnatomicRegion) &&
           f.Sequence(Id::PrimaryAnatomicStructureSequence, value.m_PrimaryAnatomicStructures);
}

template <typename Fields, typename Macro> bool RescaleFields(Fields& f, Macro& value) {
    return f.Value(Id::RescaleSlope, value.m_Slope) && f.Value(Id::RescaleIntercept, value.m_Intercept) &&
           f.Value(Id::RescaleType, value.m_Type);
}

template <typename Fields, typename Macro> bool XRay3DFrameTypeFields(Fields& f, Macro& value) {
    return f.Value(Id::FrameType, value.m_FrameType) && f.Value(Id::PixelPresentation, value.m_PixelPresentation) &&
           f.Value(Id::VolumetricProperties, value.m_VolumetricProperties) &&
           f.Value(Id::VolumeBasedCalculationTechnique, value.m_VolumeBasedCalculationTechnique) &&
           f.Value(Id::ReconstructionIndex, value.m_ReconstructionIndex);
}

template <typename Fields, typename Macro> bool FrameVOILUTFields(Fields& f, Macro& value) {
    return f.Windows(value.m_Windows) && f.Value(Id::VOILUTFunction, value.m_Function);
}

// The macros of the shared functional groups.
template <typename Fields, typename Groups> bool SharedGroupsFields(Fields& f, Groups& value) {
    return f.MacroItem(Id::PixelMeasuresSequence, value.m_PixelMeasures) &&
           f.MacroItem(Id::PlanePositionSequence, value.m_PlanePosition) &&
           f.MacroItem(Id::PlaneOrientationSequence, value.m_PlaneOrientation) &&
           f.MacroItem(Id::FrameAnatomySequence, value.m_FrameAnatomy) &&
           f.MacroItem(Id::FrameVOILUTSequence, value.m_FrameVOILUT) &&
           f.MacroItem(Id::PixelValueTransformationSequence, value.m_PixelValueTransformation) &&
           f.MacroItem(Id::XRay3DFrameTypeSequence, value.m_XRay3DFrameType);
}

// A frame's groups: its content, position, orientation and anatomy (the frames of both joints lie on
// two sides), and, when read, its pixel measures: a file may measure its pixels frame by frame instead
// of in its shared groups, and its volume would have no spacing without them.
template <typename Fields, typename Groups> bool FrameGroupsFields(Fields& f, Groups& value) {
    return f.FrameContentItem(value.m_FrameContent) &&
           f.MacroItem(Id::PlanePositionSequence, value.m_PlanePosition) &&
           f.MacroItem(Id::PlaneOrientationSequence, value.m_PlaneOrientation) &&
           f.MacroItem(Id::FrameAnatomySequence, value.m_FrameAnatomy) &&
           f.ReadOnly([&] { return f.MacroItem(Id::PixelMeasuresSequence, value.m_PixelMeasures); });
}

// A frame's whole anatomy, as a file that states it frame by frame holds it: what the frame states of its
// own (its side), the rest (the region, the teeth) as the frames share it.
FrameAnatomyDataType WholeFrameAnatomy(const FrameAnatomyDataType& shared, const FrameAnatomyDataType& own) {
    FrameAnatomyDataType whole = own;
    if (whole.m_FrameLaterality.IsNull())
        whole.m_FrameLaterality = shared.m_FrameLaterality;
    if (whole.m_AnatomicRegion.IsNull())
        whole.m_AnatomicRegion = shared.m_AnatomicRegion;
    if (whole.m_PrimaryAnatomicStructures.IsNull())
        whole.m_PrimaryAnatomicStructures = shared.m_PrimaryAnatomicStructures;
    return whole;
}

// A macro goes into the item only when it has a value or its sequence was in the file read: an empty
// sequence of a macro nobody set would break the image's definition, and one in every frame's item
// would stand beside the same macro of the shared item. A frame's content macro is the exception: every
// frame needs its item, if only an empty one.
template <typename Fields, typename Groups> bool FunctionalGroupsFields(Fields& f, Groups& value) {
    return value.IsShared() ? SharedGroupsFields(f, value) : FrameGroupsFields(f, value);
}

// The enhanced volume's module. The shared groups are the row's when read, and a copy completed with
// the volume's rescale and windows when written; the groups of the frames are read here and written
// one item per frame by the writer.
template <typename Fields, typename Row, typename Shared> bool XRay3DImageFields(Fields& f, Row& row, Shared& shared) {
    return f.Matrix(Id::ImageToEquipmentMappingMatrix, row.m_ImageToEquipmentMappingMatrix) &&
           f.Value(Id::EquipmentCoordinateSystemIdentification, row.m_EquipmentCoordinateSystemIdentification) &&
           f.Value(Id::PixelPresentation, row.m_PixelPresentation) &&
           f.Value(Id::VolumetricProperties, row.m_VolumetricProperties) &&
           f.Value(Id::VolumeBasedCalculationTechnique, row.m_VolumeBasedCalculationTechnique) &&
           f.Value(Id::ContentQualification, row.m_ContentQualification) &&
           f.Sequence(Id::XRay3DReconstructionSequence, row.m_XRay3DReconstructionSequence) &&
           f.MacroItem(Id::SharedFunctionalGroupsSequence, shared) &&
           f.FrameGroupsRead(row.m_PerFrameFunctionalGroupsSequence) &&
           f.Value(Id::RepresentativeFrameNumber, row.m_RepresentativeFrameNumber) &&
           f.Sequence(Id::XRay3DAcquisitionSequence, row.m_XRay3DAcquisitionSequence);
}

} // namespace

// ---- Items and macros ----

// Each item type and macro walked in the two directions.
#define ORVANE_ITEM_DIRECTIONS(Name, Type, Table)                                                      \
    bool DicomFileDataAdapter::Read##Name(Type& value, DicomDataElement* item) {                       \
        ModuleReader fields(*this, item);                                                              \
        return fields.Macro(value, [&] { return Table(fields, value); });                              \
    }                                                                                                  \
    bool DicomFileDataAdapter::Write##Name(const Type& value, DicomDataElement* item) {                \
        ModuleWriter fields(*this, item);                                                              \
        return fields.Macro(value, [&] { return Table(fields, value); });                              \
    }
ORVANE_ITEM_DIRECTIONS(XRay3DAcquisition, XRay3DCraniofacialAcquisitionDataType, XRay3DAcquisitionFields)
ORVANE_ITEM_DIRECTIONS(XRay3DReconstruction, XRay3DReconstructionDataType, XRay3DReconstructionFields)
ORVANE_ITEM_DIRECTIONS(PixelMeasures, PixelMeasuresDataType, PixelMeasuresFields)
ORVANE_ITEM_DIRECTIONS(FrameContent, FrameContentDataType, FrameContentFields)
ORVANE_ITEM_DIRECTIONS(PlanePosition, PlanePositionDataType, PlanePositionFields)
ORVANE_ITEM_DIRECTIONS(PlaneOrientation, PlaneOrientationDataType, PlaneOrientationFields)
ORVANE_ITEM_DIRECTIONS(FrameAnatomy, FrameAnatomyDataType, FrameAnatomyFields)
ORVANE_ITEM_DIRECTIONS(FrameVOILUT, FrameVOILUTDataType, FrameVOILUTFields)
ORVANE_ITEM_DIRECTIONS(Rescale, RescaleDataType, RescaleFields)
ORVANE_ITEM_DIRECTIONS(XRay3DFrameType, XRay3DFrameTypeDataType, XRay3DFrameTypeFields)
#undef ORVANE_ITEM_DIRECTIONS

template <typename T>
bool DicomFileDataAdapter::ReadMacroItem(const std::int32_t& id, SingleSequenceItemDataType<T>& slot,
                                         DicomDataElement* parent) {
    T& value = slot.Item();
    if (!value.IsNull()) {
        value.SetNull();
    }
    slot.SetPresent(false);
    std::unique_ptr<DicomDataElement> sequence = FindElement(id, parent, 0);
    if (!sequence) {
        return true;
    }
    slot.SetPresent(true);
    std::unique_ptr<DicomDataElement> item = GetItem(sequence.get(), 0);
    if (item && !ReadMacroContent(value, item.get())) {
        if (!value.IsNull()) {
            value.SetNull();
        }
        slot.SetPresent(false);
        return false;
    }
    return true;
}

template <typename T>
bool DicomFileDataAdapter::WriteMacroItem(const std::int32_t& id, const SingleSequenceItemDataType<T>& slot,
                                          DicomDataElement* parent) {
    const T& value = slot.Item();
    const bool null = value.IsNull();
    if (null && !slot.IsPresent()) {
        return true;
    }
    // A null macro that was in the file comes back as its sequence without an item.
    std::unique_ptr<DicomDataElement> handle = AddElement(id, parent, null, 0);
    return handle && (null || WriteMacroContent(value, handle.get()));
}

// ---- Functional groups ----

bool DicomFileDataAdapter::ReadFunctionalGroups(FunctionalGroups& value, DicomDataElement* item) {
    ModuleReader fields(*this, item);
    return fields.Macro(value, [&] { return FunctionalGroupsFields(fields, value); });
}

bool DicomFileDataAdapter::WriteFunctionalGroups(const FunctionalGroups& value, DicomDataElement* item) {
    ModuleWriter fields(*this, item);
    return FunctionalGroupsFields(fields, value);
}

// The windows of a frame's VOI LUT travel as those of a whole VOI LUT.
bool DicomFileDataAdapter::ModuleReader::Windows(CoreMultiDataType<WindowDataType, unsigned int>& windows) {
    VOILUTDataType voi;
    const bool read = m_File.ReadWindows(voi, m_Parent);
    windows = voi.m_Windows;
    return read;
}

bool DicomFileDataAdapter::ModuleWriter::Windows(const CoreMultiDataType<WindowDataType, unsigned int>& windows) {
    VOILUTDataType voi;
    voi.m_Windows = windows;
    return m_File.WriteWindows(voi, m_Parent);
}

bool DicomFileDataAdapter::ModuleWriter::FrameContentItem(const SingleSequenceItemDataType<FrameContentDataType>& slot) {
    std::unique_ptr<DicomDataElement> content = m_File.AddElement(Id::FrameContentSequence, m_Parent, false, 0);
    return content && m_File.WriteFrameContent(slot.Item(), content.get());
}

// ---- The X-ray 3D craniofacial image module ----

bool DicomFileDataAdapter::ReadXRay3DCraniofacialImageModule(XRay3DCraniofacialImageDataRow& row) {
    ModuleReader fields(*this);
    if (!XRay3DImageFields(fields, row, row.m_SharedFunctionalGroupsSequence)) {
        return false;
    }
    // Frames that state their anatomy each leave the shared groups none: these take the last such
    // frame's, by which the image's region and side are read, as the image states its last frame's side
    // where its frames lie on two.
    FrameAnatomyDataType& sharedAnatomy = row.m_SharedFunctionalGroupsSequence.Item().m_FrameAnatomy.Item();
    if (sharedAnatomy.IsNull()) {
        for (const auto& [index, groups] : row.m_PerFrameFunctionalGroupsSequence.GetValues()) {
            if (!groups.m_FrameAnatomy.Item().IsNull()) {
                sharedAnatomy = groups.m_FrameAnatomy.Item();
            }
        }
    }
    // The shared groups hold the rescale and windows of the whole volume.
    if (row.m_SharedFunctionalGroupsSequence.IsPresent()) {
        const FunctionalGroups& shared = row.m_SharedFunctionalGroupsSequence.Item();
        if (!shared.m_PixelValueTransformation.Item().IsNull()) {
            row.m_ImagePixel.m_ModalityLUT.m_Rescale = shared.m_PixelValueTransformation.Item();
        }
        const FrameVOILUTDataType& voi = shared.m_FrameVOILUT.Item();
        if (shared.m_FrameVOILUT.IsPresent()) {
            if (!voi.m_Windows.IsNull()) {
                row.m_ImagePixel.m_VOILUT.m_Windows = voi.m_Windows;
            }
            if (voi.m_Function.IsModified()) {
                row.m_ImagePixel.m_VOILUT.m_Function = voi.m_Function;
            }
        }
    }
    return true;
}

// The rescale and windows of the volume live in the shared groups, not at the root, where the image
// pixel module has written them: a shared group that does not hold them yet takes them, so that the
// volume never loses them.
bool DicomFileDataAdapter::WriteXRay3DCraniofacialImageModule(const XRay3DCraniofacialImageDataRow& row) {
    const ImagePixelDataType& pixels = row.m_ImagePixel;
    const bool hasWindows = !pixels.m_VOILUT.m_Windows.IsNull();
    const bool hasRescale = !pixels.m_ModalityLUT.IsNull() || !pixels.m_ModalityLUT.m_Rescale.IsNull();
    SingleSequenceItemDataType<FunctionalGroups> shared = row.m_SharedFunctionalGroupsSequence;
    FunctionalGroups& groups = shared.Item();
    if (hasWindows && groups.m_FrameVOILUT.Item().IsNull()) {
        groups.m_FrameVOILUT.Item().m_Windows = pixels.m_VOILUT.m_Windows;
        groups.m_FrameVOILUT.Item().m_Function = pixels.m_VOILUT.m_Function;
    }
    if (hasRescale && groups.m_PixelValueTransformation.Item().IsNull() && !pixels.m_ModalityLUT.m_Rescale.IsNull()) {
        groups.m_PixelValueTransformation.Item() = pixels.m_ModalityLUT.m_Rescale;
    }
    // A macro lies in the shared groups or in every frame's: frames that state their own anatomy (their
    // sides differ) each hold it whole, and the shared groups none.
    const bool framesAnatomy = row.FramesStateTheirAnatomy();
    if (framesAnatomy) {
        groups.m_FrameAnatomy = SingleSequenceItemDataType<FrameAnatomyDataType>();
    }
    ModuleWriter fields(*this);
    if (!XRay3DImageFields(fields, row, shared)) {
        return false;
    }
    if (hasWindows) {
        RemoveElement(Id::WindowCenter);
        RemoveElement(Id::WindowWidth);
        RemoveElement(Id::WindowCenterAndWidthExplanation);
        RemoveElement(Id::VOILUTFunction);
    }
    if (hasRescale) {
        RemoveElement(Id::RescaleIntercept);
        RemoveElement(Id::RescaleSlope);
        RemoveElement(Id::RescaleType);
    }
    // One item per frame the row brings; without frames of its own, the Pixel Data a rewrite keeps
    // is the source's, and so are the items of its frames.
    const std::uint32_t frames = BringsFrames(row) ? pixels.m_Frames.GetFrameBound() : 0;
    for (std::uint32_t frame = 0; frame < frames; ++frame) {
        std::unique_ptr<DicomDataElement> item = AddRootElement(Id::PerFrameFunctionalGroupsSequence);
        if (!item) {
            return false;
        }
        const FunctionalGroups& own = row.GetPerFrameFunctionalGroups(frame);
        if (!framesAnatomy) {
            if (!WriteFunctionalGroups(own, item.get())) {
                return false;
            }
            continue;
        }
        FunctionalGroups whole = own;
        whole.m_FrameAnatomy.Item() = WholeFrameAnatomy(
            row.m_SharedFunctionalGroupsSequence.Item().m_FrameAnatomy.Item(), own.m_FrameAnatomy.Item());
        if (!WriteFunctionalGroups(whole, item.get())) {
            return false;
        }
    }
    return fields.EmptySequence(Id::AcquisitionContextSequence);
}

} // namespace DicomCodecModule
} // namespace DataAdapterModule
} // namespace DataModule
} // namespace Orvane
