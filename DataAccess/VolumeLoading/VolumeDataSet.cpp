/*
 * Fills the records of a derived volume or picture set and writes them as DICOM files, laid out by
 * the kind of the image record: CT gives a file per slice, secondary capture a file per picture
 * with its icon, X-ray 3D one file with all frames. The pixels come first, through SetVolume or
 * SetImages, because they fix m_FrameCount, against which the per-frame setters check their lists.
 * X-ray 3D geometry and sides go straight into the record; for CT and captures the geometry waits
 * in members until WriteFrameFile builds a frame's own record. Save comes last and reads images,
 * icons and these lists again.
 */
#include "VolumeLoading/VolumeDataSet.h"

#include "VolumeLoading/VolumeMessageChannel.h"

#include "BufferTools/BufferToolsSingleton.h"
#include "DataSet/CtImageDataRow.h"
#include "DataSet/DataAdapter.h"
#include "DataSet/DataAdapterFactory.h"
#include "DataSet/DataRowType.h"
#include "DataSet/ScEquipmentDataRow.h"
#include "DataSet/ScImageDataRow.h"
#include "DataSet/SeriesDataRow.h"
#include "DataSet/StudyDataRow.h"
#include "DataSet/XRay3DCraniofacialImageDataRow.h"
#include "DataTypes/UIDGenerator.h"
#include "FileUtils/FileUtilsUTF8.h"
#include "Image/NxBuffer2DTools.h"
#include "Image/NxImage.h"
#include "Image/NxPixelLayout.h"
#include "Volume/NxBuffer3D.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

using namespace Orvane::DataModule;
using namespace Orvane::DataModule::DataAdapterModule;

namespace VeloCore::Dicom {

namespace {

using ImageKind = DerivedVolumeRules::ImageKind;

// A null row counts as Other, so a caller may ask for the kind before checking the row. Other is
// the kind that the setters of sides, positions and orientations refuse and for which Save writes
// no file.
ImageKind KindOf(const ImageDataRow* row) {
    if (row == nullptr)
        return ImageKind::Other;
    switch (row->GetRowType()) {
    case DataRowType::CtImage:
        return ImageKind::Ct;
    case DataRowType::ScImage:
        return ImageKind::SecondaryCapture;
    case DataRowType::XRay3DCraniofacialImage:
        return ImageKind::XRay3D;
    default:
        return ImageKind::Other;
    }
}

void PutPosition(ImagePositionDataType& target, const std::array<double, 3>& value) {
    target.Clear();
    for (unsigned i = 0; i < 3; ++i)
        target[static_cast<PositionCoordinates::Enum>(i)].SetValue(value[i]);
}

void PutOrientation(ImageOrientationDataType& target, const std::array<double, 6>& value) {
    target.Clear();
    for (unsigned i = 0; i < 6; ++i)
        target[static_cast<DirectionCosines::Enum>(i)].SetValue(value[i]);
}

// The Patient Orientation that follows from an orientation; left null when the directions give none.
void PutPatientOrientation(PatientOrientationDataType& target, const std::array<double, 6>& value) {
    std::string rowLetter, columnLetter;
    // Elements 0 to 2 are the row direction and 3 to 5 the column direction. The two letters are
    // passed as one text with a backslash between them: a row letter L and a column letter P give
    // L\P.
    if (DerivedVolumeRules::PatientOrientationFromCosines(&value[0], &value[3], rowLetter, columnLetter))
        target.FromString(rowLetter + "\\" + columnLetter, "\\");
}

// Writes the record with the syntax the suite stores derived images in.
bool WriteInstanceFile(const std::string& path, ImageDataRow* row) {
    std::unique_ptr<DataAdapter> adapter = CreateDataAdapter(DataAdapterType::VantelFile, path);
    if (!adapter)
        return false;
    // Captures are stored uncompressed, the other kinds with lossless JPEG, so the samples keep
    // their exact values either way.
    const TransferSyntax::Enum syntax = KindOf(row) == ImageKind::SecondaryCapture
                                            ? TransferSyntax::ExplicitVRLittleEndian
                                            : TransferSyntax::JPEGLosslessNonHierarchicalFirstOrderPrediction_Process14;
    return adapter->WriteImage(row, &syntax, 0);
}

// The caller's message object is filled anew for each status. Progress is a fraction of 1; Save
// ends with an empty text and -1.
void Dispatch(VeloMessage& message, const char* text, double progress) {
    message.Set(VeloMessage::StatusCategory, text, progress);
    VolumeMessageChannel::DispatchMessage(message);
}

} // namespace

VolumeDataSet::VolumeDataSet(const SOPClass::Enum& sopClass) : SimpleVolumeDataSetHelper(true, sopClass) {
    // The base made the records with its own hooks: this data set's image defaults take their place.
    ImageDataRow* image = nullptr;
    // A virtual call made inside a base constructor stops at the base's own version, so the
    // override has to be run here, once this class exists. If it fails, the equipment record keeps
    // what the base gave it.
    if (!GetImageRow(image, -1) || image == nullptr || !InitImageRow(image))
        return;
    EquipmentDataRow* equipment = nullptr;
    // The row type is tested before the cast, because the conversion type is reached through the
    // capture's equipment record; other equipment is left alone.
    if (GetEquipmentRow(equipment) && equipment != nullptr && equipment->GetRowType() == DataRowType::ScEquipment)
        static_cast<ScEquipmentDataRow*>(equipment)->m_ConversionType.FromString("WSD");
}

VolumeDataSet::~VolumeDataSet() = default;

// Gives the record a new instance UID and number 1, then the defaults of its kind. The 16-bit
// unsigned format a capture gets here holds until SetPixelFormat writes that of the real pixels. A
// null row or one that is no image is refused untouched.
bool VolumeDataSet::InitImageRow(ImageDataRow* row) {
    if (row == nullptr || !row->IsOfCategory(DataRowCategory::Image))
        return false;
    // The base's hook ran at construction: the creation time is the one it stamped.
    const DateTimeDataType created = row->m_InstanceCreationDateTime;
    row->m_SOPInstanceUID.SetValue(UIDGenerator::NewUID(UIDGenerator::SOPInstance));
    row->m_InstanceNumber.SetValue(1);
    row->m_SpecificCharacterSet[0].SetValue(CharSet::ISO_IR_100);
    switch (KindOf(row)) {
    case ImageKind::Ct:
        row->m_ContentDateTime = created;
        break;
    case ImageKind::SecondaryCapture: {
        auto& sc = static_cast<ScImageDataRow&>(*row);
        sc.m_ImageType.FromString("ORIGINAL\\SECONDARY\\VOLUME\\NONE", "\\");
        ImagePixelDataType& pixels = sc.m_ImagePixel;
        pixels.m_SamplesPerPixel.SetValue(1);
        pixels.m_PhotometricInterpretation.FromString("MONOCHROME2");
        pixels.m_BitsAllocated.SetValue(16);
        pixels.m_BitsStored.SetValue(16);
        pixels.m_HighBit.SetValue(15);
        pixels.m_PixelRepresentation.SetValue(PixelRepresentation::UnsignedInteger);
        pixels.m_PlanarConfiguration.SetValue(PlanarConfiguration::ColorByPlane);
        sc.m_PresentationLUTShape.FromString("IDENTITY");
        sc.m_QualityControlImage.SetValue(false);
        sc.m_BurnedInAnnotation.SetValue(false);
        sc.m_LossyImageCompression.SetValue(false);
        sc.m_DateTimeOfSecondaryCapture = created;
        // A capture of the workstation: it has no content or acquisition time of its own.
        sc.m_ContentDateTime.SetNull();
        sc.m_AcquisitionDateTime.SetNull();
        break;
    }
    case ImageKind::XRay3D: {
        auto& volume = static_cast<XRay3DCraniofacialImageDataRow&>(*row);
        volume.m_ContentDateTime = created;
        volume.m_XRay3DAcquisitionSequence[0].m_StartAcquisitionDateTime = created;
        volume.m_QualityControlImage.SetValue(false);
        volume.m_BurnedInAnnotation.SetValue(false);
        volume.m_LossyImageCompression.SetValue(false);
        break;
    }
    case ImageKind::Other:
        break;
    }
    return true;
}

// Looked up afresh at each call from the image record. The base's lookup is not const, hence the
// cast; when it yields no row the kind is Other.
ImageKind VolumeDataSet::GetKind() const {
    ImageDataRow* image = nullptr;
    const_cast<VolumeDataSet*>(this)->GetImageRow(image, -1);
    return KindOf(image);
}

// For captures, the files after the first append a number to this UID (see WriteFrameFile). Empty
// when there is no image record.
std::string VolumeDataSet::GetSopInstanceUid() const {
    ImageDataRow* image = nullptr;
    if (!const_cast<VolumeDataSet*>(this)->GetImageRow(image, -1) || image == nullptr)
        return std::string();
    return image->m_SOPInstanceUID.GetValue();
}

// States the format twice: in the pixel record as DICOM attributes, and in the frame container,
// which also needs the row pitch of the planes in memory. The two have to agree. 12 bits in 16
// bits of storage give a high bit of 11. Bad sizes are refused before anything changes, so
// m_FrameCount then keeps its earlier value.
bool VolumeDataSet::SetPixelFormat(int width, int height, unsigned channels, unsigned storageBits, unsigned bits,
                                   bool isSigned, int pitch, unsigned frames) {
    ImageDataRow* image = nullptr;
    if (!GetImageRow(image, -1) || image == nullptr || width <= 0 || height <= 0 || channels == 0 || frames == 0)
        return false;
    ImagePixelDataType& pixels = image->m_ImagePixel;
    image->m_NumberOfFrames.SetValue(static_cast<int>(frames));
    pixels.m_SamplesPerPixel.SetValue(static_cast<int>(channels));
    pixels.m_BitsAllocated.SetValue(static_cast<int>(storageBits));
    pixels.m_BitsStored.SetValue(static_cast<int>(bits));
    pixels.m_HighBit.SetValue(static_cast<int>(bits) - 1);
    pixels.m_Rows.SetValue(height);
    pixels.m_Columns.SetValue(width);
    pixels.m_PixelRepresentation.SetValue(isSigned ? PixelRepresentation::TwosComplement
                                                   : PixelRepresentation::UnsignedInteger);
    // Planes have an order only when there are several.
    if (channels == 1)
        pixels.m_PlanarConfiguration.SetNull();
    else
        pixels.m_PlanarConfiguration.SetValue(PlanarConfiguration::ColorByPlane);
    // One channel is grey and three are RGB; for another count no interpretation is claimed.
    if (channels == 3)
        pixels.m_PhotometricInterpretation.FromString("RGB");
    else if (channels == 1)
        pixels.m_PhotometricInterpretation.FromString("MONOCHROME2");
    else
        pixels.m_PhotometricInterpretation.SetNull();
    // Earlier pixel data and frames go before the container takes the new layout. Frames therefore
    // have to be added after this method, since a later call would drop them.
    pixels.m_PixelData.Release();
    FrameContainerDataType& container = pixels.m_Frames;
    container.Clear();
    container.m_Rows.SetValue(static_cast<unsigned>(height));
    container.m_Columns.SetValue(static_cast<unsigned>(width));
    container.m_RowPitch.SetValue(pitch);
    container.m_BitsAllocated.SetValue(storageBits);
    container.m_BitsStored.SetValue(bits);
    container.m_SamplesPerPixel.SetValue(channels);
    container.m_Interlacing.SetValue(Interlacing::Planar);
    container.m_Signed.SetValue(isSigned);
    m_FrameCount = frames;
    return true;
}

// Captures take the way through SetImages, one picture per slice. The other kinds need a single
// channel of 16-bit storage, and their slices are handed on as packed planes. An empty volume is
// refused.
bool VolumeDataSet::SetVolume(const NxBuffer3D& volume) {
    int width = 0, height = 0, depth = 0;
    volume.GetDimensions(width, height, depth);
    if (depth <= 0 || width <= 0 || height <= 0 || volume.channels != 1)
        return false;
    if (GetKind() == ImageKind::SecondaryCapture) {
        // A capture per slice: the slices become images.
        std::vector<NxBuffer2D> slices(static_cast<std::size_t>(depth));
        ImageList list;
        for (int z = 0; z < depth; ++z) {
            if (!volume.GetSlice(slices[static_cast<std::size_t>(z)], z))
                return false;
        }
        // The slices move into the member before their addresses are listed: m_Images keeps these
        // pointers and Save reads through them, so addresses in the local vector would not last.
        // Fetching into the local first also leaves the earlier views in place when a slice cannot
        // be had.
        m_SliceViews = std::move(slices);
        for (const NxBuffer2D& slice : m_SliceViews)
            list.push_back(&slice);
        return SetImages(list);
    }
    if (volume.GetStorageBits() != 16)
        return false;
    std::vector<void*> buffers;
    // Releases the copies of an earlier volume. The addresses gathered below point into the given
    // volume where its rows lie packed, and into this list where they do not.
    m_PackedSlices.clear();
    for (int z = 0; z < depth; ++z) {
        const unsigned char* slice = volume.GetSlicePointer(z);
        if (slice == nullptr)
            return false;
        buffers.push_back(PackedRows(slice, volume.rowPitch, width, height));
    }
    // The order matters: SetPixelFormat clears the frame container, so the frames are shared last.
    // The pitch is that of the packed planes, not the volume's own: a width of 500 gives 1000.
    return SetPixelFormat(width, height, 1, 16, volume.bits, !volume.isUnsigned, width * 2,
                          static_cast<unsigned>(depth)) &&
           SetVolumeData(buffers, height, width, static_cast<int>(volume.bits), !volume.isUnsigned) &&
           ShareVolumeFrames(buffers, width, height);
}

// Gives a plane of 16-bit samples whose rows follow each other without a gap, as SetVolumeData is
// passed no pitch. For width 500 and pitch 1024 a row has 1000 bytes, so the rows are copied
// without their 24 bytes of padding. An already packed plane is returned as it is, and its owner
// then has to keep it alive for the frames.
void* VolumeDataSet::PackedRows(const uint8_t* plane, int64_t pitch, int width, int height) {
    const int64_t rowBytes = int64_t(width) * 2;
    // The frames only read their planes.
    if (pitch == rowBytes)
        return const_cast<uint8_t*>(plane);
    std::vector<uint8_t> packed(static_cast<std::size_t>(rowBytes * height));
    for (int y = 0; y < height; ++y)
        std::memcpy(packed.data() + y * rowBytes, plane + int64_t(y) * pitch, static_cast<std::size_t>(rowBytes));
    // Growing the list may move the inner vectors, but a moved vector keeps its heap block.
    // Addresses returned for earlier slices thus stay valid until the list is cleared.
    m_PackedSlices.push_back(std::move(packed));
    return m_PackedSlices.back().data();
}

// Adds one frame whose planes are given as address and byte count, in channel order. A refused
// plane leaves the frame with the planes before it, so false means that the whole set of frames is
// unusable.
bool VolumeDataSet::ShareFrame(uint32_t index, const std::vector<std::pair<void*, int32_t>>& planes) {
    ImageDataRow* image = nullptr;
    if (!GetImageRow(image, -1) || image == nullptr)
        return false;
    FrameContainerDataType::Frame* frame = image->m_ImagePixel.m_Frames.AddFrame(index);
    if (frame == nullptr)
        return false;
    for (uint32_t k = 0; k < planes.size(); ++k)
        if (!frame->SetPlane(planes[k].first, planes[k].second, k, false))
            return false;
    return true;
}

// Captures keep their own row pitch instead of being packed, so a plane's size is height times
// pitch, padding included: 300 rows at a pitch of 1024 make 307200 bytes.
bool VolumeDataSet::ShareImagesAsFrames() {
    for (uint32_t i = 0; i < m_Images.size(); ++i) {
        const NxBuffer2D& source = *m_Images[i];
        std::vector<std::pair<void*, int32_t>> planes;
        for (unsigned k = 0; k < source.channels; ++k)
            planes.emplace_back(source.GetPlane(static_cast<int>(k)), static_cast<int32_t>(source.height * source.GetPitch()));
        if (!ShareFrame(i, planes))
            return false;
    }
    return true;
}

bool VolumeDataSet::ShareVolumeFrames(const std::vector<void*>& buffers, int width, int height) {
    // The planes lie packed: two bytes a sample.
    const int32_t size = static_cast<int32_t>(int64_t(width) * height * 2);
    for (uint32_t i = 0; i < buffers.size(); ++i)
        if (!ShareFrame(i, {{buffers[i], size}}))
            return false;
    return true;
}

// The first image gives the format of all frames: size, channels, bits, sign and pitch. An empty
// list or a null entry is refused before the record is touched.
bool VolumeDataSet::SetImages(const ImageList& images) {
    if (images.empty() || images.front() == nullptr)
        return false;
    for (const NxBuffer2D* image : images)
        if (image == nullptr)
            return false;
    const NxBuffer2D& first = *images.front();
    if (!SetPixelFormat(first.width, first.height, first.channels, first.GetStorageBits(), first.bits,
                        !first.isUnsigned, first.GetPitch(), static_cast<unsigned>(images.size())))
        return false;
    // Only the pointers are kept. For captures WriteFrameFile reads the pictures through them
    // again, so the images have to live until Save is done. The assignment also has to precede the
    // sharing and the icons, which both work on m_Images.
    m_Images = images;
    if (GetKind() == ImageKind::SecondaryCapture)
        return ShareImagesAsFrames() && MakeIcons();
    // A CT or X-ray 3D volume keeps one grey plane per frame.
    if (first.channels != 1 || first.GetStorageBits() != 16)
        return false;
    std::vector<void*> buffers;
    m_PackedSlices.clear();
    // Rows and Columns are stated once for the whole volume, so an image of another size than the
    // first cannot become a frame.
    for (const NxBuffer2D* image : images) {
        if (image->width != first.width || image->height != first.height)
            return false;
        buffers.push_back(PackedRows(image->GetPlane(0), image->GetPitch(), first.width, first.height));
    }
    return SetVolumeData(buffers, first.height, first.width, static_cast<int>(first.bits), !first.isUnsigned) &&
           ShareVolumeFrames(buffers, first.width, first.height);
}

// Makes one icon for each image, at the same index, so that WriteFrameFile finds both by frame
// number. The picture is scaled first and then converted to RGB, from which the single grey sample
// is taken whatever the source format.
bool VolumeDataSet::MakeIcons() {
    m_Icons.clear();
    BufferTools* tools = BufferToolsSingleton::GetInstance(3);
    for (const NxBuffer2D* image : m_Images) {
        Icon icon;
        DerivedVolumeRules::IconSize(image->width, image->height, icon.width, icon.height);
        NxImage scaled;
        if (icon.width <= 0 || icon.height <= 0 ||
            !scaled.Create(NxBuffer2DInfo(icon.width, icon.height, image->channels, image->bits, image->isUnsigned)) ||
            !ResizeBuffer(tools, image, &scaled, 1))
            return false;
        std::vector<uint8_t> rgb(static_cast<std::size_t>(icon.width) * icon.height * 3);
        if (!NxBufferToRGB24(&scaled, rgb.data(), icon.width * 3))
            return false;
        // DICOM keeps an icon to one sample, monochrome or palette colour: a colour picture's icon is
        // its luminance, a grey one's its grey levels.
        icon.grey.resize(rgb.size() / 3);
        // The weights add up to 1000 and the 500 rounds to nearest. Pure red of 255 gives (76245 +
        // 500) / 1000 = 76; a grey pixel with three equal values v gives v again, so grey pictures
        // keep their levels.
        for (std::size_t i = 0; i < icon.grey.size(); ++i)
            icon.grey[i] = static_cast<uint8_t>((299u * rgb[3 * i] + 587u * rgb[3 * i + 1] + 114u * rgb[3 * i + 2] + 500u) / 1000u);
        m_Icons.push_back(std::move(icon));
    }
    ImageDataRow* image = nullptr;
    GetImageRow(image, -1);
    ImagePixelDataType& pixels = image->m_IconImage;
    pixels.m_SamplesPerPixel.SetValue(1);
    pixels.m_PhotometricInterpretation.FromString("MONOCHROME2");
    pixels.m_BitsAllocated.SetValue(8);
    pixels.m_BitsStored.SetValue(8);
    pixels.m_HighBit.SetValue(7);
    pixels.m_PixelRepresentation.SetValue(PixelRepresentation::UnsignedInteger);
    pixels.m_PlanarConfiguration.SetNull();
    // The shared icon attributes come from the first icon. There is one, because SetImages refuses
    // an empty list before it gets here.
    pixels.m_Rows.SetValue(m_Icons.front().height);
    pixels.m_Columns.SetValue(m_Icons.front().width);
    FrameContainerDataType& container = pixels.m_Frames;
    container.Clear();
    container.m_Rows.SetValue(static_cast<unsigned>(m_Icons.front().height));
    container.m_Columns.SetValue(static_cast<unsigned>(m_Icons.front().width));
    container.m_RowPitch.SetValue(m_Icons.front().width);
    container.m_BitsAllocated.SetValue(8);
    container.m_BitsStored.SetValue(8);
    container.m_SamplesPerPixel.SetValue(1);
    container.m_Interlacing.SetValue(Interlacing::Planar);
    container.m_Signed.SetValue(false);
    return true;
}

// One number per frame, so the pixels have to be set before. The list is stored for captures
// alone; for the other kinds true means that its length fits, not that the numbers are used.
bool VolumeDataSet::SetInstanceNumbers(const std::vector<int>& numbers) {
    if (numbers.size() != m_FrameCount)
        return false;
    if (GetKind() == ImageKind::SecondaryCapture)
        m_InstanceNumbers = numbers;
    return true;
}

// Takes one side per frame and puts it where the kind can state it: CT on the series, captures in
// a list applied when their files are written, X-ray 3D in the image record. The frame count has
// to be known already.
bool VolumeDataSet::SetLateralities(const std::vector<std::string>& lateralities) {
    if (lateralities.size() != m_FrameCount || lateralities.empty())
        return false;
    ImageDataRow* image = nullptr;
    GetImageRow(image, -1);
    switch (GetKind()) {
    case ImageKind::Ct: {
        // The series has room for one side, so the last frame's stands for all slices: R, R, L
        // gives L.
        SeriesDataRow* series = nullptr;
        if (GetSeriesRow(series) && series != nullptr)
            series->m_Laterality.FromString(lateralities.back());
        return true;
    }
    case ImageKind::SecondaryCapture:
        m_Lateralities = lateralities;
        return true;
    case ImageKind::XRay3D: {
        // The image states its last frame's side; frames on two sides (the slices of both joints) state
        // each its own as well.
        auto& volume = static_cast<XRay3DCraniofacialImageDataRow&>(*image);
        // With L, L, L the shared groups state L and the frames need nothing of their own. With R,
        // R, L, L the shared value is L, and each frame states its side besides, or the first two
        // would read as L.
        const bool oneSide =
            std::all_of(lateralities.begin(), lateralities.end(),
                        [&](const std::string& side) { return side == lateralities.front(); });
        volume.m_SharedFunctionalGroupsSequence.Item().m_FrameAnatomy.Item().m_FrameLaterality.FromString(
            lateralities.back());
        for (unsigned int i = 0; i < m_FrameCount; ++i) {
            auto& frames = volume.m_PerFrameFunctionalGroupsSequence;
            // Clears sides that an earlier call with two sides left on the frames. Frames without
            // an entry are passed over.
            if (oneSide && frames.Contains(i))
                frames[i].m_FrameAnatomy.Item().SetNull();
            else if (!oneSide)
                frames[i].m_FrameAnatomy.Item().m_FrameLaterality.FromString(lateralities[i]);
        }
        return true;
    }
    case ImageKind::Other:
        return false;
    }
    return false;
}

// One position per frame. X-ray 3D positions go into the frame records at once; those of CT and
// captures wait in m_Positions, since the records they belong to come into being when the files
// are written.
bool VolumeDataSet::SetPositions(const std::vector<std::array<double, 3>>& positions) {
    if (positions.size() != m_FrameCount)
        return false;
    const ImageKind kind = GetKind();
    if (kind == ImageKind::XRay3D) {
        for (unsigned i = 0; i < positions.size(); ++i) {
            PositionList position;
            PutPosition(position, positions[i]);
            SetFramePosition(position, i);
        }
        return true;
    }
    if (kind == ImageKind::Other)
        return false;
    m_Positions = positions;
    return true;
}

// Follows the path of SetPositions: X-ray 3D frames get their plane orientation now, CT and
// captures when ApplyFrameGeometry runs. Each entry is the row direction followed by the column
// direction.
bool VolumeDataSet::SetOrientations(const std::vector<std::array<double, 6>>& orientations) {
    if (orientations.size() != m_FrameCount)
        return false;
    const ImageKind kind = GetKind();
    if (kind == ImageKind::XRay3D) {
        ImageDataRow* image = nullptr;
        GetImageRow(image, -1);
        auto& volume = static_cast<XRay3DCraniofacialImageDataRow&>(*image);
        for (unsigned i = 0; i < orientations.size(); ++i)
            PutOrientation(volume.m_PerFrameFunctionalGroupsSequence[i].m_PlaneOrientation.Item().m_ImageOrientation,
                           orientations[i]);
        // The picture says which way it faces in the standard words as well: its first frame's row and
        // column letters, by which the gallery and the review tell the sides of a stored cross section.
        if (!orientations.empty())
            PutPatientOrientation(image->m_PatientOrientation, orientations.front());
        return true;
    }
    if (kind == ImageKind::Other)
        return false;
    m_Orientations = orientations;
    return true;
}

void VolumeDataSet::SetImageType(const DerivedVolumeRequest& request) {
    ImageDataRow* image = nullptr;
    if (!GetImageRow(image, -1) || image == nullptr)
        return;
    std::string text;
    // The values depend on the request and on the kind of the record. They are joined with the
    // backslash that DICOM puts between the values of one attribute: ORIGINAL and SECONDARY become
    // ORIGINAL\SECONDARY.
    const std::vector<std::string> values = DerivedVolumeRules::ImageTypeValues(request, KindOf(image));
    for (std::size_t i = 0; i < values.size(); ++i)
        text += (i == 0 ? "" : "\\") + values[i];
    // A capture already has four default values from InitImageRow; clearing first keeps them from
    // remaining behind a shorter list.
    image->m_ImageType.Clear();
    image->m_ImageType.FromString(text, "\\");
}

// CT and other kinds carry no such link here and answer true with nothing written, so true does
// not prove that a relation was stored. False means that the series or study record is missing.
bool VolumeDataSet::SetRelatedSeries(const std::string& seriesUid) {
    const ImageKind kind = GetKind();
    if (kind != ImageKind::SecondaryCapture && kind != ImageKind::XRay3D)
        return true;
    SeriesDataRow* series = nullptr;
    StudyDataRow* study = nullptr;
    if (!GetSeriesRow(series) || !GetStudyRow(study) || series == nullptr || study == nullptr)
        return false;
    RelatedSeriesDataType& related = series->m_RelatedSeriesSequence[0];
    // The related series is taken to lie in this data set's own study, so the study record has to
    // hold its UID before this call.
    related.m_StudyInstanceUID = study->m_StudyInstanceUID;
    related.m_SeriesInstanceUID.SetValue(seriesUid);
    related.m_Purposes[0].SetValue(PurposeOfReference::SameAnatomy);
    return true;
}

// Records one localizer reference per UID, in the given order. As with SetRelatedSeries, kinds
// that take no references answer true and stay unchanged.
bool VolumeDataSet::SetReferencedImages(const std::vector<std::string>& uids) {
    const ImageKind kind = GetKind();
    if (kind != ImageKind::SecondaryCapture && kind != ImageKind::XRay3D)
        return true;
    ImageDataRow* image = nullptr;
    if (!GetImageRow(image, -1) || image == nullptr)
        return false;
    for (unsigned i = 0; i < uids.size(); ++i) {
        ImageReferenceDataType& reference = image->m_ReferencedImageSequence[i];
        reference.m_SOPClass.SetValue(GetSOPClass());
        reference.m_SOPInstanceUID.SetValue(uids[i]);
        reference.m_Purpose.SetValue(PurposeOfReference::Localizer);
    }
    return true;
}

// Puts the waiting position and orientation of one frame into the record about to be written. The
// two record types hold these fields in classes of their own, hence the casts after the type test.
// An X-ray 3D record is left alone, as its setters have filled it already.
void VolumeDataSet::ApplyFrameGeometry(ImageDataRow& row, unsigned int frame) const {
    ImageOrientationDataType* orientation = nullptr;
    ImagePositionDataType* position = nullptr;
    if (row.GetRowType() == DataRowType::CtImage) {
        orientation = &static_cast<CtImageDataRow&>(row).m_ImageOrientationPatient;
        position = &static_cast<CtImageDataRow&>(row).m_ImagePositionPatient;
    } else if (row.GetRowType() == DataRowType::ScImage) {
        orientation = &static_cast<ScImageDataRow&>(row).m_ImageOrientationPatient;
        position = &static_cast<ScImageDataRow&>(row).m_ImagePositionPatient;
    } else {
        return;
    }
    // Both lists are optional and checked apart: a frame without an entry keeps what its record
    // already states. The patient orientation letters are derived from the same directions, so
    // that the two agree.
    if (frame < m_Orientations.size()) {
        PutOrientation(*orientation, m_Orientations[frame]);
        PutPatientOrientation(row.m_PatientOrientation, m_Orientations[frame]);
    }
    if (frame < m_Positions.size())
        PutPosition(*position, m_Positions[frame]);
}

// Builds the record of a single frame and writes it under the given name. A CT slice's record
// comes from CreateFrameRow; a capture's is a clone of the image record that gets its own picture,
// icon and number.
bool VolumeDataSet::WriteFrameFile(unsigned int frame, const std::string& name) {
    ImageDataRow* row = nullptr;
    if (GetKind() == ImageKind::Ct) {
        // The slice's record with its UID, number, position and frame.
        if (!CreateFrameRow(row, frame) || row == nullptr)
            return false;
    } else {
        PatientDataSet* dataSet = nullptr;
        ImageDataRow* image = nullptr;
        SeriesDataRow* series = nullptr;
        // Pictures and icons are looked up by the same frame number, so a frame missing from
        // either list is refused before a clone is made.
        if (!GetPatientDataSet(dataSet) || !GetImageRow(image, -1) || !GetSeriesRow(series) ||
            frame >= m_Images.size() || frame >= m_Icons.size())
            return false;
        InstanceDataRow* clone = dataSet->CloneInstanceRow(image);
        if (clone == nullptr || clone->GetRowType() != DataRowType::ScImage || !dataSet->AddInstance(series, clone, true))
            return false;
        auto& sc = static_cast<ScImageDataRow&>(*clone);
        // The clone took every frame of the capture; its file holds its own one.
        for (const uint32_t number : sc.m_ImagePixel.m_Frames.GetFrameNumbers())
            sc.m_ImagePixel.m_Frames.RemoveFrame(number);
        if (frame > 0)
            sc.m_SOPInstanceUID.SetValue(image->m_SOPInstanceUID.GetValue() + "." + std::to_string(frame + 1));
        // One image per file.
        sc.m_NumberOfFrames.SetNull();
        // Sides and numbers may not have been given; the clone then keeps those of the image
        // record.
        if (frame < m_Lateralities.size())
            sc.m_ImageLaterality.FromString(m_Lateralities[frame]);
        if (frame < m_InstanceNumbers.size())
            sc.m_InstanceNumber.SetValue(m_InstanceNumbers[frame]);
        const NxBuffer2D& source = *m_Images[frame];
        // The frame index is 0 whatever the picture's place in the set, because the file holds
        // this one alone.
        FrameContainerDataType::Frame* pixels = sc.m_ImagePixel.m_Frames.AddFrame(0);
        if (pixels == nullptr)
            return false;
        for (unsigned k = 0; k < source.channels; ++k)
            if (!pixels->SetPlane(source.GetPlane(static_cast<int>(k)), source.height * source.GetPitch(), k, false))
                return false;
        // The grey levels stay in m_Icons rather than in a local, so the plane is still there when
        // the file is written below.
        Icon& icon = m_Icons[frame];
        FrameContainerDataType::Frame* iconFrame = sc.m_IconImage.m_Frames.AddFrame(0);
        if (iconFrame == nullptr ||
            !iconFrame->SetPlane(icon.grey.data(), static_cast<int32_t>(icon.grey.size()), 0, false))
            return false;
        row = &sc;
    }
    ApplyFrameGeometry(*row, frame);
    return WriteInstanceFile(name, row);
}

// Decides whether the series may state a side, from the body part and from whether the images
// state theirs. It looks at m_Lateralities and at the series' own side, so it has to run after
// SetLateralities.
void VolumeDataSet::KeepSeriesLateralityToItsCondition() {
    SeriesDataRow* series = nullptr;
    if (!GetSeriesRow(series) || series == nullptr)
        return;
    const ImageKind kind = GetKind();
    // Every frame of an X-ray 3D volume states its side; captures state theirs when they were given.
    const bool sidePerImage =
        kind == ImageKind::XRay3D || (kind == ImageKind::SecondaryCapture && !m_Lateralities.empty());
    const std::string bodyPart =
        series->m_BodyPartExamined.IsNull() ? std::string() : series->m_BodyPartExamined.ToString();
    // Three outcomes: a side that does not belong on the series is replaced by an unset value, a
    // known side stays, and a missing one that belongs there is marked as modified so that it is
    // present without a value.
    if (!DerivedVolumeRules::SeriesCarriesLaterality(bodyPart, sidePerImage))
        series->m_Laterality = CodedStringDataType<Laterality::Enum>();
    else if (series->m_Laterality.IsNull())
        // Present, empty: the side is not known.
        series->m_Laterality.SetModified(true);
}

// Writes the files of the set and lists their names. A name is added before its file is written,
// so after a failure the last one listed may be missing or incomplete. A record of kind Other
// writes nothing and gives false.
bool VolumeDataSet::Save(const std::string& path, std::vector<std::string>& written) {
    written.clear();
    VeloMessage message;
    Dispatch(message, "Saving DICOM files", 0.1);
    bool saved = false;
    const ImageKind kind = GetKind();
    // Settled before the first file is written, so that the files of one set agree on the side of
    // their series.
    KeepSeriesLateralityToItsCondition();
    if (kind == ImageKind::XRay3D) {
        ImageDataRow* image = nullptr;
        written.push_back(path);
        saved = GetImageRow(image, -1) && PrepareImageForSave(image) && WriteInstanceFile(path, image);
    } else if (kind == ImageKind::Ct || kind == ImageKind::SecondaryCapture) {
        // An empty name for the first frame means that the path yields no file names; the save
        // then ends before any file is begun.
        saved = DerivedVolumeRules::PerFrameFileName(path, 0).size() > 0;
        ImageDataRow* image = nullptr;
        if (saved && kind == ImageKind::Ct)
            saved = GetImageRow(image, -1) && PrepareImageForSave(image);
        // Every capture needs its picture and its icon. Comparing the counts here makes an
        // incomplete set fail with no file written, instead of partway through.
        if (saved && kind == ImageKind::SecondaryCapture)
            saved = m_Icons.size() == m_Images.size() && m_Images.size() == m_FrameCount;
        for (unsigned int i = 0; saved && i < m_FrameCount; ++i) {
            const std::string name = DerivedVolumeRules::PerFrameFileName(path, static_cast<int>(i));
            written.push_back(name);
            // Progress counts the files finished before this one: four frames report 0, 0.25, 0.5
            // and 0.75. The first failed write ends the loop.
            Dispatch(message, "Saving DICOM files", double(i) / m_FrameCount);
            saved = WriteFrameFile(i, name);
        }
    }
    // The status goes out through the event loop, whose wake-up may leave errno set: a save that failed
    // keeps the writer's reason (a full disk) for its caller.
    const int reason = errno;
    // The empty text with a negative progress is sent after failures as well, so the saving status
    // does not remain.
    Dispatch(message, "", -1.0);
    errno = reason;
    return saved;
}

} // namespace VeloCore::Dicom
