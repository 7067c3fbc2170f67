/*
 * Reads image files into data sets and turns single frames into displayable pictures with a
 * description beside them. A path is probed for its type, an adapter fills the data set and the
 * instance rows, and the first row then supplies the pixel data. LoadFrame() copies one frame into
 * unsigned samples limited to their stored bits, and LoadImage() sends them through a lookup table
 * for rescale, window and inversion when one is needed. Signed samples are shifted by half their
 * range during the copy, and the window code reports that same shift as an offset, so these two
 * places must agree. The loaders reset the image on failure.
 */
#include "DicomImageLoader/DicomImageLoader.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>

#include "BufferTools/BufferToolsSingleton.h"
#include "DataSet/CorePatientDataSet.h"
#include "DataSet/DataAdapterFactory.h"
#include "DataSet/DataAdapterProbe.h"
#include "DataSet/DataRowCategory.h"
#include "DataSet/ImageDataRow.h"
#include "DataSet/InstanceDataRow.h"
#include "DataSet/OwningPatientDataSet.h"
#include "DataSet/PatientDataRow.h"
#include "DataSet/PatientDataSet.h"
#include "DataSet/RawDataDataRow.h"
#include "DataSet/StudyDataRow.h"
#include "DataTypes/ImageType.h"
#include "DataTypes/SOPClass.h"
#include "DicomImageLoader/InstanceClassification.h"
#include "Image/NxBuffer2DTools.h"
#include "Image/NxCopyBuffer.h"
#include "Image/NxImage.h"
#include "Image/NxLut.h"
#include "Image/NxLutFillers.h"

namespace DicomImageLoader {

using namespace Orvane::DataModule;
using namespace Orvane::DataModule::DataAdapterModule;

namespace {

constexpr int ThinSliceCode = 52;
// The presence of this key in a row's custom data is what GetInstanceFamily() tests; the value
// stored under it is not looked at.
constexpr const char* MeshTreeKey = "MESH_TREE_DESCRIPTION";
// Any kind: the process's one instance.
constexpr BufferToolsKind AnyTools = 3;

BufferTools* Tools() {
    return BufferToolsSingleton::GetInstance(AnyTools);
}

// A missing pixel representation counts as unsigned. LoadFrame() and GetWindowOrDefault() both ask
// here, which keeps the sample shift and the window offset in step.
bool IsSigned(const ImagePixelDataType& pixels) {
    return !pixels.m_PixelRepresentation.IsNull() &&
           pixels.m_PixelRepresentation.GetValue() == PixelRepresentation::TwosComplement;
}

// A missing photometric interpretation matches no value, so such an image is treated as neither
// monochrome nor palette and is not inverted.
bool IsPhotometric(const ImagePixelDataType& pixels, PhotometricInterpretation::Enum value) {
    return !pixels.m_PhotometricInterpretation.IsNull() && pixels.m_PhotometricInterpretation.GetValue() == value;
}

bool IsMonochrome(const ImagePixelDataType& pixels) {
    return IsPhotometric(pixels, PhotometricInterpretation::Monochrome1) ||
           IsPhotometric(pixels, PhotometricInterpretation::Monochrome2);
}

// The reader the system uses for what the probe names: its own DICOM file and DICOMDIR readers in
// place of the external library's.
DataAdapterType::Enum OwnReader(DataAdapterType::Enum probed) {
    // Applied just before an adapter is created. The Is... functions below compare with the
    // probe's own answer, so they must keep testing for the Etiam values.
    switch (probed) {
    case DataAdapterType::EtiamFile:
        return DataAdapterType::VantelFile;
    case DataAdapterType::EtiamDir:
        return DataAdapterType::VantelDir;
    default:
        return probed;
    }
}

// Keeps every sample of the image to its low `bits`: sign-extended samples and bits above the
// stored ones would otherwise index past a table of that many bits.
bool MaskToBits(NxImage& image, unsigned bits) {
    // With 12 bits in 16-bit words the mask is 4095, so 0xF7FF becomes 0x07FF. When the samples
    // fill their words there is nothing to cut off, and the early return also keeps the shift
    // below the word size.
    const unsigned storage = image.GetStorageBytes() * 8;
    if (bits >= storage) {
        return true;
    }
    // A second view over the image's own planes, declared with the full word width, so that the
    // AND covers the upper bits too. Source and destination are the same, so the image changes in
    // place and no pixels are allocated.
    NxBuffer2D wide(image.width, image.height, image.channels, storage, image.GetPitch(), true);
    for (unsigned c = 0; c < image.channels; ++c) {
        wide.SetPlane(image.GetPlane(static_cast<int>(c)), static_cast<int>(c));
    }
    const int mask = static_cast<int>((1u << bits) - 1u);
    return AndConstantBuffer(Tools(), &wide, &wide, mask);
}

} // namespace

// ---- Files ----

bool ReadFile(PatientDataSet& dataSet, std::int32_t options, const std::string& path, std::int32_t number,
              bool clear, InstanceRows& rows, std::string* failure) {
    // Clearing comes before the probe, so with clear set, a file that cannot be read also leaves
    // the data set and the rows empty instead of showing the previous file's content.
    if (clear) {
        dataSet.Clear();
        rows.Clear();
    }
    // An unknown type or a missing adapter returns false without touching the failure text; that
    // text is set solely when an adapter ran and reported an error.
    const DataAdapterType::Enum type = OwnReader(DetectDataAdapterType(path));
    if (type == DataAdapterType::None) {
        return false;
    }
    const std::unique_ptr<DataAdapter> adapter = CreateDataAdapter(type, path);
    if (adapter == nullptr) {
        return false;
    }
    const std::int32_t rowAlignment = 1;
    const std::int32_t planar = 0;
    const SOPClass::Enum fileClass = SOPClass::Unknown;
    // The adapter takes its settings by address, so these locals have to live until Fill()
    // returns. The error is read from the adapter afterwards, before the unique_ptr releases it.
    const bool read = adapter->Fill(dataSet, rows, &options, &number, &rowAlignment, &planar, &fileClass);
    if (!read && failure != nullptr) {
        *failure = adapter->GetError().GetMessage();
    }
    return read;
}

// For callers that want just the data set: the list of rows is local and ends with the call.
bool ReadFile(PatientDataSet& dataSet, const std::string& path, bool clear) {
    InstanceRows rows;
    return ReadFile(dataSet, ReadRowsOnly, path, 0, clear, rows);
}

// A path of another type fails, but the request to clear is still honoured, so the caller sees the
// same empty data set as after a failed ReadFile(). A matching path is probed a second time inside
// ReadFile().
bool ReadDicomDir(PatientDataSet& dataSet, const std::string& path, bool clear) {
    if (!IsDicomDir(path)) {
        if (clear) {
            dataSet.Clear();
        }
        return false;
    }
    return ReadFile(dataSet, path, clear);
}

// Follows the same contract as ReadDicomDir(), but accepts every type the probe can name.
bool ReadKnownFile(PatientDataSet& dataSet, const std::string& path, bool clear) {
    if (!IsKnownFile(path)) {
        if (clear) {
            dataSet.Clear();
        }
        return false;
    }
    return ReadFile(dataSet, path, clear);
}

// Tests the probe's raw answer, before OwnReader() replaces it; comparing with VantelFile here
// would miss the files that are probed as EtiamFile.
bool IsDicomFile(const std::string& path) {
    return DetectDataAdapterType(path) == DataAdapterType::EtiamFile;
}

bool IsDicomDir(const std::string& path) {
    return DetectDataAdapterType(path) == DataAdapterType::EtiamDir;
}

bool IsKnownFile(const std::string& path) {
    return DetectDataAdapterType(path) != DataAdapterType::None;
}

// ---- Frames and tables ----

ImageDataRow* GetImageRow(InstanceDataRow* row) {
    // Checks the row's category and then its real type, so a null row, another category or a class
    // that does not match all give null, and callers need a single test.
    return row != nullptr && row->IsOfCategory(DataRowCategory::Image) ? dynamic_cast<ImageDataRow*>(row) : nullptr;
}

// Spreads one stored table over a whole channel of the lookup table. Entries before the first
// mapped value repeat the first table value and entries after the end repeat the last. With a
// first mapped value of 10 and 4 readable values, entries 0 to 9 take value 0, entries 10 to 13
// take values 0 to 3, and the rest take value 3.
bool FillLutChannel(NxLut& lut, const LUTDataType& lutData, int channel) {
    if (lutData.IsNull() || !lut.IsValid() || channel < 0 || channel >= lut.GetChannelCount()) {
        return false;
    }
    // The data is read as whole bytes or 16-bit words, so other sizes are refused.
    const int wordSize = lutData.m_BitsAllocated.GetValue();
    if (lutData.m_BitsAllocated.IsNull() || (wordSize != 8 && wordSize != 16)) {
        return false;
    }
    // A table whose data stops short of its descriptor is read as far as it goes.
    const int count = lutData.GetReadableEntryCount();
    const void* data = lutData.m_Data.GetData();
    // A table needs at least two readable values; the lookups of value 0 and of count - 1 below
    // depend on count being positive.
    if (data == nullptr || count < 2) {
        return false;
    }
    const auto valueAt = [&](int i) -> std::int32_t {
        if (wordSize == 8) {
            return static_cast<const std::uint8_t*>(data)[i];
        }
        std::uint16_t word = 0;
        // memcpy reads the word without requiring the data to start at an even address; the bytes
        // are taken in the machine's own order.
        std::memcpy(&word, static_cast<const std::uint8_t*>(data) + 2 * static_cast<std::size_t>(i), 2);
        return word;
    };
    // The bounds are kept in 64 bits so that the sum of first value and count, and the comparison
    // with the entry number, cannot overflow.
    const std::int64_t entries = lut.GetEntryCount();
    const std::int64_t first = lutData.m_FirstMappedValue.IsNull() ? 0 : lutData.m_FirstMappedValue.GetValue();
    const std::int64_t end = first + count;
    for (std::int64_t entry = 0; entry < entries; ++entry) {
        const std::int32_t value =
            entry < first ? valueAt(0) : (entry >= end ? valueAt(count - 1) : valueAt(static_cast<int>(entry - first)));
        // A rejected value ends the fill with the channel partly written. BuildPaletteLut() resets
        // the table in that case, and other callers have to discard it as well.
        if (!lut.SetValue(static_cast<std::uint32_t>(entry), value, channel)) {
            return false;
        }
    }
    return true;
}

// Leaves slope and intercept as they were when there is no rescale. LoadImage() relies on this and
// presets 1 and 0, the values that change nothing.
bool GetRescale(const ImagePixelDataType& pixels, double& slope, double& intercept) {
    const ModalityLUTDataType& modality = pixels.m_ModalityLUT;
    if (modality.IsNull() || modality.m_Rescale.IsNull()) {
        return false;
    }
    slope = modality.m_Rescale.m_Slope.GetValue();
    intercept = modality.m_Rescale.m_Intercept.GetValue();
    return true;
}

// Touches centre and width only on success, so the defaults that GetWindowOrDefault() wrote
// beforehand survive an index without a window.
bool GetWindow(const WindowTables& windows, unsigned int n, double& centre, double& width) {
    if (windows.IsNull()) {
        return false;
    }
    const WindowDataType& window = windows.GetValue(n);
    if (window.IsNull()) {
        return false;
    }
    centre = window.m_Center.GetValue();
    width = window.m_Width.GetValue();
    return true;
}

// Returns true just when window n exists, but a false result can still leave usable values: the
// full range of the stored bits. For 12 bits that is centre 2048, width 4096 and offset 0 if
// unsigned, or centre 0, width 4096 and offset 2048 if signed. Without a valid bit count, centre
// and width stay as the caller set them and the offset is 0.
bool GetWindowOrDefault(const ImagePixelDataType& pixels, std::int32_t& offset, double& width, double& centre,
                        unsigned int n) {
    offset = 0;
    if (pixels.m_BitsStored.IsNull()) {
        return false;
    }
    const int bits = pixels.m_BitsStored.GetValue();
    // The upper limit keeps half the range, at most 2 to the power 30, within the 32-bit offset.
    if (bits < 1 || bits > 31) {
        return false;
    }
    const bool isSigned = IsSigned(pixels);
    const double half = std::ldexp(1.0, bits - 1);
    // The offset equals the shift LoadFrame() applies to signed samples, whose sign bit it flips.
    // It lets a window given in signed values meet the samples as they are stored in the image.
    offset = isSigned ? static_cast<std::int32_t>(half) : 0;
    centre = isSigned ? 0.0 : half;
    width = std::ldexp(1.0, bits);
    if (pixels.m_VOILUT.IsNull()) {
        return false;
    }
    return GetWindow(pixels.m_VOILUT.m_Windows, n, centre, width);
}

// Builds one table with a channel per palette, indexed by the stored sample. Red sets the output
// width and every other palette must match it, since the channels share one table. On any failure
// the table is reset, so a caller cannot pick up a half-filled one.
bool BuildPaletteLut(int bitsStored, const PaletteTables& palettes, NxLut& lut) {
    if (palettes.IsNull()) {
        lut.Reset();
        return false;
    }
    const LUTDataType& first = palettes.GetValue(PaletteColor::Red);
    const int outputBits = first.m_BitsStored.GetValue();
    const int channels = static_cast<int>(palettes.Count());
    bool built = !first.m_BitsStored.IsNull() && lut.Create(bitsStored, outputBits, channels, false);
    // The loop condition includes built, so the first palette that does not fit ends the work.
    for (int i = 0; built && i < channels; ++i) {
        const LUTDataType& table = palettes.GetValue(static_cast<PaletteColor::Enum>(i));
        built = !table.m_BitsStored.IsNull() && table.m_BitsStored.GetValue() == outputBits &&
                FillLutChannel(lut, table, i);
    }
    if (!built) {
        lut.Reset();
    }
    return built;
}

// ---- Images ----

bool LoadFrame(const ImagePixelDataType& pixels, NxImage& image, unsigned int n) {
    // Both a frame that is not there and one marked incomplete are refused before its attributes
    // are read.
    const FrameContainerDataType::Frame* frame = pixels.m_Frames.GetFrame(n);
    bool loaded = frame != nullptr && !frame->IsIncomplete();
    if (loaded) {
        const unsigned columns = frame->GetColumns().GetValue();
        const unsigned rows = frame->GetRows().GetValue();
        const unsigned samples = frame->GetSamplesPerPixel().GetValue();
        const unsigned bits = frame->GetBitsStored().GetValue();
        const unsigned allocated = frame->GetBitsAllocated().GetValue();
        const int pitch = frame->GetRowPitch().GetValue();
        // These limits make the casts to int below valid and keep the sample count within the
        // planes a buffer can have. At least one bit is required because the sign shift uses bits
        // - 1.
        const bool fits = columns > 0 && rows > 0 && columns <= unsigned(std::numeric_limits<int>::max()) &&
                          rows <= unsigned(std::numeric_limits<int>::max()) && samples >= 1 &&
                          samples <= unsigned(NxBuffer2D::MaxPlanes) && bits >= 1 && bits <= 16;
        // The view borrows the frame's memory instead of copying it. With values out of bounds it
        // is built with zero size, and the next check then refuses the frame.
        NxBuffer2D view(fits ? int(columns) : 0, fits ? int(rows) : 0, fits ? samples : 0, bits, pitch, true);
        // The frame's samples must lie in words of the size the view reads.
        loaded = fits && view.GetStorageBytes() * 8 == allocated;
        // The view is used purely as the source of the copies below, which is why the cast may
        // drop const. Each plane must exist; one null plane fails the whole frame.
        for (unsigned c = 0; loaded && c < samples; ++c) {
            loaded = view.SetPlane(const_cast<void*>(frame->GetPlane(c)), static_cast<int>(c)) &&
                     frame->GetPlane(c) != nullptr;
        }
        loaded = loaded && view.IsValid();
        // A palette image stores an index in one sample but needs three channels for its colours,
        // so the image is created with the final channel count from the start.
        const bool palette = IsPhotometric(pixels, PhotometricInterpretation::PaletteColor);
        const unsigned channels = palette ? 3 : samples;
        loaded = loaded && image.Create(int(columns), int(rows), channels, bits);
        BufferTools* tools = Tools();
        // Flipping the sign bit maps signed samples to unsigned in rising order. With 12 bits the
        // constant is 2048: -2048 becomes 0, 0 becomes 2048 and 2047 becomes 4095, once the next
        // step has removed the sign extension.
        if (loaded && IsSigned(pixels)) {
            loaded = XorConstantBuffer(tools, &view, &image, 1 << (bits - 1));
        } else if (loaded) {
            loaded = CopyBuffer(tools, &view, &image, true);
        }
        // This must follow the XOR and precede any table: -1 stored as 0xFFFF is 0xF7FF after the
        // XOR and 2047 after the mask, a valid index into a 12-bit table.
        loaded = loaded && MaskToBits(image, bits);
        // True for a palette image with fewer than three samples. The table is looked up in place,
        // so the index values are gone afterwards.
        if (loaded && channels > samples) {
            NxLut lut;
            loaded = BuildPaletteLut(int(bits), pixels.m_PaletteColorLUTs, lut) &&
                     ApplyLUTBuffer(tools, &image, &image, &lut);
        }
    }
    // A single exit for every failed step: the image is emptied so that no partly copied picture
    // remains. LoadImage() depends on this when it answers with IsValid().
    if (!loaded) {
        image.Reset();
    }
    return loaded;
}

bool LoadImage(const ImagePixelDataType& pixels, NxImage& image, unsigned int n, unsigned int windowIndex,
               bool apply) {
    // LoadFrame() resets the image when it fails, so IsValid() answers both for that failure and
    // for a caller who wanted the frame without rescale and window.
    if (!LoadFrame(pixels, image, n) || !apply) {
        return image.IsValid();
    }
    const bool invert = IsPhotometric(pixels, PhotometricInterpretation::Monochrome1);
    double slope = 1.0;
    double intercept = 0.0;
    // Collects whether a table would change anything at all. If neither inversion, rescale nor
    // window calls for it, the copied frame is returned as it is.
    bool mapping = invert;
    // Rescale values are read for monochrome images alone; the others keep slope 1 and intercept
    // 0.
    if (IsMonochrome(pixels) && GetRescale(pixels, slope, intercept)) {
        mapping = mapping || slope != 1.0 || intercept != 0.0;
    }
    // The starting window spans the whole range, for 8 bits centre 128 and width 256, and serves
    // as the measure for whether a stored window makes a difference.
    const double range = std::ldexp(1.0, static_cast<int>(image.bits));
    std::int32_t offset = 0;
    double centre = range / 2;
    double width = range;
    // The call also writes offset, centre and width when it returns false. For a signed image
    // without a window these signed defaults do not by themselves ask for a table, but they are
    // used if rescale or inversion does.
    if (GetWindowOrDefault(pixels, offset, width, centre, windowIndex)) {
        mapping = mapping || width != range || centre != range / 2 || offset != 0;
    }
    if (!mapping) {
        return true;
    }
    // Centre and width lose their fractions here: a stored centre of 40.5 is applied as 40. The
    // image is both source and destination.
    if (!ApplyRescaleAndWindow(image, image, slope, intercept, static_cast<int>(centre), static_cast<int>(width),
                               offset, invert)) {
        image.Reset();
        return false;
    }
    return true;
}

// Computes rescale, window and inversion once per possible sample value and then maps each pixel
// through that one-channel table. The index has the source's bits and the result the
// destination's, so the two depths may differ while width and height must match. Source and
// destination may be one buffer, as LoadImage() passes them.
bool ApplyRescaleAndWindow(const NxBuffer2D& source, NxBuffer2D& destination, double slope, double intercept,
                           int centre, int width, int offset, bool invert) {
    if (source.width != destination.width || source.height != destination.height) {
        return false;
    }
    NxLut lut;
    const NxLutModalityLutAndWindowCenterWindowWidthFiller filler(slope, intercept, centre, width, offset,
                                                                  static_cast<int>(source.bits), invert);
    if (!lut.Create(static_cast<int>(source.bits), static_cast<int>(destination.bits), 1, false) ||
        !lut.Fill(filler, 0)) {
        return true;
    }
    return ApplyLUTBuffer(Tools(), &source, &destination, &lut);
}

// Applies one entry of a list such as FillInfo() prepares. Slope, intercept, offset and inversion
// are shared by the whole list; just centre and width depend on the index, and an index past the
// end is refused.
bool ApplyRescaleAndWindow(const NxBuffer2D& source, NxBuffer2D& destination, const DicomWindowList& windows,
                           unsigned int windowIndex) {
    if (windowIndex >= windows.windows.size()) {
        return false;
    }
    const auto& [centre, width] = windows.windows[windowIndex];
    return ApplyRescaleAndWindow(source, destination, windows.slope, windows.intercept, centre, width,
                                 windows.offset, windows.invert != 0);
}

// Reads the file, loads frame n of its first row and, if asked, describes it. Later rows are not
// considered, and a first row that is no image makes the call fail.
bool LoadFile(const std::string& path, NxImage& image, unsigned int n, unsigned int windowIndex, bool apply,
              DicomImageInfo* info, PatientDataSet* dataSet, std::int32_t options, std::string* failure) {
    // Stands in when the caller passes no data set. It is declared before the rows and lives to
    // the end of the function, while the image row is still in use.
    std::unique_ptr<PatientDataSet> own;
    if (dataSet == nullptr) {
        own = std::make_unique<PatientDataSet>();
        dataSet = own.get();
    }
    InstanceRows rows;
    // The adapter takes a signed frame number, so larger values are refused before the cast. The
    // data set is cleared by the read, including one the caller passed in.
    bool loaded = n <= unsigned(std::numeric_limits<std::int32_t>::max()) &&
                  ReadFile(*dataSet, options, path, static_cast<std::int32_t>(n), true, rows, failure);
    InstanceDataRow* first = loaded ? rows.GetFirst() : nullptr;
    ImageDataRow* imageRow = GetImageRow(first);
    // The frame is asked for by its number in the file, n, even when the options have the adapter
    // read a single frame.
    loaded = imageRow != nullptr && LoadImage(imageRow->m_ImagePixel, image, n, windowIndex, apply);
    // The description is filled after the picture has loaded. If loading fails, info keeps its old
    // content; if the description fails, the whole call does and the image is reset.
    if (loaded && info != nullptr) {
        loaded = FillInfo(imageRow, n, *info);
    }
    if (!loaded) {
        image.Reset();
    }
    return loaded;
}

bool LoadFile(const std::string& path, NxImage& image, unsigned int n, unsigned int windowIndex, bool apply,
              DicomImageInfo* info, PatientDataSet* dataSet) {
    return LoadFile(path, image, n, windowIndex, apply, info, dataSet, ReadOneFrame);
}

bool LoadFile(const std::string& path, NxImage& image, unsigned int n, unsigned int windowIndex, bool apply,
              DicomImageInfo* info) {
    return LoadFile(path, image, n, windowIndex, apply, info, nullptr, ReadOneFrame);
}

// Supplies a preview: the first frame of an image, or the icon stored in a raw data row, with
// rescale and first window applied.
bool LoadFirstImage(const std::string& path, NxImage& image) {
    PatientDataSet dataSet;
    InstanceRows rows;
    bool loaded = ReadFile(dataSet, ReadIconFrame, path, 0, true, rows);
    InstanceDataRow* first = loaded ? rows.GetFirst() : nullptr;
    // Points into the row, so the data set and the rows above have to outlive the LoadImage()
    // call. It stays null for any other category, which then counts as a failure.
    const ImagePixelDataType* pixels = nullptr;
    if (ImageDataRow* imageRow = GetImageRow(first)) {
        pixels = &imageRow->m_ImagePixel;
    } else if (first != nullptr && first->IsOfCategory(DataRowCategory::RawData)) {
        if (auto* raw = dynamic_cast<RawDataDataRow*>(first)) {
            pixels = &raw->m_IconImage;
        }
    }
    loaded = pixels != nullptr && LoadImage(*pixels, image, 0, 0, true);
    if (!loaded) {
        image.Reset();
    }
    return loaded;
}

// ---- Description ----

InstanceFamily::Enum GetInstanceFamily(InstanceDataRow* row) {
    if (row == nullptr) {
        return InstanceFamily::Unknown;
    }
    if (ImageDataRow* image = GetImageRow(row)) {
        const auto& sopClass = image->m_SOPClassUID;
        // An image without a SOP class is still an image, but nothing more can be told about it.
        if (sopClass.IsNull()) {
            return InstanceFamily::Image;
        }
        if (sopClass.GetValue() == SOPClass::CTImageStorage || sopClass.GetValue() == SOPClass::EnhancedCTImageStorage) {
            return InstanceFamily::Volume;
        }
        if (sopClass.GetValue() != SOPClass::XRay3DCraniofacialImageStorage) {
            return InstanceFamily::Image;
        }
        // The finer marks below are consulted just for craniofacial images with the system's own
        // UID root; those of other origin are taken as volumes without looking further.
        if (!HasOwnUidRoot(image)) {
            return InstanceFamily::Volume;
        }
        // The classification code is tested before the image type and wins over it.
        if (GetImageClassificationCode(image) == ThinSliceCode) {
            return InstanceFamily::ThinSlices;
        }
        const auto& types = image->m_ImageType;
        const auto& pixelData = types.GetValue(ImageTypeCharacteristics::PixelData);
        // From here on a volume is the default. Cross sections need pixel data marked Derived and
        // a third image type value that is missing or differs from Volume; Derived together with
        // Volume is a volume again.
        if (pixelData.IsNull() || pixelData.GetValue() != ImageType::Derived) {
            return InstanceFamily::Volume;
        }
        const auto& third = types.GetValue(ImageTypeCharacteristics::ModalitySpecific);
        if (third.IsNull() || third.GetValue() != ImageType::Volume) {
            return InstanceFamily::CrossSections;
        }
        return InstanceFamily::Volume;
    }
    // Raw data and presentation states become models when they have the system's UID root and
    // carry the mesh key; lacking either one they stay unknown.
    if (row->IsOfCategory(DataRowCategory::RawData) || row->IsOfCategory(DataRowCategory::PresentationState)) {
        return HasOwnUidRoot(row) && row->m_CustomData.Contains(MeshTreeKey) ? InstanceFamily::Model
                                                                              : InstanceFamily::Unknown;
    }
    if (row->IsOfCategory(DataRowCategory::EncapsulatedDocument)) {
        return InstanceFamily::Report;
    }
    return InstanceFamily::Unknown;
}

bool FillInfo(InstanceDataRow* row, unsigned int n, DicomImageInfo& info) {
    info.Clear();
    // Patient and study are found through the data set that owns the row, so a null row or one
    // without an owner cannot be described.
    CorePatientDataSet* owner = row != nullptr ? GetOwningPatientDataSet(row) : nullptr;
    if (owner == nullptr) {
        return false;
    }
    info.family = GetInstanceFamily(row);
    if (ImageDataRow* image = GetImageRow(row)) {
        const ImagePixelDataType& pixels = image->m_ImagePixel;
        info.imageClassificationCode = GetImageClassificationCode(image);
        const auto& syntax = image->m_FileMetaInformation.TransferSyntaxUID;
        if (!syntax.IsNull()) {
            info.transferSyntax = syntax.ToString();
        }
        if (!image->m_SOPInstanceUID.IsNull()) {
            info.sopInstanceUid = image->m_SOPInstanceUID.GetValue();
        }
        info.numberOfFrames = image->m_NumberOfFrames.GetValue();
        // Frame n's own size is preferred. When that frame is not available, the values of the
        // image as a whole take its place.
        if (const FrameContainerDataType::Frame* frame = pixels.m_Frames.GetFrame(n)) {
            info.columns = static_cast<std::int32_t>(frame->GetColumns().GetValue());
            info.rows = static_cast<std::int32_t>(frame->GetRows().GetValue());
            info.samplesPerPixel = static_cast<std::int32_t>(frame->GetSamplesPerPixel().GetValue());
            info.bitsStored = static_cast<std::int32_t>(frame->GetBitsStored().GetValue());
        } else {
            info.columns = pixels.m_Columns.GetValue();
            info.rows = pixels.m_Rows.GetValue();
            info.samplesPerPixel = pixels.m_SamplesPerPixel.GetValue();
            info.bitsStored = pixels.m_BitsStored.GetValue();
        }
        const int bits = pixels.m_BitsStored.IsNull() ? 0 : pixels.m_BitsStored.GetValue();
        // Presets for the case that GetWindowOrDefault() returns without writing them; without a
        // usable bit count the window is then 0 by 0.
        double centre = bits >= 1 && bits <= 31 ? std::ldexp(1.0, bits - 1) : 0.0;
        double width = bits >= 1 && bits <= 31 ? std::ldexp(1.0, bits) : 0.0;
        std::int32_t offset = 0;
        // Collects the windows by index until the first one that is missing. The call that ends
        // the loop has already put the full-range default back into centre and width, which the
        // next step uses.
        for (unsigned int k = 0; GetWindowOrDefault(pixels, offset, width, centre, k); ++k) {
            info.windows.windows.emplace_back(static_cast<std::int32_t>(centre), static_cast<std::int32_t>(width));
            info.windows.offset = offset;
        }
        // An image therefore has at least one window in its list. For 12 unsigned bits without a
        // stored window it is centre 2048 and width 4096.
        if (info.windows.windows.empty()) {
            info.windows.windows.emplace_back(static_cast<std::int32_t>(centre), static_cast<std::int32_t>(width));
            info.windows.offset = offset;
        }
        info.windows.invert = IsPhotometric(pixels, PhotometricInterpretation::Monochrome1) ? 1 : 0;
        if (IsMonochrome(pixels)) {
            // The result can be ignored: without a rescale, slope and intercept keep what Clear()
            // gave them.
            GetRescale(pixels, info.windows.slope, info.windows.intercept);
        }
    }
    // Patient and study are filled in for rows of every category, not just images, and a missing
    // row or value does not make the description fail.
    PatientDataRow* patient = nullptr;
    if (owner->GetPatient(row, patient) && patient != nullptr) {
        if (!patient->m_PatientName.IsNull()) {
            info.patientName = patient->m_PatientName.ToDisplayString();
        }
        if (!patient->m_PatientID.IsNull()) {
            info.patientId = patient->m_PatientID.GetValue(Encoding::UTF8);
        }
    }
    StudyDataRow* study = nullptr;
    if (owner->GetStudy(row, study) && study != nullptr) {
        // The four texts come from one value, so they are replaced together or all keep their
        // placeholder.
        if (!study->m_StudyDateTime.IsNull()) {
            info.studyDateTimeText = study->m_StudyDateTime.ToDisplayString();
            info.studyDate = study->m_StudyDateTime.ToString(DateTimeKind::Date);
            info.studyTime = study->m_StudyDateTime.ToString(DateTimeKind::Time);
            info.studyDateTime = study->m_StudyDateTime.ToString(DateTimeKind::DateTime);
        }
        if (!study->m_StudyID.IsNull()) {
            info.studyId = study->m_StudyID.GetValue(Encoding::UTF8);
        }
    }
    return true;
}

// Describes the first row of a file without loading a picture. A failed read clears info too, so
// the caller sees defaults and not the previous description; a file that yields no row passes null
// on, which the other overload refuses.
bool FillInfo(const std::string& path, unsigned int n, DicomImageInfo& info) {
    PatientDataSet dataSet;
    InstanceRows rows;
    if (!ReadFile(dataSet, ReadRowsOnly, path, 0, true, rows)) {
        info.Clear();
        return false;
    }
    return FillInfo(rows.GetFirst(), n, info);
}

} // namespace DicomImageLoader
