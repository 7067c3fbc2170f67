#pragma once

#include <cstdint>
#include <string>

#include "DataSet/DataCollection.h"
#include "DataTypes/CoreMultiDataType.h"
#include "DataTypes/ImagePixelDataType.h"
#include "DataTypes/LUTDataType.h"
#include "DataTypes/ValuePositions.h"
#include "DataTypes/WindowDataType.h"
#include "DicomImageLoader/DicomImageInfo.h"
#include "DicomImageLoader/DicomWindowList.h"
#include "DicomImageLoader/InstanceFamily.h"

class NxBuffer2D;
class NxImage;
class NxLut;

namespace Orvane::DataModule {
class ImageDataRow;
class InstanceDataRow;
class PatientDataSet;
} // namespace Orvane::DataModule

// Turns DICOM files into displayable images: the file is read into a patient data set through the
// data adapters, one frame of the first image becomes a planar unsigned NxImage (signed samples
// moved into the unsigned range, palette colour images expanded to three channels), and on request
// the grey values go through the modality rescale, a VOI window and the MONOCHROME1 inversion in
// one look-up table. Every function answers false on failure and then leaves the output image
// empty; nothing is logged here. No state: separate calls on separate data sets and images may run
// on any threads at once.
namespace DicomImageLoader {

using PaletteTables = Orvane::DataModule::CoreMultiDataType<Orvane::DataModule::LUTDataType,
                                                            Orvane::DataModule::PaletteColor::Enum>;
using WindowTables = Orvane::DataModule::CoreMultiDataType<Orvane::DataModule::WindowDataType, unsigned int>;
using InstanceRows = Orvane::DataModule::DataCollection<Orvane::DataModule::InstanceDataRow*>;

// Read options of the DICOM file adapter used here: none, the icon's frame, one main frame.
constexpr std::int32_t ReadRowsOnly = 0;
constexpr std::int32_t ReadIconFrame = 16;
constexpr std::int32_t ReadOneFrame = 256;

// ---- Files ----

// Reads the file into the data set (emptied first when `clear`), the instance rows read going to
// `rows`: the reader is chosen by the file's content, the system's own DICOM file and DICOMDIR
// readers standing in for the external library's; `number` is the frame to read. When the read fails
// for a reason the reader names (a frame the file ends inside), `failure` gets its text.
bool ReadFile(Orvane::DataModule::PatientDataSet& dataSet, std::int32_t options, const std::string& path,
              std::int32_t number, bool clear, InstanceRows& rows, std::string* failure = nullptr);
// The same with options 0 and rows the caller does not need: always, only a DICOMDIR, or only a
// file the probe recognises. A refused file leaves the data set cleared when `clear` is set.
bool ReadFile(Orvane::DataModule::PatientDataSet& dataSet, const std::string& path, bool clear);
bool ReadDicomDir(Orvane::DataModule::PatientDataSet& dataSet, const std::string& path, bool clear);
bool ReadKnownFile(Orvane::DataModule::PatientDataSet& dataSet, const std::string& path, bool clear);

bool IsDicomFile(const std::string& path);
bool IsDicomDir(const std::string& path);
bool IsKnownFile(const std::string& path);

// ---- Frames and tables ----

// The row itself when it is an image, else null.
Orvane::DataModule::ImageDataRow* GetImageRow(Orvane::DataModule::InstanceDataRow* row);

// Channel `channel` of the table from a DICOM look-up table: entries below its first mapped value
// take its first value, those past its last mapped one its last value (PS3.3 C.11.1). Only the
// entries the data really holds are read. False for a null or short table, a word size other than
// 8 or 16, an invalid table or channel.
bool FillLutChannel(NxLut& lut, const Orvane::DataModule::LUTDataType& lutData, int channel);

// The module's rescale; false when it has no modality LUT module or an incomplete rescale.
bool GetRescale(const Orvane::DataModule::ImagePixelDataType& pixels, double& slope, double& intercept);

// Window n of the list; false when every window is null or window n is incomplete.
bool GetWindow(const WindowTables& windows, unsigned int n, double& centre, double& width);

// The defaults of the bits stored b (offset 2^(b-1) for signed samples, else 0; centre 0 for signed
// samples, else 2^(b-1); width 2^b), then window n of the VOI module over them. False, with the
// defaults left, when the module has no VOI module or no such window; false with only the offset
// set to 0 when the bits stored are unknown.
bool GetWindowOrDefault(const Orvane::DataModule::ImagePixelDataType& pixels, std::int32_t& offset, double& width,
                        double& centre, unsigned int n);

// One channel per palette table (keys 0, 1, 2 ... in a row), from `bitsStored` input bits to the
// tables' descriptor bits. False, with the table reset, when the palette is null, a key is missing
// or a table's bits differ from the first one's.
bool BuildPaletteLut(int bitsStored, const PaletteTables& palettes, NxLut& lut);

// ---- Images ----

// Frame n of the module as a planar unsigned image of its bits stored; a palette image becomes
// three channels through its palette. Every sample holds only its bits stored afterwards.
bool LoadFrame(const Orvane::DataModule::ImagePixelDataType& pixels, NxImage& image, unsigned int n);
// LoadFrame, then (with `apply`) the rescale, window `windowIndex` and MONOCHROME1 inversion when
// any of them changes a value.
bool LoadImage(const Orvane::DataModule::ImagePixelDataType& pixels, NxImage& image, unsigned int n,
               unsigned int windowIndex, bool apply);
// Maps the source's samples through one table: minus the offset, rescaled, windowed and inverted
// when asked, into the destination's bits. The source may be the destination. True, with the
// destination untouched, when no table can be made for those bits (below 8).
bool ApplyRescaleAndWindow(const NxBuffer2D& source, NxBuffer2D& destination, double slope, double intercept,
                           int centre, int width, int offset, bool invert);
bool ApplyRescaleAndWindow(const NxBuffer2D& source, NxBuffer2D& destination, const DicomWindowList& windows,
                           unsigned int windowIndex);

// The file's first instance row's frame n as an image (options, 256 unless given, are the read
// options), described in `info` when given; read into `dataSet` when given, else into a data set of
// the call's own. A frame the file ends inside is not shown: the load fails, `failure` (when given)
// naming the file and the bytes missing.
bool LoadFile(const std::string& path, NxImage& image, unsigned int n, unsigned int windowIndex, bool apply,
              DicomImageInfo* info, Orvane::DataModule::PatientDataSet* dataSet, std::int32_t options,
              std::string* failure = nullptr);
bool LoadFile(const std::string& path, NxImage& image, unsigned int n, unsigned int windowIndex, bool apply,
              DicomImageInfo* info, Orvane::DataModule::PatientDataSet* dataSet);
bool LoadFile(const std::string& path, NxImage& image, unsigned int n, unsigned int windowIndex, bool apply,
              DicomImageInfo* info);
// Frame 0, window 0, tables applied, of the first instance's image (or a raw-data row's icon).
bool LoadFirstImage(const std::string& path, NxImage& image);

// ---- Description ----

InstanceFamily::Enum GetInstanceFamily(Orvane::DataModule::InstanceDataRow* row);
bool FillInfo(Orvane::DataModule::InstanceDataRow* row, unsigned int n, DicomImageInfo& info);
bool FillInfo(const std::string& path, unsigned int n, DicomImageInfo& info);

} // namespace DicomImageLoader
