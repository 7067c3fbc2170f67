/*
 * Turns one DICOM file into the facts and the 8-bit pictures that thumbnails are made from.
 * Construction runs the header pass: an adapter fills a data set local to the call, and the wanted
 * values are copied into m_Info, so no row is needed afterwards. GetFrame is a separate pass: it
 * opens the file again through its own adapter, takes nothing from m_Info, and sends the samples
 * through a look-up table into an image, averaged down on the way or reduced afterwards. Both
 * passes return false on failure, but the constructor drops that result, so its callers have only
 * the fields to go by.
 */
#include "App/Gallery/DCMHelper.h"

#include "DataSet/CtImageDataRow.h"
#include "DataSet/DataAdapter.h"
#include "DataSet/DataAdapterFactory.h"
#include "DataSet/DataAdapterProbe.h"
#include "DataSet/DataRowCategory.h"
#include "DataSet/PatientDataSet.h"
#include "DataSet/SeriesDataRow.h"
#include "DataSet/XRay3DCraniofacialImageDataRow.h"
#include "DataTypes/AnatomicRegion.h"
#include "DataTypes/ImageType.h"
#include "DicomFile/DicomFileDataAdapter.h"
#include "Mesh/MeshAcquisitionInformation.h"
#include "Volume/ImageViewType.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <vector>

namespace Gallery::Core {

using namespace Orvane::DataModule;
using namespace Orvane::DataModule::DataAdapterModule;

namespace {

// A function-local static is made on first use, and the language makes that first use thread-safe.
// The mutex is not recursive: code that holds it must not construct a DCMHelper or call ReadInfo.
std::mutex& HeaderLock() {
    static std::mutex lock;
    return lock;
}

// A null UID becomes an empty string, so the value is never read from a null field.
std::string UidText(const UIDDataType& uid) {
    return uid.IsNull() ? std::string() : uid.GetValue();
}

// The category is tested first because static_cast checks nothing itself. A null row comes back as
// null, so callers make one test for both "no row" and "not an image".
ImageDataRow* AsImage(InstanceDataRow* row) {
    return row != nullptr && row->IsOfCategory(DataRowCategory::Image) ? static_cast<ImageDataRow*>(row) : nullptr;
}

// Reads the attributes of a file (custom data values, no pixels) into the data set and rows: through
// the adapter its leading bytes call for, the own DICOM file adapter where that one is missing or fails.
bool ReadHeader(PatientDataSet& dataSet, const std::string& path, std::int32_t options,
                DataCollection<InstanceDataRow*>& rows) {
    dataSet.Clear();
    rows.Clear();
    const DataAdapterType::Enum detected = DetectDataAdapterType(path);
    std::unique_ptr<DataAdapter> adapter = CreateDataAdapterForFile(path);
    bool replacement = false;
    if (!adapter) {
        // Without an adapter, only this detected type gets the own adapter instead. The flag
        // records that, so a failed Fill below is not repeated with the same kind of adapter.
        if (detected != DataAdapterType::EtiamFile)
            return false;
        adapter = CreateDataAdapter(DataAdapterType::VantelFile, path);
        replacement = true;
        if (!adapter)
            return false;
    }
    // This adapter fills the data set alone and leaves the rows empty. ReadInfo can then still
    // take the series UID, but finds no image and returns false.
    if (adapter->GetAdapterType() == DataAdapterType::EtiamDir)
        return adapter->Fill(dataSet);
    const std::int32_t frame = 0, option1 = 0, option2 = 0;
    const SOPClass::Enum own = SOPClass::Unknown;
    bool ok = adapter->Fill(dataSet, rows, &options, &frame, &option1, &option2, &own);
    if (!ok && !replacement) {
        const bool vendorFile = adapter->GetAdapterType() == DataAdapterType::EtiamFile;
        // The failed attempt may have left rows behind, and they are plain pointers. Both
        // collections are emptied before the second Fill so that the results of two attempts never
        // mix. Other adapter types get no second attempt.
        rows.Clear();
        if (vendorFile) {
            dataSet.Clear();
            adapter = CreateDataAdapter(DataAdapterType::VantelFile, path);
            ok = adapter && adapter->Fill(dataSet, rows, &options, &frame, &option1, &option2, &own);
        }
    }
    return ok;
}

// The position in the table is the result, so the order of the codes must stay in step with
// DicomInfo::viewKind: "SAGITTAL" is found at 2 and gives 2. A code that is not in the table gives
// 10.
int ViewKind(ImageType::Enum type) {
    static const char* const codes[] = {"AXIAL",           "CORONAL", "SAGITTAL", "CURVED",   "TRANSVERSAL",
                                        "ANTEROPOSTERIOR", "LATERAL", "OBLIQUE1", "OBLIQUE2", "OBLIQUE3"};
    const std::string code = ImageType::ToCode(type, std::string());
    for (int i = 0; i < 10; ++i)
        if (code == codes[i])
            return i;
    return 10;
}

// The loop index doubles as the DirectionCosines value, so the array takes over the order of that
// enumeration.
OrientationVector ToVector(const ImageOrientationDataType& o) {
    OrientationVector v;
    for (int i = 0; i < 6; ++i)
        v.values[static_cast<std::size_t>(i)] = o.GetValue(DirectionCosines::Enum(i)).GetValue();
    return v;
}

void ReadSpacing(const PixelSpacingDataType& spacing, DicomInfo& info) {
    info.spacingX = spacing.GetValue(PixelAxes::Column).GetValue();
    info.spacingY = spacing.GetValue(PixelAxes::Row).GetValue();
}

// The first stored window of an image row, in modality values.
bool FirstWindow(ImageDataRow& image, double& center, double& width) {
    const VOILUTDataType* voi = &image.m_ImagePixel.m_VOILUT;
    const CoreMultiDataType<WindowDataType, unsigned int>* windows = &voi->m_Windows;
    bool null = voi->IsNull();
    // This row type keeps its windows in the shared functional groups rather than with the pixels.
    // The list and its null flag are switched together, as the test below needs both from the same
    // place.
    if (image.GetRowType() == DataRowType::XRay3DCraniofacialImage) {
        const FrameVOILUTDataType& frame = static_cast<XRay3DCraniofacialImageDataRow&>(image)
                                               .m_SharedFunctionalGroupsSequence.Item()
                                               .m_FrameVOILUT.Item();
        windows = &frame.m_Windows;
        null = frame.IsNull();
    }
    if (null || windows->Count() == 0)
        return false;
    center = windows->GetValue(0).m_Center.GetValue();
    width = windows->GetValue(0).m_Width.GetValue();
    // GetFrame divides by the width, so zero or less counts as no window. Center and width may
    // already have been written when this returns false; they count only after true.
    return width > 0.0;
}

} // namespace

DCMHelper::DCMHelper(const std::string& path) : m_Path(path) {
    ReadInfo();
}

bool DCMHelper::ReadInfo() {
    std::lock_guard<std::mutex> guard(HeaderLock());
    PatientDataSet dataSet;
    DataCollection<InstanceDataRow*> rows;
    if (!ReadHeader(dataSet, m_Path, DicomCodecModule::DicomFileDataAdapter::ReadCustomDataValues, rows))
        return false;
    DataCollection<SeriesDataRow*> series;
    dataSet.GetSeriesRows(series);
    // Taken before any test of the image, so a file whose first row is no image still yields the
    // key for pairing it with an overlay.
    if (SeriesDataRow* first = series.GetFirst())
        m_Info.seriesUid = UidText(first->m_SeriesInstanceUID);
    ImageDataRow* image = AsImage(rows.GetFirst());
    if (image == nullptr)
        return false;
    m_Info.frameCount = image->m_NumberOfFrames.GetValue();
    m_Info.instanceUid = UidText(image->m_SOPInstanceUID);
    m_Info.columns = image->m_ImagePixel.m_Columns.GetValue();
    m_Info.rows = image->m_ImagePixel.m_Rows.GetValue();

    MeshAcquisitionInformation scan;
    const bool scanRead = scan.Read(*image);
    const int side = scan.GetOrientation();
    // An orientation of 1 or 2 sets buccal to true, 3 or 4 to false; any other value leaves the
    // default, true. sideKnown needs both a successful Read and a value other than 0.
    m_Info.sideKnown = scanRead && side != 0;
    if (side >= 1 && side <= 4)
        m_Info.buccal = side <= 2;

    // Only the craniofacial branch fills these two; they are evaluated after the branches, in one
    // place for both image types.
    AnatomicRegionDataType region;
    CodedStringDataType<Laterality::Enum> laterality;
    bool result = true;
    bool angular = false;
    if (image->GetRowType() == DataRowType::CtImage) {
        auto& ct = static_cast<CtImageDataRow&>(*image);
        ReadSpacing(ct.m_PixelSpacing, m_Info);
        // The CT row has one orientation for the whole image. It is repeated so that the list has
        // an entry for each frame: a frame count of 3 gives three equal vectors.
        for (int i = 0; i < m_Info.frameCount; ++i)
            m_Info.orientations.push_back(ToVector(ct.m_ImageOrientationPatient));
        m_Info.viewKind = ViewKind(GetImageViewType(image, angular));
    } else if (image->GetRowType() == DataRowType::XRay3DCraniofacialImage) {
        auto& volume = static_cast<XRay3DCraniofacialImageDataRow&>(*image);
        const auto& shared = volume.m_SharedFunctionalGroupsSequence.Item();
        ReadSpacing(shared.m_PixelMeasures.Item().m_PixelSpacing, m_Info);
        region = shared.m_FrameAnatomy.Item().m_AnatomicRegion;
        laterality = shared.m_FrameAnatomy.Item().m_FrameLaterality;
        // Where the frames do not state their own anatomy the loop ends at once and frameSides
        // stays empty, which makes IsLeft and IsRight fall back to the image's side. Otherwise
        // each frame adds an entry, with both flags false when its laterality is null, so that
        // position i stays frame i.
        for (int i = 0; volume.FramesStateTheirAnatomy() && i < m_Info.frameCount; ++i) {
            const CodedStringDataType<Laterality::Enum>& side =
                volume.GetFrameLaterality(static_cast<unsigned int>(i));
            m_Info.frameSides.push_back({!side.IsNull() && side.GetValue() == Laterality::Left,
                                         !side.IsNull() && side.GetValue() == Laterality::Right});
        }
        // Frames without an orientation add nothing, so here a position in the list need not be
        // the frame number: if only frames 0 and 2 have one, they land at 0 and 1.
        for (int i = 0; i < m_Info.frameCount; ++i) {
            const ImageOrientationDataType& own = volume.GetPerFrameFunctionalGroups(static_cast<unsigned int>(i))
                                                      .m_PlaneOrientation.Item()
                                                      .m_ImageOrientation;
            if (!own.IsNull())
                m_Info.orientations.push_back(ToVector(own));
        }
        m_Info.viewKind = ViewKind(GetImageViewType(image, angular));
    } else {
        // The identifiers, size, frame count and scan side set above remain; the fields set below
        // keep their defaults.
        return false;
    }
    m_Info.isAngular = angular;
    if (!image->m_PatientOrientation.IsNull()) {
        const PatientOrientationSetDataType& letters = image->m_PatientOrientation.GetValue(DirectionAxes::Row);
        m_Info.patientOrientationRow = letters.IsNull() ? std::string() : letters.ToString();
    }
    m_Info.isLeft = !laterality.IsNull() && laterality.GetValue() == Laterality::Left;
    m_Info.isRight = !laterality.IsNull() && laterality.GetValue() == Laterality::Right;
    const AnatomicRegion::Enum regionValue = region.GetEnum();
    m_Info.isEarOrTmj = regionValue == AnatomicRegion::Ear || regionValue == AnatomicRegion::TemporomandibularJoint;
    return result;
}

// Reads a single frame, builds a table from stored value to grey level, then writes the picture
// through it. The data set, the adapter and the table are local to the call, which is why no lock
// is taken here. The holder is assigned only once the picture is complete.
bool DCMHelper::GetFrame(int index, std::shared_ptr<wxImage>& holder, Reduce* reduce) const {
    std::unique_ptr<DataAdapter> adapter = CreateDataAdapter(DataAdapterType::VantelFile, m_Path);
    // A negative index must stop here: FindFrame takes an unsigned number, and -1 would turn into
    // a huge one.
    if (!adapter || index < 0)
        return false;
    PatientDataSet dataSet;
    DataCollection<InstanceDataRow*> rows;
    const std::int32_t flags = DicomCodecModule::DicomFileDataAdapter::ReadOneFrame;
    const std::int32_t frame = index, option1 = 1, option2 = 0;
    const SOPClass::Enum own = SOPClass::Unknown;
    if (!adapter->Fill(dataSet, rows, &flags, &frame, &option1, &option2, &own))
        return false;
    ImageDataRow* image = AsImage(rows.GetFirst());
    if (image == nullptr)
        return false;
    FrameContainerDataType::Frame* pixels = image->m_ImagePixel.m_Frames.FindFrame(static_cast<unsigned>(index));
    if (pixels == nullptr)
        return false;
    const int width = static_cast<int>(pixels->GetColumns().GetValue());
    const int height = static_cast<int>(pixels->GetRows().GetValue());
    const unsigned samples = pixels->GetSamplesPerPixel().GetValue();
    const unsigned bits = pixels->GetBitsStored().GetValue();
    const bool isSigned = pixels->GetSigned().GetValue();
    const int pitch = static_cast<int>(pixels->GetRowPitch().GetValue());
    // Later steps rest on these limits: the search for the lowest and highest sample needs at
    // least one pixel, the scaling divides by a range that would be 0 for 0 bits, and 16 bits keep
    // the table to 65536 entries at most.
    if (width <= 0 || height <= 0 || (samples != 1 && samples != 3) || bits == 0 || bits > 16)
        return false;
    for (unsigned c = 0; c < samples; ++c)
        if (pixels->GetPlane(c) == nullptr)
            return false;
    // Samples of more than 8 stored bits are read as 16-bit values, so a 12-bit frame takes two
    // bytes a sample. The row pitch is in bytes in either case.
    const bool wide = bits > 8;

    // Modality values windowed to 8 bits; without a stored window the stored values scaled to their
    // full range, which shows every image.
    double slope = 1.0, intercept = 0.0;
    const RescaleDataType& rescale = image->m_ImagePixel.m_ModalityLUT.m_Rescale;
    // A slope of 0 would map every sample to the intercept and leave a flat picture, so it is
    // treated like a missing one and 1 is kept.
    if (!rescale.m_Slope.IsNull() && rescale.m_Slope.GetValue() != 0.0)
        slope = rescale.m_Slope.GetValue();
    if (!rescale.m_Intercept.IsNull())
        intercept = rescale.m_Intercept.GetValue();
    double center = 0.0, windowWidth = 0.0;
    const bool windowed = FirstWindow(*image, center, windowWidth);
    // The level 0 end and the span of the scale. A window with center 40 and width 400 starts at
    // -160 and spans 400; without a window, 12 stored bits start at 0 and span 4095.
    const double low = windowed ? center - windowWidth / 2.0 : 0.0;
    const double range = windowed ? windowWidth : std::ldexp(1.0, static_cast<int>(bits)) - 1.0;

    // A grey frame has only plane 0, so all three pointers are set to it and no plane is asked for
    // that was not checked above.
    const unsigned char* planes[3];
    for (unsigned c = 0; c < 3; ++c)
        planes[c] = static_cast<const unsigned char*>(pixels->GetPlane(samples == 3 ? c : 0));
    // Every stored value maps to one 8-bit level: the mapping is made once per frame for the values the
    // frame holds (the range found first), and each pixel is then one look-up.
    unsigned first = 0, last = wide ? 65535u : 255u;
    if (wide) {
        // The start values are the wrong way round on purpose, so the first sample replaces both.
        // As the frame has at least one pixel, lowest ends no higher than highest, and the table
        // size below cannot wrap around.
        std::uint16_t lowest = 65535, highest = 0;
        for (unsigned c = 0; c < samples; ++c)
            for (int y = 0; y < height; ++y) {
                const auto* row = reinterpret_cast<const std::uint16_t*>(planes[c] + static_cast<std::ptrdiff_t>(y) * pitch);
                for (int x = 0; x < width; ++x) {
                    lowest = std::min(lowest, row[x]);
                    highest = std::max(highest, row[x]);
                }
            }
        first = lowest;
        last = highest;
    }
    std::vector<unsigned char> table(last - first + 1);
    // The table is indexed by the unsigned bit pattern, and the sign is applied only here: in a
    // signed 16-bit frame the pattern 65535 stands for -1. A frame holding both -1 and 1 therefore
    // gets a table from 1 to 65535, larger than needed but correct.
    for (unsigned raw = first; raw <= last; ++raw) {
        double value;
        if (wide)
            value = isSigned ? static_cast<double>(static_cast<std::int16_t>(raw)) : static_cast<double>(raw);
        else
            value = isSigned ? static_cast<double>(static_cast<std::int8_t>(raw)) : static_cast<double>(raw);
        // The window is given in modality values, so slope and intercept are applied first.
        // Without a window, low and range are in stored units and the value must stay as it is.
        if (windowed)
            value = value * slope + intercept;
        // With the window from -160 to 240, the value 40 gives 200 / 400 * 255 = 127.5, and adding
        // 0.5 before the cast makes it 128. The clamp comes before the cast because converting a
        // double that does not fit into an unsigned char is undefined.
        const double scaled = (value - low) / range * 255.0;
        table[raw - first] = static_cast<unsigned char>(std::clamp(scaled + 0.5, 0.0, 255.0));
    }
    const unsigned char* lut = table.data();
    const wxSize size(width, height);
    const wxSize reduced = reduce != nullptr ? reduce->GetTargetSize(width, height) : size;
    if (samples == 1 && IsWholeShrink(size, reduced)) {
        // The mean of a block of equal channels is the mean of its grey levels: the full-size picture
        // is never made.
        const int xFactor = width / reduced.x, yFactor = height / reduced.y;
        // The number of samples behind each output pixel: 512 x 512 reduced to 128 x 128 has
        // factors of 4 and a count of 16.
        const unsigned count = static_cast<unsigned>(xFactor * yFactor);
        auto out = std::make_shared<wxImage>(reduced.x, reduced.y, false);
        unsigned char* target = out->GetData();
        std::vector<unsigned> sums(static_cast<std::size_t>(reduced.x));
        for (int y = 0; y < reduced.y; ++y) {
            std::fill(sums.begin(), sums.end(), 0u);
            for (int y1 = 0; y1 < yFactor; ++y1) {
                // Source row y * yFactor + y1: with a factor of 4, output row 2 is made of source
                // rows 8 to 11. The offset is in bytes, so it is added before the cast to 16-bit
                // samples.
                const std::ptrdiff_t offset = static_cast<std::ptrdiff_t>(y * yFactor + y1) * pitch;
                const auto* wideRow = reinterpret_cast<const std::uint16_t*>(planes[0] + offset);
                const unsigned char* narrowRow = planes[0] + offset;
                int x = 0;
                // x runs on through the whole source row while the sums stand for one output row,
                // so the source is read in memory order and one row of sums is enough.
                for (unsigned& sum : sums)
                    for (int x1 = 0; x1 < xFactor; ++x1, ++x)
                        sum += lut[(wide ? wideRow[x] : narrowRow[x]) - first];
            }
            for (const unsigned sum : sums) {
                target[0] = target[1] = target[2] = static_cast<unsigned char>(sum / count);
                target += 3;
            }
        }
        holder = out;
        return true;
    }

    // The image memory is not cleared, as the loops below write every byte of it.
    auto out = std::make_shared<wxImage>(width, height, false);
    unsigned char* target = out->GetData();
    for (int y = 0; y < height; ++y) {
        const std::ptrdiff_t offset = static_cast<std::ptrdiff_t>(y) * pitch;
        if (samples == 1) {
            if (wide) {
                const auto* row = reinterpret_cast<const std::uint16_t*>(planes[0] + offset);
                for (int x = 0; x < width; ++x, target += 3)
                    target[0] = target[1] = target[2] = lut[row[x] - first];
            } else {
                const unsigned char* row = planes[0] + offset;
                for (int x = 0; x < width; ++x, target += 3)
                    target[0] = target[1] = target[2] = lut[row[x] - first];
            }
            // The grey loops have already moved the target to the next row; going on to the step
            // at the end of the loop would skip a row.
            continue;
        }
        // The planes are separate, while the image holds red, green and blue side by side. Each
        // plane fills every third byte, so plane 1 writes bytes 1, 4, 7 and so on. Only the
        // channel pointer moves, hence the step by a whole row afterwards.
        for (unsigned c = 0; c < 3; ++c) {
            unsigned char* channel = target + c;
            if (wide) {
                const auto* row = reinterpret_cast<const std::uint16_t*>(planes[c] + offset);
                for (int x = 0; x < width; ++x, channel += 3)
                    *channel = lut[row[x] - first];
            } else {
                const unsigned char* row = planes[c] + offset;
                for (int x = 0; x < width; ++x, channel += 3)
                    *channel = lut[row[x] - first];
            }
        }
        target += static_cast<std::ptrdiff_t>(width) * 3;
    }
    holder = out;
    // Reached by colour frames and by sizes that are no whole shrink. The reduction works on the
    // holder, so the full-size picture must be put there first.
    if (reduce != nullptr)
        reduce->Process(holder);
    return true;
}

} // namespace Gallery::Core
