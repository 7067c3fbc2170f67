/*
 * Builds the rows of a new volume image, ties the caller's frame buffers to them and writes the
 * result as DICOM files. Init creates and fills the rows, SetVolumeData records the buffers and
 * their size, and Save then writes either one file per CT slice or a single multi-frame X-ray 3D
 * file, with a DICOMDIR if asked. The buffers are held as plain pointers and bound to a row only
 * while saving, so they must stay alive and unchanged until Save has returned. m_Valid guards the
 * row pointers: it is true only after BuildRows has succeeded as a whole.
 */
#include "Volume/VolumeDataSetHelper.h"

#include <climits>
#include <cmath>

#include "DataSet/CtImageDataRow.h"
#include "DataSet/CtSeriesDataRow.h"
#include "DataSet/DataAdapter.h"
#include "DataSet/DataAdapterFactory.h"
#include "DataSet/EquipmentDataRow.h"
#include "DataSet/LoosyPatientDataSetComparer.h"
#include "DataSet/PatientDataRow.h"
#include "DataSet/SeriesDataRow.h"
#include "DataSet/StudyDataRow.h"
#include "DataSet/XRay3DCraniofacialImageDataRow.h"
#include "DataSet/XRay3DCraniofacialSeriesDataRow.h"
#include "DataTypes/AnatomicRegion.h"
#include "DataTypes/UIDGenerator.h"
#include "DicomFile/DicomFileIds.h"
#include "FileUtils/FileUtilsUTF8.h"
#include "Image/NxImage.h"
#include "Volume/VolumeGeometry.h"

namespace Orvane::DataModule::DataAdapterModule {

// While a constructor runs, calls resolve to this class's own functions, so hooks overridden in a
// derived class take no part in the rows built here.
VolumeDataSetHelper::VolumeDataSetHelper(bool build, const SOPClass::Enum& sopClass) {
    m_AreaDoseProduct.SetNull();
    Init(build, sopClass);
}

// Makes fresh rows with UIDs of their own before copying from the other helper. CopyFrom has no
// step for the frame buffers, so the new helper needs its own SetVolumeData before it can be
// saved.
VolumeDataSetHelper::VolumeDataSetHelper(const VolumeDataSetHelper& other, const SOPClass::Enum& sopClass) {
    m_AreaDoseProduct.SetNull();
    Init(true, sopClass);
    CopyFrom(const_cast<VolumeDataSetHelper&>(other));
}

VolumeDataSetHelper::~VolumeDataSetHelper() = default;

void VolumeDataSetHelper::Init(bool build, const SOPClass::Enum& sopClass) {
    m_Build = build;
    m_SOPClass = sopClass;
    // Set before BuildRows, since the comparer belongs to the data set that the new rows are added
    // to.
    m_DataSet.SetComparer(std::make_unique<LoosyPatientDataSetComparer>(true));
    Invalidate();
    // Without build there are no rows and m_Valid stays false, so Save and SetVolumeData refuse to
    // work on the helper in this state.
    if (!build) {
        return;
    }
    // Must precede BuildRows: the row hooks stamp this one time on study, series and image, so
    // they agree.
    m_CreationTime = date_time::Now();
    m_FrameBuffers.clear();
    m_Valid = BuildRows();
    if (!m_Valid) {
        Invalidate();
    }
}

void VolumeDataSetHelper::Invalidate() {
    m_Valid = false;
    m_Patient = nullptr;
    m_Study = nullptr;
    m_Series = nullptr;
    m_Equipment = nullptr;
    m_Image = nullptr;
}

bool VolumeDataSetHelper::BuildRows() {
    PatientDataRow* patient = m_DataSet.NewPatientRow();
    StudyDataRow* study = m_DataSet.NewStudyRow();
    SeriesDataRow* series = m_DataSet.NewSeriesRow(m_SOPClass);
    EquipmentDataRow* equipment = m_DataSet.NewEquipmentRow(m_SOPClass);
    InstanceDataRow* instance = m_DataSet.NewInstanceRow(m_SOPClass);
    // The new instance is tested for being an image before the cast below; a SOP class whose
    // instance is of another category cannot be used here.
    if (patient == nullptr || study == nullptr || series == nullptr || equipment == nullptr || instance == nullptr ||
        !instance->IsOfCategory(DataRowCategory::Image)) {
        return false;
    }
    auto* image = static_cast<ImageDataRow*>(instance);
    // Filling comes before linking, so the hooks see rows that have no parent yet.
    if (!InitPatientRow(patient) || !InitStudyRow(study) || !InitSeriesRow(series) || !InitEquipmentRow(equipment) ||
        !InitImageRow(image)) {
        return false;
    }
    // From the patient downwards, because each call needs the parent row it attaches to.
    if (!m_DataSet.AddPatient(patient, true) || !m_DataSet.AddStudy(patient, study, true) ||
        !m_DataSet.AddSeries(study, series, true) || !m_DataSet.AddEquipment(series, equipment) ||
        !m_DataSet.AddInstance(series, image, true)) {
        return false;
    }
    // Local variables are used up to this point, so a failure above does not publish half a set of
    // rows.
    m_Patient = patient;
    m_Study = study;
    m_Series = series;
    m_Equipment = equipment;
    m_Image = image;
    return true;
}

// ---- Hooks ----

bool VolumeDataSetHelper::CreateVolume(int32_t, int32_t, int32_t, int32_t,
                                       const CodedNumberDataType<PixelRepresentation::Enum>&) {
    // The base refuses a volume pushed at it, and SetFrame likewise each frame; its own frames
    // come from SetVolumeData.
    return false;
}

bool VolumeDataSetHelper::SetFrame(unsigned int, const void*, int32_t) {
    return false;
}

bool VolumeDataSetHelper::OnFilterProgress(int32_t, int32_t) {
    return true;
}

void VolumeDataSetHelper::OnLoadCompleted() {}
void VolumeDataSetHelper::OnLoadFailed(const int32_t&) {}
void VolumeDataSetHelper::OnSaveCancelled(const FileList&) {}
void VolumeDataSetHelper::OnLoadAborted() {}

bool VolumeDataSetHelper::ReportSaveProgress(double fraction) {
    // True means that the callback wants to stop. Without a callback the answer is false, so a
    // save then runs through.
    return m_Progress != nullptr && m_Progress(fraction);
}

bool VolumeDataSetHelper::InitPatientRow(PatientDataRow*) {
    return true;
}

bool VolumeDataSetHelper::InitStudyRow(StudyDataRow* row) {
    row->m_StudyDateTime.SetValue(m_CreationTime);
    row->m_StudyInstanceUID.SetValue(UIDGenerator::NewUID(UIDGenerator::Study));
    return true;
}

bool VolumeDataSetHelper::InitSeriesRow(SeriesDataRow* row) {
    row->m_SeriesDateTime.SetValue(m_CreationTime);
    row->m_SeriesInstanceUID.SetValue(UIDGenerator::NewUID(UIDGenerator::Series));
    row->m_SeriesNumber.SetValue(1);
    // Both the C++ class and the row type have to fit: the cast gives access to the fields, and
    // the type rules out a row whose class merely derives from this one.
    if (auto* ct = dynamic_cast<CtSeriesDataRow*>(row); ct != nullptr && row->GetRowType() == DataRowType::CtSeries) {
        // Positions in DICOM are comparable only within one frame of reference; a new UID marks
        // this volume's coordinates as unrelated to those of other series.
        ct->m_FrameOfReferenceUID.SetValue(UIDGenerator::NewUID(UIDGenerator::Additional));
        // What the CT image's series must carry and the suite does not know of a new volume: present,
        // but empty.
        ct->m_Laterality.SetModified(true);
        ct->m_PatientPosition.SetModified(true);
    } else if (auto* volume = dynamic_cast<XRay3DCraniofacialSeriesDataRow*>(row);
               volume != nullptr && row->GetRowType() == DataRowType::XRay3DCraniofacialSeries) {
        volume->m_FrameOfReferenceUID.SetValue(UIDGenerator::NewUID(UIDGenerator::Additional));
        volume->m_PositionReferenceIndicator.SetValue(std::string());
    }
    return true;
}

bool VolumeDataSetHelper::InitEquipmentRow(EquipmentDataRow* row) {
    row->m_Manufacturer.SetValue("Bellmoor Health");
    row->m_SoftwareVersions[0].SetValue("7.0.0.0");
    return true;
}

namespace {
// The pixel description every new volume starts with: 16-bit grey samples.
void InitPixels(ImagePixelDataType& pixels, PixelRepresentation::Enum representation) {
    // SetVolumeData later replaces the bits stored, the high bit and the representation. The 16
    // bits allocated stay, and the frame size and row pitch are computed from them.
    pixels.m_SamplesPerPixel.SetValue(1);
    // MONOCHROME2 means that the lowest value is shown as black.
    pixels.m_PhotometricInterpretation.FromString("MONOCHROME2");
    pixels.m_BitsAllocated.SetValue(16);
    pixels.m_BitsStored.SetValue(16);
    // Bits are counted from 0, so 16 stored bits end at bit 15.
    pixels.m_HighBit.SetValue(15);
    pixels.m_PixelRepresentation.SetValue(representation);
}
} // namespace

bool VolumeDataSetHelper::InitImageRow(ImageDataRow* row) {
    row->m_InstanceCreationDateTime.SetValue(m_CreationTime);
    row->m_SOPInstanceUID.SetValue(UIDGenerator::NewUID(UIDGenerator::SOPInstance));
    row->m_InstanceNumber.SetValue(1);
    row->m_SpecificCharacterSet[0].SetValue(CharSet::ISO_IR_100);
    if (!row->IsOfCategory(DataRowCategory::Image)) {
        return true;
    }
    // Up to here the values apply to any instance; from here on they are for images.
    row->m_ContentDateTime.SetValue(m_CreationTime);
    if (auto* ct = dynamic_cast<CtImageDataRow*>(row); ct != nullptr && row->GetRowType() == DataRowType::CtImage) {
        ct->m_ImageType.FromString("ORIGINAL\\PRIMARY\\AXIAL", "\\");
        ct->m_AnatomicRegionSequence.SetValue(AnatomicRegion::JawRegion);
        // Takes away region modifiers, so the new volume names the jaw without a further
        // qualifier.
        ct->m_AnatomicRegionSequence.m_Modifiers.Clear();
        ct->m_AcquisitionDateTime.SetValue(m_CreationTime);
        ct->m_AcquisitionNumber.SetValue(1);
        InitPixels(ct->m_ImagePixel, PixelRepresentation::TwosComplement);
        RescaleDataType& rescale = ct->m_ImagePixel.m_ModalityLUT.m_Rescale;
        // Output is stored value times slope plus intercept: a stored 0 means -1024 HU and a
        // stored 1024 means 0 HU, the value of water.
        rescale.m_Intercept.SetValue(-1024.0);
        rescale.m_Slope.SetValue(1.0);
        rescale.m_Type.FromString("HU");
    } else if (auto* volume = dynamic_cast<XRay3DCraniofacialImageDataRow*>(row);
               volume != nullptr && row->GetRowType() == DataRowType::XRay3DCraniofacialImage) {
        volume->m_ImageType.FromString("ORIGINAL\\PRIMARY\\VOLUME\\NONE", "\\");
        auto& shared = volume->m_SharedFunctionalGroupsSequence.Item();
        FrameAnatomyDataType& anatomy = shared.m_FrameAnatomy.Item();
        anatomy.m_AnatomicRegion.SetValue(AnatomicRegion::JawRegion);
        anatomy.m_AnatomicRegion.m_Modifiers.Clear();
        // U stands for unpaired in DICOM, as the region has no left or right counterpart.
        anatomy.m_FrameLaterality.FromString("U");
        InitPixels(volume->m_ImagePixel, PixelRepresentation::UnsignedInteger);
        volume->m_PixelPresentation.FromString("MONOCHROME");
        volume->m_VolumetricProperties.FromString("VOLUME");
        volume->m_VolumeBasedCalculationTechnique.FromString("NONE");
        volume->m_ContentQualification.FromString("PRODUCT");
        XRay3DReconstructionDataType& reconstruction = volume->m_XRay3DReconstructionSequence[0];
        reconstruction.m_ApplicationName.SetValue("Stackform");
        reconstruction.m_ApplicationVersion.SetValue("1");
        reconstruction.m_ApplicationManufacturer.SetValue("Bellmoor Health");
        reconstruction.m_AlgorithmType.FromString("FILTER_BACK_PROJ");
        // DICOM counts these references from 1, so 1 points to the acquisition item that is filled
        // below under index 0.
        reconstruction.m_AcquisitionIndex[0].SetValue(1);
        XRay3DFrameTypeDataType& frameType = shared.m_XRay3DFrameType.Item();
        // The frame type repeats the image-level values, so these copies must come after the
        // assignments above. Whoever changes one of the four later has to change it here too, or
        // the file contradicts itself.
        frameType.m_FrameType = volume->m_ImageType;
        frameType.m_PixelPresentation = volume->m_PixelPresentation;
        frameType.m_VolumetricProperties = volume->m_VolumetricProperties;
        frameType.m_VolumeBasedCalculationTechnique = volume->m_VolumeBasedCalculationTechnique;
        // Again counted from 1: this is the reconstruction item with index 0.
        frameType.m_ReconstructionIndex.SetValue(1);
        volume->m_XRay3DAcquisitionSequence[0].m_StartAcquisitionDateTime.SetValue(m_CreationTime);
        // The detector's type must be there, empty when the caller does not know it.
        volume->m_XRay3DAcquisitionSequence[0].m_DetectorType.SetModified(true);
        volume->m_BurnedInAnnotation.SetValue(false);
        volume->m_LossyImageCompression.SetValue(false);
        volume->m_QualityControlImage.SetValue(false);
        volume->m_PresentationLUTShape.FromString("IDENTITY");
    }
    return true;
}

// ---- Copying another helper ----

void VolumeDataSetHelper::CopyFrom(VolumeDataSetHelper& other) {
    // Each part is read with a getter of the other helper and written with the setter of this one.
    // A getter that answers false skips its part, and this helper then keeps what it had, such as
    // the defaults of InitImageRow. The whole rows are copied first and the single attributes
    // after them.
    PatientDataRow* patient = nullptr;
    if (other.GetPatientRow(patient)) {
        SetPatientRow(*patient);
    }
    StudyDataRow* study = nullptr;
    if (other.GetStudyRow(study)) {
        SetStudyRow(*study);
    }
    SeriesDataRow* series = nullptr;
    if (other.GetSeriesRow(series) && series != nullptr) {
        SetSeriesRow(*series);
    }
    EquipmentDataRow* equipment = nullptr;
    if (other.GetEquipmentRow(equipment)) {
        SetEquipmentRow(*equipment);
    }
    // From here on single attributes are carried over one by one; an attribute added to the class
    // needs its own pair of calls here to be copied.
    SpacingList spacing;
    if (other.GetVoxelSpacing(spacing)) {
        SetVoxelSpacing(spacing);
    }
    PositionList position;
    if (other.GetImagePosition(position)) {
        SetImagePosition(position);
    }
    AnatomicRegionDataType region;
    PrimaryStructures structures;
    CodedStringDataType<Laterality::Enum> laterality;
    if (other.GetAnatomy(region, structures, laterality)) {
        SetAnatomy(region, structures, laterality);
    }
    WStringDataType comments;
    if (other.GetImageComments(comments, -1)) {
        SetImageComments(comments, -1);
    }
    CodedStringDataType<DetectorType::Enum> detectorType;
    WStringDataType detectorId, detectorMaker, detectorModel;
    DateTimeDataType calibration;
    if (other.GetDetector(detectorType, detectorId, detectorMaker, detectorModel, calibration)) {
        SetDetector(detectorType, detectorId, detectorMaker, detectorModel, calibration);
    }
    MultiCharSetDataType charSet;
    if (other.GetSpecificCharacterSet(charSet)) {
        SetSpecificCharacterSet(charSet);
    }
    DateTimeDataType acquired;
    if (other.GetAcquisitionDateTime(acquired)) {
        SetAcquisitionDateTime(acquired);
    }
    MappingMatrixDataType matrix;
    if (other.GetImageToEquipmentMappingMatrix(matrix)) {
        SetImageToEquipmentMappingMatrix(matrix);
    }
    NumberDataType<int> acquisitionNumber;
    if (other.GetAcquisitionNumber(acquisitionNumber)) {
        SetAcquisitionNumber(acquisitionNumber);
    }
    NumberDataType<int> programNumber;
    UIDDataType programUid;
    if (other.GetAcquisitionProgram(programNumber, programUid)) {
        SetAcquisitionProgram(programNumber, programUid);
    }
    NumberDataType<double> kvp, current, dose;
    NumberDataType<int> exposure;
    if (other.GetAcquisitionParameters(kvp, exposure, current, dose)) {
        SetAcquisitionParameters(kvp, exposure, current, dose);
    }
    OrientationList orientation;
    if (other.GetImageOrientation(orientation)) {
        SetImageOrientation(orientation);
    }
    ModalityLUTDataType modalityLut;
    if (other.GetModalityLut(modalityLut)) {
        SetModalityLut(modalityLut);
    }
    VOILUTDataType voiLut;
    if (other.GetVoiLut(voiLut)) {
        SetVoiLut(voiLut);
    }
    CodedNumberDataType<PixelRepresentation::Enum> representation;
    // Holds only until SetVolumeData is called, which sets the representation again from its
    // isSigned argument.
    if (other.GetPixelRepresentation(representation)) {
        SetPixelRepresentation(representation);
    }
}

// ---- Volume data and frames ----

bool VolumeDataSetHelper::SetVolumeData(const std::vector<void*>& frames, const int& rows, const int& columns,
                                        const int& bitsStored, const bool& isSigned) {
    // Between 12 and 16 stored bits are accepted, which fit the 16 allocated bits per sample. A
    // refused call leaves the earlier buffers and size in place.
    if (!m_Valid || frames.empty() || rows == 0 || columns == 0 || bitsStored < 12 || bitsStored > 16) {
        return false;
    }
    // Copies the pointers, not the pixels. AttachFrame and PrepareImageForSave read them later by
    // frame index.
    m_FrameBuffers = frames;
    if (m_Image->IsOfCategory(DataRowCategory::Image)) {
        m_Image->m_NumberOfFrames.SetValue(static_cast<int>(frames.size()));
        ImagePixelDataType& pixels = m_Image->m_ImagePixel;
        // Pixels and frames of an earlier volume are dropped before the new size is written, as
        // they would no longer agree with it.
        pixels.m_PixelData.Release();
        pixels.m_Frames.Clear();
        pixels.m_BitsStored.SetValue(bitsStored);
        // For 12 stored bits the high bit is 11.
        pixels.m_HighBit.SetValue(bitsStored - 1);
        pixels.m_Rows.SetValue(rows);
        pixels.m_Columns.SetValue(columns);
        FrameContainerDataType& container = pixels.m_Frames;
        container.m_Rows.SetValue(static_cast<unsigned int>(rows));
        container.m_Columns.SetValue(static_cast<unsigned int>(columns));
        // Bytes from one row to the next, without padding: 16 / 8 * 512 columns = 1024. The
        // caller's buffers must be packed in this way.
        container.m_RowPitch.SetValue(pixels.m_BitsAllocated.GetValue() / 8 * columns);
        container.m_BitsAllocated.SetValue(static_cast<unsigned int>(pixels.m_BitsAllocated.GetValue()));
        container.m_BitsStored.SetValue(static_cast<unsigned int>(bitsStored));
        container.m_SamplesPerPixel.SetValue(1);
        container.m_Interlacing.SetValue(Interlacing::Planar);
        // The sign is noted here for the frame container and once more below as the image's pixel
        // representation; both come from isSigned, so they agree.
        container.m_Signed.SetValue(isSigned);
    }
    CodedNumberDataType<PixelRepresentation::Enum> representation;
    representation.SetValue(isSigned ? PixelRepresentation::TwosComplement : PixelRepresentation::UnsignedInteger);
    SetPixelRepresentation(representation);
    return true;
}

namespace {
// Plane 0 of a frame is one of the caller's buffers, as many bytes as one frame of the row takes.
bool BindBuffer(ImageDataRow& row, uint32_t frame, void* buffer) {
    FrameContainerDataType::Frame* added = row.m_ImagePixel.m_Frames.AddFrame(frame);
    if (added == nullptr) {
        return false;
    }
    const ImagePixelDataType& pixels = row.m_ImagePixel;
    // The size comes from the row, not from the buffer, which therefore has to be at least this
    // long: 16 bits and 512 x 512 pixels make 2 * 512 * 512 = 524288 bytes.
    const int32_t size = pixels.m_BitsAllocated.GetValue() / 8 * pixels.m_Columns.GetValue() * pixels.m_Rows.GetValue();
    return added->SetPlane(buffer, size, 0, false);
}
} // namespace

// Appends one frame with a plane for each channel of the image. The planes are passed on by
// pointer. Nothing is added to the row until the image has passed the checks, and the frame is
// taken out again if a plane is refused.
bool VolumeDataSetHelper::AttachImageFrame(const NxImage& image) {
    if (m_Image == nullptr || image.channels == 0 || image.height <= 0 || image.GetPitch() <= 0) {
        return false;
    }
    // Looks at every plane before the frame is added, so a missing one costs no clean-up.
    for (unsigned k = 0; k < image.channels; ++k) {
        if (image.GetPlane(int(k)) == nullptr) {
            return false;
        }
    }
    // Multiplied in 64 bits so that the comparison below sees the true size: 50000 rows of 50000
    // bytes are 2500000000, more than INT32_MAX, and are refused instead of wrapping to a negative
    // 32-bit size.
    const int64_t planeBytes = int64_t(image.height) * image.GetPitch();
    FrameContainerDataType& frames = m_Image->m_ImagePixel.m_Frames;
    FrameContainerDataType::Frame* frame =
        planeBytes <= INT32_MAX ? frames.AddFrame(frames.GetFrameBound()) : nullptr;
    if (frame == nullptr) {
        return false;
    }
    for (unsigned k = 0; k < image.channels; ++k) {
        if (!frame->SetPlane(image.GetPlane(int(k)), int32_t(planeBytes), k, false)) {
            // Earlier planes may already be set; without this the container would keep a frame
            // that lacks channels.
            frames.RemoveFrame(frame->GetNumber());
            return false;
        }
    }
    return true;
}

// Gives a slice row its single frame. It is numbered 0 within the row whichever frame of the
// volume frameIndex selects, because each slice file counts its own frames.
bool VolumeDataSetHelper::AttachFrame(ImageDataRow*& row, const unsigned int& frameIndex) {
    if (row == nullptr) {
        return false;
    }
    row->m_ImagePixel.m_Frames.Clear();
    if (row->m_ImagePixel.m_Frames.AddFrame(0) == nullptr) {
        return false;
    }
    // An index past the buffers given to SetVolumeData fails here, before the vector is
    // subscripted.
    if (m_FrameBuffers.empty() || frameIndex >= m_FrameBuffers.size()) {
        return false;
    }
    return BindBuffer(*row, 0, m_FrameBuffers[frameIndex]);
}

namespace {
// A window that spans the full stored range: 12 bits give 4096, hence centre 2048 and width 4096.
void DefaultWindow(CoreMultiDataType<WindowDataType, unsigned int>& windows, int bitsStored) {
    const double range = std::ldexp(1.0, bitsStored);
    windows[0].m_Center.SetValue(range * 0.5);
    windows[0].m_Width.SetValue(range);
}
} // namespace

// Completes the volume's row just before writing. For CT it supplies a window only, since the
// buffers are bound slice by slice in CreateFrameRow. For X-ray 3D it also binds every buffer,
// because the one file holds all frames.
bool VolumeDataSetHelper::PrepareImageForSave(ImageDataRow* row) {
    if (row == nullptr) {
        return false;
    }
    if (row->GetRowType() == DataRowType::CtImage) {
        // A window set by the caller is kept. Save calls this before it clones the row, so the
        // slices inherit the window.
        if (row->m_ImagePixel.m_VOILUT.IsNull()) {
            DefaultWindow(row->m_ImagePixel.m_VOILUT.m_Windows, row->m_ImagePixel.m_BitsStored.GetValue());
        }
        return true;
    }
    if (row->GetRowType() == DataRowType::XRay3DCraniofacialImage) {
        auto& volume = static_cast<XRay3DCraniofacialImageDataRow&>(*row);
        const int frames = volume.m_NumberOfFrames.GetValue();
        // The negative test guards the cast. The count in the row and the number of buffers must
        // match exactly, or the file would announce frames it does not have.
        if (frames < 0 || m_FrameBuffers.size() != static_cast<std::size_t>(frames)) {
            return false;
        }
        // Binding starts from an empty container, so saving a second time does not pile new frames
        // on those of the first.
        volume.m_ImagePixel.m_Frames.Clear();
        for (int i = 0; i < frames; ++i) {
            if (!BindBuffer(volume, static_cast<uint32_t>(i), m_FrameBuffers[static_cast<std::size_t>(i)])) {
                return false;
            }
        }
        FrameVOILUTDataType& voi = volume.m_SharedFunctionalGroupsSequence.Item().m_FrameVOILUT.Item();
        // The X-ray 3D window lives in the shared functional groups, not in the pixel description
        // as for CT.
        if (voi.IsNull()) {
            DefaultWindow(voi.m_Windows, volume.m_ImagePixel.m_BitsStored.GetValue());
        }
    }
    return true;
}

// Turns one frame of the volume into an image row of its own: a clone of the volume's row with its
// own UID, number, pixels and, for CT, position. The clone is added to the volume's series in the
// data set.
bool VolumeDataSetHelper::CreateFrameRow(ImageDataRow*& row, const unsigned int& frameIndex) {
    // Stays null on each failure below, so the caller cannot pick up an unfinished row.
    row = nullptr;
    if (m_FrameBuffers.empty() || !m_Valid) {
        return false;
    }
    InstanceDataRow* clone = m_DataSet.CloneInstanceRow(m_Image);
    if (clone == nullptr || !clone->IsOfCategory(DataRowCategory::Image)) {
        return false;
    }
    if (!m_DataSet.AddInstance(m_Series, clone, true)) {
        return false;
    }
    auto* slice = static_cast<ImageDataRow*>(clone);
    // The slice UID extends the volume's by the frame number counted from 1: frame 0 gets the
    // suffix .1 and frame 9 the suffix .10, so slices of one volume differ from each other.
    slice->m_SOPInstanceUID.SetValue(m_Image->m_SOPInstanceUID.GetValue() + "." + std::to_string(frameIndex + 1));
    slice->m_InstanceNumber.SetValue(static_cast<int>(frameIndex) + 1);
    // Read before the field is set null below; the position calculation still needs the number of
    // frames in the volume.
    const int frames = slice->m_NumberOfFrames.GetValue();
    // A slice file holds one frame: the volume's count would describe pixel data it does not have.
    slice->m_NumberOfFrames.SetNull();
    ImageDataRow* attached = slice;
    if (!AttachFrame(attached, frameIndex)) {
        return false;
    }
    if (slice->GetRowType() == DataRowType::CtImage) {
        auto& ct = static_cast<CtImageDataRow&>(*slice);
        // A position recorded for this frame takes precedence; only without one is it derived from
        // the volume's geometry.
        const auto found = m_FramePositions.find(frameIndex);
        if (found != m_FramePositions.end()) {
            ct.m_ImagePositionPatient = found->second;
        } else {
            SliceGeometry geometry;
            // The clone still carries the volume's position, which is taken as the centre of the
            // volume. It is replaced below by the position of this slice's first pixel. As each
            // slice is cloned afresh from m_Image, the shifts do not add up.
            geometry.centre = PositionOf(ct.m_ImagePositionPatient);
            geometry.orientation = OrientationOf(ct.m_ImageOrientationPatient);
            // Axis 0 is the spacing between rows and axis 1 the spacing between columns; swapping
            // them would misplace slices whose pixels are not square.
            geometry.rowSpacing = ct.m_PixelSpacing.GetValue(PixelAxes::Enum(0)).GetValue();
            geometry.columnSpacing = ct.m_PixelSpacing.GetValue(PixelAxes::Enum(1)).GetValue();
            geometry.thickness = ct.m_SliceThickness.GetValue();
            geometry.columns = ct.m_ImagePixel.m_Columns.GetValue();
            geometry.rows = ct.m_ImagePixel.m_Rows.GetValue();
            geometry.frames = frames;
            const std::array<double, 3> first = FirstPixelPosition(geometry, frameIndex);
            for (unsigned i = 0; i < 3; ++i) {
                ct.m_ImagePositionPatient[PositionCoordinates::Enum(i)].SetValue(first[i]);
            }
        }
    }
    row = slice;
    return true;
}

// ---- Saving ----

bool VolumeDataSetHelper::SaveFailed() {
    // A failed or cancelled save also reports 1.0, so a callback must not read 1.0 as success; the
    // return value of Save tells. The callback's answer is ignored here, as there is nothing left
    // to stop.
    ReportSaveProgress(1.0);
    ReportSaveProgress(1.0);
    return false;
}

bool VolumeDataSetHelper::Save(const std::string& basePath, const std::string& suffix,
                               const TransferSyntax::Enum* transferSyntax, const bool* makeDicomDir) {
    // A helper without rows returns at once and reports no progress, unlike the failures below,
    // which go through SaveFailed.
    if (!m_Valid) {
        return false;
    }
    if (!m_Build || !IsSupportedSopClass(m_SOPClass)) {
        return SaveFailed();
    }
    const bool withDicomDir = makeDicomDir != nullptr && *makeDicomDir;
    // A DICOMDIR names a file by its File ID, which is the file's name: the files it lists are named
    // as IDs, the base path's name mapped into one and numbered, without the suffix.
    const std::size_t separator = basePath.find_last_of("/\\");
    // Start of the bare name in the path: for /out/scan the last separator is at 4 and the name
    // starts at 5. A path without a separator is a name from position 0.
    const std::size_t nameStart = separator == std::string::npos ? 0 : separator + 1;
    // Count 0 stands for the single file of a whole volume and leaves the number out. With base
    // /out/scan and suffix .dcm the first CT slice is /out/scan1.dcm and an X-ray 3D volume
    // /out/scan.dcm.
    const auto fileName = [&](unsigned long number, unsigned long count) {
        if (!withDicomDir)
            return count == 0 ? basePath + suffix : basePath + std::to_string(number) + suffix;
        // The folder part is kept as given and only the name is mapped. NumberedFileId is told at
        // least one file, so the single volume counts as 1 of 1.
        return basePath.substr(0, nameStart) +
               DicomCodecModule::NumberedFileId(basePath.substr(nameStart), number, count == 0 ? 1 : count);
    };
    if (m_Image->GetRowType() == DataRowType::CtImage) {
        // Done once on the volume's row before the loop, because the slices are clones of it.
        if (!PrepareImageForSave(m_Image)) {
            return SaveFailed();
        }
        FileList written;
        const int frames = m_Image->m_NumberOfFrames.GetValue();
        for (int i = 0; i < frames; ++i) {
            // Reported before the slice is written: with four frames the callback sees 0.25, 0.5,
            // 0.75 and 1.0. If it answers true at the third call, two files exist and their paths
            // are handed to OnSaveCancelled.
            if (ReportSaveProgress(double(i + 1) / frames)) {
                OnSaveCancelled(written);
                return SaveFailed();
            }
            ImageDataRow* slice = nullptr;
            if (!CreateFrameRow(slice, static_cast<unsigned int>(i))) {
                return SaveFailed();
            }
            // The loop counts from 0 but file names from 1, in step with the instance number and
            // UID suffix that CreateFrameRow gives the slice.
            const std::string path =
                fileName(static_cast<unsigned long>(i) + 1, static_cast<unsigned long>(frames));
            written.push_back(path);
            std::unique_ptr<DataAdapter> adapter = CreateDataAdapter(DataAdapterType::VantelFile, path);
            if (!adapter || !adapter->WriteImage(slice, transferSyntax, 0)) {
                return SaveFailed();
            }
        }
    } else if (m_Image->GetRowType() == DataRowType::XRay3DCraniofacialImage) {
        const std::string path = fileName(1, 0);
        // Has to come before WriteImage, as it is what binds the frame buffers to the row.
        if (!PrepareImageForSave(m_Image)) {
            return SaveFailed();
        }
        std::unique_ptr<DataAdapter> adapter = CreateDataAdapter(DataAdapterType::VantelFile, path);
        if (!adapter || !adapter->WriteImage(m_Image, transferSyntax, 0)) {
            return SaveFailed();
        }
        ReportSaveProgress(1.0);
    }
    bool result = true;
    // Comes after the image files, so that the files to be listed are already in the folder.
    if (withDicomDir) {
        // The directory file belongs in the folder of the images; if the base path has no parent
        // folder, the base path itself is used.
        std::string folder = FileUtilsUTF8::GetParentFolder(basePath);
        if (folder.empty()) {
            folder = basePath;
        }
        std::unique_ptr<DataAdapter> adapter = CreateDataAdapter(DataAdapterType::VantelDir, folder);
        if (adapter) {
            const int32_t profile = 4;
            result = adapter->WriteDirectory(&profile);
        }
    }
    ReportSaveProgress(1.0);
    return result;
}

bool VolumeDataSetHelper::SaveJpegLossless(const std::string& basePath, const std::string& suffix,
                                           const bool* makeDicomDir) {
    // Save takes the syntax by pointer and uses it during the call, so a local constant is enough.
    const TransferSyntax::Enum syntax = TransferSyntax::JPEGLosslessNonHierarchicalFirstOrderPrediction_Process14;
    return Save(basePath, suffix, &syntax, makeDicomDir);
}

bool VolumeDataSetHelper::SaveJpeg2000(const std::string& basePath, const std::string& suffix,
                                       const bool* makeDicomDir) {
    // In DICOM this syntax admits both lossless and lossy JPEG 2000 streams, unlike the
    // lossless-only one.
    const TransferSyntax::Enum syntax = TransferSyntax::JPEG2000ImageCompression;
    return Save(basePath, suffix, &syntax, makeDicomDir);
}

} // namespace Orvane::DataModule::DataAdapterModule
