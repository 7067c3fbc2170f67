/*
 * Turns a series of slice files, or one multi-frame DICOM file, into a volume and a description,
 * both handed to the callback through m_Reporter. A full read loads the header rows, judges them,
 * has the volume created, lets ParallelFrameReader decode the frames into SetFrame, and ends in
 * OnLoadCompleted. The order matters: the size and sample checks come before CreateVolume, and the
 * description is built last from the rows loaded by then. A read that fails ends in FailRead or
 * RefuseChecked, which keep the reason in m_Failure and post it as a status. The header-only calls
 * and Describe send a description without any slices.
 */
#include "VolumeLoading/VeloSimpleVolumeDataSetHelper.h"

#include "VolumeLoading/DCMReader.h"
#include "VolumeLoading/EffectiveSopClass.h"
#include "VolumeLoading/VolumeMessageChannel.h"

#include "DataSet/DataAdapter.h"
#include "DataSet/DataAdapterFactory.h"
#include "DataSet/DataRowType.h"
#include "DataSet/EquipmentDataRow.h"
#include "DataSet/ImageDataRow.h"
#include "DataSet/PatientDataRow.h"
#include "DataSet/PatientDataSet.h"
#include "DataSet/SeriesDataRow.h"
#include "DataSet/StudyDataRow.h"
#include "DicomFile/DicomFileDataAdapter.h"
#include "DicomFile/DicomFileDataStream.h"
#include "DicomFile/StoredFrameSource.h"

using namespace Orvane::DataModule;
using namespace Orvane::DataModule::DataAdapterModule;

namespace {

std::string Text(const std::string& value) {
    return VeloVolumeDescription::Unquote(value);
}

} // namespace

VeloSimpleVolumeDataSetHelper::VeloSimpleVolumeDataSetHelper(const std::string& firstFile,
                                                             VeloMedicalObject3DCallback* callback,
                                                             VolumeReadCancel::ReadToken read)
    : SimpleVolumeDataSetHelper(false, GetSopClassOfFile(firstFile)), m_Reporter(callback, read) {}

VeloSimpleVolumeDataSetHelper::VeloSimpleVolumeDataSetHelper(SOPClass::Enum sopClass,
                                                             VeloMedicalObject3DCallback* callback,
                                                             VolumeReadCancel::ReadToken read)
    : SimpleVolumeDataSetHelper(false, sopClass), m_Reporter(callback, read) {}

VeloSimpleVolumeDataSetHelper::~VeloSimpleVolumeDataSetHelper() = default;

SOPClass::Enum VeloSimpleVolumeDataSetHelper::GetSopClassOfFile(const std::string& path) {
    return VeloCore::Dicom::GetEffectiveSopClass(path);
}

unsigned int VeloSimpleVolumeDataSetHelper::CountFrames(const std::string& path) {
    return ReadNumberOfFrames(path);
}

// Explains a file in which no frames were found. The last answer is given without looking for an
// image, so this is to be called only once the frames have been counted and none turned up.
std::string VeloSimpleVolumeDataSetHelper::WhyNoFrames(const std::string& path) {
    // A file that is no DICOM file at all is told by what it is, where the input is checked.
    if (!DicomCodecModule::IsDicomFile(path, false))
        return std::string();
    std::unique_ptr<DataAdapter> adapter = CreateDataAdapter(DataAdapterType::VantelFile, path);
    if (!adapter)
        return DicomCodecModule::DicomFileDataAdapter::DescribeUnreadableFile(path, "it cannot be opened");
    PatientDataSet dataSet;
    DataCollection<InstanceDataRow*> instances;
    // Fill takes its options by address, so each one needs a variable of its own.
    const int32_t flags = 0, frame = 0, option1 = 1, option2 = 0;
    const SOPClass::Enum sopClass = SOPClass::Unknown;
    if (!adapter->Fill(dataSet, instances, &flags, &frame, &option1, &option2, &sopClass)) {
        const std::string& why = adapter->GetError().GetMessage();
        // The adapter's own message goes first; the general wording stands in when it left none.
        return !why.empty() ? why
                            : DicomCodecModule::DicomFileDataAdapter::DescribeUnreadableFile(
                                  path, "its header does not read");
    }
    return "The DICOM file " + path + " holds no image";
}

// Gives the first reason why these pixels make no volume, or an empty string when none was found.
// The header values are judged before the file is opened, and later checks build on earlier ones:
// the frame size is worked out only once the bits allocated are known to be 8 or 16. A file that
// cannot be opened here also gives an empty string, so its fault shows when the frames are read.
std::string VeloSimpleVolumeDataSetHelper::WhyNoVolumeFrames(const std::string& path,
                                                             const ImagePixelDataType& pixels,
                                                             int64_t frames) {
    // A missing value is worded as "none", so that the message tells it apart from a stored 0.
    const auto text = [](const NumberDataType<int>& value) {
        return value.IsNull() ? std::string("none") : std::to_string(value.GetValue());
    };
    const std::string file = "The DICOM file " + path + " makes no volume: ";
    // A missing value counts as 0, which is neither 8 nor 16, so it is refused here too.
    const int allocated = pixels.m_BitsAllocated.IsNull() ? 0 : pixels.m_BitsAllocated.GetValue();
    if (allocated != 8 && allocated != 16)
        return file + "its Bits Allocated is " + text(pixels.m_BitsAllocated) +
               ", where a volume's samples take 8 or 16 bits";
    // 12 bits stored in 16 allocated pass; 16 stored in 8 allocated do not, nor does a missing
    // value, which counts as 0.
    const int stored = pixels.m_BitsStored.IsNull() ? 0 : pixels.m_BitsStored.GetValue();
    if (stored < 1 || stored > allocated)
        return file + "its Bits Stored (" + text(pixels.m_BitsStored) + ") do not fit its Bits Allocated (" +
               std::to_string(allocated) + ")";
    if (!pixels.m_PhotometricInterpretation.IsNull() &&
        pixels.m_PhotometricInterpretation.GetValue() == PhotometricInterpretation::Monochrome1)
        return ParallelFrameReader::DescribeLowestWhite(path);
    // Missing rows or columns count as 0 and give 0 bytes, which the next check refuses. 512 rows
    // of 512 columns at 16 bits give 524288 bytes.
    const int64_t frameBytes = ParallelFrameReader::GreyFrameBytes(
        pixels.m_Rows.IsNull() ? 0 : pixels.m_Rows.GetValue(),
        pixels.m_Columns.IsNull() ? 0 : pixels.m_Columns.GetValue(), allocated);
    if (frameBytes <= 0)
        return file + "its frames hold no sample (" + text(pixels.m_Rows) + " rows, " +
               text(pixels.m_Columns) + " columns)";
    if (frames < 1)
        return file + "it holds no frame";
    // What the file's pixel data hold, as far as it tells without decoding them: the bytes of native
    // frames, the number of compressed ones. A file that does not tell (its pixel data deflated or in
    // a TIFF) has its frames judged as they are read.
    std::unique_ptr<DataAdapter> adapter = CreateDataAdapter(DataAdapterType::VantelFile, path);
    auto* dicom = dynamic_cast<DicomCodecModule::DicomFileDataAdapter*>(adapter.get());
    if (dicom == nullptr || !dicom->OpenWithCharacterSet())
        return std::string();
    // The adapter is closed before the source is asked, so the source has to be obtained first.
    const std::unique_ptr<DicomCodecModule::StoredFrameSource> source = dicom->OpenStoredFrames();
    dicom->Close(nullptr);
    return source == nullptr ? std::string() : source->WhyFramesMissing(frames, frameBytes);
}

// True means refused, with the failure already reported, so the caller only has to return false.
// `frames` is what the one file must hold and `slices` what the volume will have: 1 and the file
// count for a series, the same number twice for a multi-frame file.
bool VeloSimpleVolumeDataSetHelper::RefuseFrames(const std::string& path, const ImagePixelDataType& pixels,
                                                 int64_t frames, int64_t slices) {
    const std::string why = WhyNoVolumeFrames(path, pixels, frames);
    if (!why.empty())
        return !FailRead(why);
    // The three values cannot be null here, since WhyNoVolumeFrames has refused such pixels. The
    // product is kept for the out-of-memory message: 300 slices of 524288 bytes make 157286400.
    m_VolumeBytes = ParallelFrameReader::GreyFrameBytes(pixels.m_Rows.GetValue(), pixels.m_Columns.GetValue(),
                                                        pixels.m_BitsAllocated.GetValue()) *
                    slices;
    return false;
}

// A null result makes each frame wait in its own memory until the sink copies it.
ParallelFrameReader::FrameTarget VeloSimpleVolumeDataSetHelper::FrameTarget(const ImagePixelDataType& pixels) {
    // The object is asked for its first slice at the size one grey frame of these pixels has: an
    // object that takes frames into place takes them all.
    const int64_t frameBytes = ParallelFrameReader::GreyFrameBytes(
        pixels.m_Rows.GetValue(), pixels.m_Columns.GetValue(), pixels.m_BitsAllocated.GetValue());
    // With more than one sample per pixel, the size of a grey frame is not that of the stored
    // frame, so no address is asked for.
    if (pixels.m_SamplesPerPixel.GetValue() > 1 || frameBytes <= 0 || m_Reporter.SliceBuffer(0, frameBytes) == nullptr)
        return nullptr;
    // Runs on the decoding threads and uses this helper, which therefore has to outlive the read.
    return [this](int32_t index, int64_t byteCount) { return m_Reporter.SliceBuffer(index, byteCount); };
}

// The result is false in every case, so that callers can return it directly. An empty text posts
// no status, but the load still fails and is aborted. The progress of -1.0 stands for none.
bool VeloSimpleVolumeDataSetHelper::FailRead(const std::string& failure) {
    m_Failure = failure;
    if (!failure.empty())
        VolumeMessageChannel::PostStatus(failure.c_str(), -1.0);
    OnLoadFailed(StatusUnreadable);
    OnLoadAborted();
    return false;
}

// Unlike FailRead, this keeps the status that the check has set instead of StatusUnreadable, and
// does not call OnLoadAborted. Its callers use it before CreateVolume, when there is no volume yet
// to give up.
bool VeloSimpleVolumeDataSetHelper::RefuseChecked() {
    // The check's words name the file where the volume breaks; the status tells the kind.
    m_Failure = GetStatusText();
    if (!m_Failure.empty())
        VolumeMessageChannel::PostStatus(m_Failure.c_str(), -1.0);
    OnLoadFailed(GetStatus());
    return false;
}

// Reads one frame from each file, in the order FilterFiles puts them in: a file's place in
// `sorted` is its slice index. The first file's header sets the size, samples and rescale that the
// others are compared with.
bool VeloSimpleVolumeDataSetHelper::ReadSeries(const FileList& files, int32_t flags) {
    // Cleared first, so that a second read with the same helper does not show the reason or size
    // of an earlier one.
    m_Failure.clear();
    m_VolumeBytes = 0;
    FileList sorted;
    if (!FilterFiles(files, sorted, flags))
        return RefuseChecked();
    // The records of the first slice; the dose-area product scaled to the slice count.
    if (sorted.empty() || !SimpleVolumeDataSetHelper::ReadSeriesHeader(sorted, false))
        return FailRead(GetStatusText());
    ImageDataRow* image = nullptr;
    GetImageRow(image, -1);
    // A reference into the loaded image row, not a copy: the row has to stay in place until the
    // read ends.
    const ImagePixelDataType& pixels = image->m_ImagePixel;
    // Each slice holds one frame of the volume; every other slice must match the first's pixels.
    if (RefuseFrames(sorted.front(), pixels, 1, static_cast<int64_t>(sorted.size())))
        return false;
    // Columns go before rows here, as width before height. A false answer is reported as a lack of
    // memory for the bytes RefuseFrames worked out.
    if (!CreateVolume(pixels.m_Columns.GetValue(), pixels.m_Rows.GetValue(), static_cast<int32_t>(sorted.size()),
                      pixels.m_BitsStored.GetValue(), pixels.m_PixelRepresentation))
        return FailRead(VeloCore::DCMReader::NotEnoughMemory(m_VolumeBytes));
    ParallelFrameReader::Reference reference;
    reference.file = sorted.front();
    reference.rows = pixels.m_Rows.GetValue();
    reference.columns = pixels.m_Columns.GetValue();
    reference.bitsAllocated = pixels.m_BitsAllocated.GetValue();
    reference.bitsStored = pixels.m_BitsStored.GetValue();
    reference.isSigned = IsSigned(pixels);
    reference.rescale = pixels.m_ModalityLUT.m_Rescale;
    // With these identities, a file replaced since its header was read is refused rather than
    // mixed into the volume.
    reference.files = GetHeaderFiles();
    if (pixels.m_Rows.IsNull() || pixels.m_Columns.IsNull() || pixels.m_BitsAllocated.IsNull())
        return FailRead();
    std::string failure;
    // The sink runs on this thread in slice order, and a false answer from SetFrame stops the
    // read. The frame target, when there is one, is called from the decoding threads.
    const bool read = ParallelFrameReader::ReadSeries(
        sorted, GetSOPClass(), reference,
        [this](int32_t index, const void* data, int64_t byteCount) {
            return SetFrame(static_cast<unsigned int>(index), data, static_cast<int32_t>(byteCount));
        },
        FrameTarget(pixels), &failure);
    if (!read)
        return FailRead(failure);
    OnLoadCompleted();
    return true;
}

// Reads the frames of one file. The header comes first because the voxel, spacing and frame order
// checks look at what it loaded, and each refusal comes before the volume is created.
bool VeloSimpleVolumeDataSetHelper::ReadMultiFrame(const std::string& path, int32_t flags) {
    m_Failure.clear();
    m_VolumeBytes = 0;
    if (!ReadHeader(path, 0))
        return FailRead(GetStatusText());
    ImageDataRow* image = nullptr;
    GetImageRow(image, -1);
    // The flags ask for optional checks: without IsotropicVoxels or RegularSpacing, a file with
    // such voxels or gaps is read all the same.
    if ((flags & IsotropicVoxels) != 0 && !HasCubicFrameVoxels())
        return FailRead(DescribeFrameVoxels(path));
    // A file whose frames jump is refused as the series of its slices is, before anything is created.
    if ((flags & RegularSpacing) != 0 && !CheckFrameSpacing(path))
        return RefuseChecked();
    const int32_t frames = static_cast<int32_t>(GetNumberOfFrames());
    const ImagePixelDataType& pixels = image->m_ImagePixel;
    if (RefuseFrames(path, pixels, frames, frames))
        return false;
    // The frames cannot be decoded without knowing their transfer syntax, so a header that lacks
    // it fails the read, here without a text.
    if (image->m_FileMetaInformation.TransferSyntaxUID.IsNull())
        return FailRead();
    if (!CreateVolume(pixels.m_Columns.GetValue(), pixels.m_Rows.GetValue(), frames, pixels.m_BitsStored.GetValue(),
                      pixels.m_PixelRepresentation))
        return FailRead(VeloCore::DCMReader::NotEnoughMemory(m_VolumeBytes));
    std::string failure;
    // When the path has no entry, the reader gets null and does not compare the file's identity.
    // Otherwise it gets a pointer into the map, which must stay unchanged during the read.
    const auto header = GetHeaderFiles().find(path);
    // The volume's slices stack along the normal as the frames' places do, whatever the file's order.
    const bool read = ParallelFrameReader::ReadMultiFrame(
        path, pixels, image->m_FileMetaInformation.TransferSyntaxUID.GetValue(), frames, GetFrameOrder(),
        header != GetHeaderFiles().end() ? &header->second : nullptr,
        [this](int32_t index, const void* data, int64_t byteCount) {
            return SetFrame(static_cast<unsigned int>(index), data, static_cast<int32_t>(byteCount));
        },
        FrameTarget(pixels), &failure);
    if (!read)
        return FailRead(failure);
    // Has to come before OnLoadCompleted, which builds the description with the dose-area product
    // in it.
    UpdateAreaDoseProduct(frames);
    OnLoadCompleted();
    return true;
}

// Completes the load with a description alone. When the header does not read, it just returns
// false: nothing is posted and m_Failure stays as it was.
bool VeloSimpleVolumeDataSetHelper::ReadMultiFrameHeader(const std::string& path, int32_t frameCount) {
    if (!ReadHeader(path, frameCount))
        return false;
    OnLoadCompleted();
    return true;
}

// Completes the load as soon as the headers are read. ReadSeries therefore calls the base version
// by name: going through this one would announce a finished load before any slice was there.
bool VeloSimpleVolumeDataSetHelper::ReadSeriesHeader(const FileList& files, const bool& filterFirst) {
    if (!SimpleVolumeDataSetHelper::ReadSeriesHeader(files, filterFirst))
        return false;
    OnLoadCompleted();
    return true;
}

// Builds a helper from the first file alone and sends its description, opening that file once for
// both the SOP class and the header. Null comes back for an empty list or a file that does not
// open or read; otherwise the caller owns the helper.
std::unique_ptr<VeloSimpleVolumeDataSetHelper>
VeloSimpleVolumeDataSetHelper::Describe(const FileList& files, VeloMedicalObject3DCallback* callback,
                                        VolumeReadCancel::ReadToken read) {
    if (files.empty())
        return nullptr;
    std::unique_ptr<DataAdapter> adapter = CreateDataAdapter(DataAdapterType::VantelFile, files.front());
    auto* file = dynamic_cast<DicomCodecModule::DicomFileDataAdapter*>(adapter.get());
    if (file == nullptr || !file->OpenWithCharacterSet())
        return nullptr;
    std::unique_ptr<VeloSimpleVolumeDataSetHelper> helper(
        new VeloSimpleVolumeDataSetHelper(VeloCore::Dicom::GetEffectiveSopClass(*file), callback, read));
    int32_t frames = 0;
    if (!helper->ReadFirstHeader(*file, frames))
        return nullptr;
    // The dose-area product is scaled to the slices of the whole volume: a first file of 200
    // frames counts as 200, while 300 files of a single frame count as 300.
    helper->UpdateAreaDoseProduct(frames >= 2 ? frames : static_cast<int32_t>(files.size()));
    helper->OnLoadCompleted();
    return helper;
}

bool VeloSimpleVolumeDataSetHelper::CreateVolume(int32_t columns, int32_t rows, int32_t frames, int32_t bitsStored,
                                                 const CodedNumberDataType<PixelRepresentation::Enum>& representation) {
    // A missing pixel representation counts as unsigned.
    const bool isSigned = !representation.IsNull() && representation.GetValue() == PixelRepresentation::TwosComplement;
    return m_Reporter.CreateVolume(columns, rows, frames, bitsStored, isSigned);
}

// The answer goes back to ParallelFrameReader as the sink's, so false ends the read.
bool VeloSimpleVolumeDataSetHelper::SetFrame(unsigned int frameIndex, const void* pixels, int32_t byteCount) {
    return m_Reporter.ReadFrame(static_cast<int32_t>(frameIndex), pixels, byteCount);
}

bool VeloSimpleVolumeDataSetHelper::OnFilterProgress(int32_t done, int32_t total) {
    return m_Reporter.FilterProgress(done, total);
}

// The description is a snapshot of the rows at this moment; whatever should appear in it has to be
// set before.
void VeloSimpleVolumeDataSetHelper::OnLoadCompleted() {
    m_Reporter.Complete(BuildDescription());
}

void VeloSimpleVolumeDataSetHelper::OnLoadAborted() {
    m_Reporter.Abort();
}

// Collects what the loaded rows offer. Each part is asked for on its own, and one that is missing
// leaves its fields at their defaults without stopping the rest.
VeloVolumeDescription VeloSimpleVolumeDataSetHelper::BuildDescription() const {
    VeloVolumeDescription d;
    // The row getters are called on a non-const object, but the rows they give are only read here.
    auto* self = const_cast<VeloSimpleVolumeDataSetHelper*>(this);
    PatientDataRow* patient = nullptr;
    if (self->GetPatientRow(patient) && patient != nullptr) {
        d.patientName = Text(patient->m_PatientName.ToDisplayString());
        d.patientId = Text(patient->m_PatientID.ToDisplayString());
    }
    StudyDataRow* study = nullptr;
    if (self->GetStudyRow(study) && study != nullptr) {
        d.referringPhysician = Text(study->m_ReferringPhysicianName.ToDisplayString());
        if (!study->m_StudyDateTime.IsNull())
            d.studyDateTime = Text(study->m_StudyDateTime.ToDisplayString());
        d.studyId = Text(study->m_StudyID.ToDisplayString());
        d.studyDescription = Text(study->m_StudyDescription.ToDisplayString());
    }
    SeriesDataRow* series = nullptr;
    if (self->GetSeriesRow(series) && series != nullptr) {
        d.seriesUid = Text(series->m_SeriesInstanceUID.ToString());
        // True for just these two row types; a series of another type is still described, with the
        // flag false.
        d.volumeSeries = series->GetRowType() == DataRowType::CtSeries ||
                         series->GetRowType() == DataRowType::XRay3DCraniofacialSeries;
    }
    NumberDataType<double> dose;
    if (GetAreaDoseProduct(dose) && !dose.IsNull())
        d.doseAreaProduct = dose.GetValue();
    EquipmentDataRow* equipment = nullptr;
    if (self->GetEquipmentRow(equipment) && equipment != nullptr) {
        d.manufacturer = Text(equipment->m_Manufacturer.ToDisplayString());
        d.modelName = Text(equipment->m_ManufacturerModelName.ToDisplayString());
    }
    AnatomicRegionDataType region;
    CodedStringDataType<Laterality::Enum> laterality;
    if (GetAnatomy(region, laterality) && !region.IsNull())
        d.anatomicRegion = Text(AnatomicRegion::ToDisplay(region.GetEnum(), region.ToString()));
    DateTimeDataType acquisition;
    if (GetAcquisitionDateTime(acquisition) && !acquisition.IsNull())
        d.acquisitionDateTime = acquisition.ToDisplayString();
    NumberDataType<double> kvp, current;
    NumberDataType<int> time;
    // The three values are taken together or not at all.
    if (GetAcquisitionParameters(kvp, time, current)) {
        d.kvp = kvp.GetValue();
        d.exposureTime = time.GetValue();
        d.tubeCurrent = current.GetValue();
    }
    OrientationList orientation;
    if (GetImageOrientation(orientation) && !orientation.IsNull()) {
        // Set only when the cosines were found, so that a reader can tell them from the defaults.
        d.orientationValid = true;
        for (unsigned int i = 0; i < 6; ++i)
            d.orientation[i] = orientation.GetValue(static_cast<DirectionCosines::Enum>(i)).GetValue();
    }
    PositionList position;
    if (GetImagePosition(position) && !position.IsNull())
        for (unsigned int i = 0; i < 3; ++i)
            d.position[i] = position.GetValue(static_cast<PositionCoordinates::Enum>(i)).GetValue();
    SpacingList spacing;
    if (GetVoxelSpacing(spacing) && !spacing.IsNull()) {
        // The helper gives column spacing, row spacing, thickness.
        d.columnSpacing = spacing.GetValue(0).GetValue();
        d.rowSpacing = spacing.GetValue(1).GetValue();
        d.sliceThickness = spacing.GetValue(2).GetValue();
        // The values are stored even when they are unusable, so the flag has to be looked at
        // first: 0.2, 0.2 and 0 leave it false.
        d.spacingValid = d.columnSpacing > 0 && d.rowSpacing > 0 && d.sliceThickness > 0;
    }
    MappingMatrixDataType matrix;
    if (GetImageToEquipmentMappingMatrix(matrix) && !matrix.IsNull()) {
        d.matrixValid = true;
        // The 16 elements keep the order in which the matrix type numbers them; nothing is
        // transposed.
        for (unsigned int i = 0; i < 16; ++i)
            d.matrix[i] = matrix.GetValue(i).GetValue();
    }
    GetWindow(d.windowCenter, d.windowWidth);
    GetRescale(d.rescaleSlope, d.rescaleIntercept);
    return d;
}
