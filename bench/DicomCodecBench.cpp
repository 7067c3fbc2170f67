// Loading one 512 x 512 slice of 16-bit samples from a DICOM file through our DICOM image codec (into an
// NxImage) beside DCMTK and GDCM reading the same file: native pixel data (unsigned, and signed as a CT
// stores it), JPEG lossless (first-order prediction) and lossless JPEG 2000. DCMTK's baseline is
// DcmFileFormat::loadFile and DcmPixelData::getUncompressedFrame, its decoded frame in a caller's buffer;
// DicomImage (which also applies the modality transform) and GDCM's ImageReader with Image::GetBuffer
// are shown beside it. The free DCMTK has no JPEG 2000 decoder, so that file is compared with GDCM only.
// Each of our rows reports its time over each other reader's ("ratio_*"), measured alternately in the
// same run.
#include "Dicom/NxImageCodecDicom.h"
#include "Image/NxImage.h"
#include "Jpeg2000/NxImageEncoderJpeg2000.h"

#include "ShortRun.h"

#include <benchmark/benchmark.h>

#include <dcmtk/config/osconfig.h>
#include <dcmtk/dcmdata/dcdeftag.h>
#include <dcmtk/dcmdata/dcfilefo.h>
#include <dcmtk/dcmdata/dcpixel.h>
#include <dcmtk/dcmdata/dcpixseq.h>
#include <dcmtk/dcmdata/dcpxitem.h>
#include <dcmtk/dcmdata/dcuid.h>
#include <dcmtk/dcmimgle/dcmimage.h>
#include <dcmtk/dcmjpeg/djdecode.h>
#include <dcmtk/dcmjpeg/djencode.h>
#include <dcmtk/dcmjpeg/djrplol.h>

#include <gdcmImage.h>
#include <gdcmImageReader.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr int Size = 512;

// A CT-like slice: air around a disc of tissue with a bright ring, smooth gradients and some noise, so
// that the compressed files are as large as a real slice's. Values are Hounsfield units from -1024.
std::vector<int> Slice() {
    std::vector<int> values(size_t(Size) * Size);
    uint32_t state = 12345;
    for (int y = 0; y < Size; ++y)
        for (int x = 0; x < Size; ++x) {
            state = state * 1664525u + 1013904223u;
            const int noise = int(state >> 27) - 16;
            const int dx = x - Size / 2, dy = y - Size / 2;
            const int r2 = dx * dx + dy * dy;
            int value = -1024;
            if (r2 < 200 * 200)
                value = 40 + (x + y) / 8 + noise;
            if (r2 >= 180 * 180 && r2 < 200 * 200)
                value = 1200 + noise;
            values[size_t(y) * Size + x] = value;
        }
    return values;
}

enum class Kind { NativeUnsigned, NativeSigned, JpegLossless, Jpeg2000 };

// The slice's stored samples: signed Hounsfield units, or unsigned values with the usual 1024 offset.
std::vector<Uint16> Stored(bool isSigned) {
    std::vector<Uint16> samples;
    for (int v : Slice())
        samples.push_back(Uint16(isSigned ? v : v + 1024));
    return samples;
}

bool Describe(DcmDataset& data, bool isSigned) {
    char uid[100];
    return data.putAndInsertString(DCM_SOPClassUID, UID_CTImageStorage).good() &&
           data.putAndInsertString(DCM_SOPInstanceUID, dcmGenerateUniqueIdentifier(uid)).good() &&
           data.putAndInsertString(DCM_Modality, "CT").good() &&
           data.putAndInsertUint16(DCM_SamplesPerPixel, 1).good() &&
           data.putAndInsertString(DCM_PhotometricInterpretation, "MONOCHROME2").good() &&
           data.putAndInsertUint16(DCM_Rows, Size).good() &&
           data.putAndInsertUint16(DCM_Columns, Size).good() &&
           data.putAndInsertUint16(DCM_BitsAllocated, 16).good() &&
           data.putAndInsertUint16(DCM_BitsStored, 16).good() &&
           data.putAndInsertUint16(DCM_HighBit, 15).good() &&
           data.putAndInsertUint16(DCM_PixelRepresentation, isSigned ? 1 : 0).good() &&
           data.putAndInsertString(DCM_RescaleIntercept, isSigned ? "0" : "-1024").good() &&
           data.putAndInsertString(DCM_RescaleSlope, "1").good();
}

// The lossless JPEG 2000 codestream of our own encoder, as one fragment after an empty offset table.
bool PutJpeg2000(DcmDataset& data, const std::vector<Uint16>& samples) {
    NxImage image;
    if (!image.Create(Size, Size, 1, 16))
        return false;
    for (int y = 0; y < Size; ++y)
        std::copy_n(samples.data() + size_t(y) * Size, Size,
                    reinterpret_cast<uint16_t*>(image.GetPlane(0) + int64_t(y) * image.GetPitch()));
    unsigned char* stream = nullptr;
    int length = 0;
    NxImageEncoderJpeg2000 encoder(&image, nullptr);
    if (!encoder.EncodeToMemory(stream, length))
        return false;
    std::vector<Uint8> fragment(stream, stream + length);
    delete[] stream;
    if (fragment.size() % 2 != 0)
        fragment.push_back(0);
    auto* sequence = new DcmPixelSequence(DCM_PixelSequenceTag);
    sequence->insert(new DcmPixelItem(DCM_PixelItemTag));
    auto* item = new DcmPixelItem(DCM_PixelItemTag);
    item->putUint8Array(fragment.data(), Uint32(fragment.size()));
    sequence->insert(item);
    auto* pixels = new DcmPixelData(DCM_PixelData);
    pixels->putOriginalRepresentation(EXS_JPEG2000LosslessOnly, nullptr, sequence);
    return data.insert(pixels).good();
}

bool WriteFile(Kind kind, const std::string& path) {
    const bool isSigned = kind == Kind::NativeSigned;
    const std::vector<Uint16> samples = Stored(isSigned);
    DcmFileFormat file;
    DcmDataset& data = *file.getDataset();
    if (!Describe(data, isSigned))
        return false;
    E_TransferSyntax syntax = EXS_LittleEndianExplicit;
    if (kind == Kind::Jpeg2000) {
        if (!PutJpeg2000(data, samples))
            return false;
        syntax = EXS_JPEG2000LosslessOnly;
    } else {
        if (data.putAndInsertUint16Array(DCM_PixelData, samples.data(), Uint32(samples.size())).bad())
            return false;
        if (kind == Kind::JpegLossless) {
            const DJ_RPLossless lossless(1, 0);
            syntax = EXS_JPEGProcess14SV1;
            if (data.chooseRepresentation(syntax, &lossless).bad() || !data.canWriteXfer(syntax))
                return false;
        }
    }
    return file.saveFile(path.c_str(), syntax).good();
}

// The four files, written once into a folder of their own that goes at exit.
class Files {
public:
    Files() {
        DJEncoderRegistration::registerCodecs();
        DJDecoderRegistration::registerCodecs();
        const char* base = std::getenv("TMPDIR");
        std::string pattern =
            std::string(base != nullptr && *base != '\0' ? base : "/tmp") + "/dicombench.XXXXXX";
        if (mkdtemp(pattern.data()) == nullptr)
            return;
        m_Folder = pattern;
        const char* names[] = {"native-unsigned.dcm", "native-signed.dcm", "jpeg-lossless.dcm",
                               "jpeg2000.dcm"};
        for (int k = 0; k < 4; ++k) {
            m_Paths[k] = m_Folder + "/" + names[k];
            if (!WriteFile(Kind(k), m_Paths[k]))
                m_Paths[k].clear();
        }
    }
    ~Files() {
        for (const std::string& path : m_Paths)
            if (!path.empty())
                std::remove(path.c_str());
        if (!m_Folder.empty())
            rmdir(m_Folder.c_str());
        DJDecoderRegistration::cleanup();
        DJEncoderRegistration::cleanup();
    }
    const std::string& Path(Kind kind) const { return m_Paths[int(kind)]; }

private:
    std::string m_Folder;
    std::string m_Paths[4];
};

const Files& TheFiles() {
    static const Files files;
    return files;
}

bool Ours(const std::string& path) {
    NxImage image;
    return NxImageCodecDicomLoad(image, path, nullptr, nullptr, 0) && image.width == Size;
}

bool DcmtkFrame(const std::string& path) {
    DcmFileFormat file;
    if (file.loadFile(path.c_str()).bad())
        return false;
    DcmDataset* data = file.getDataset();
    DcmElement* element = nullptr;
    if (data->findAndGetElement(DCM_PixelData, element).bad() || element == nullptr)
        return false;
    auto* pixels = static_cast<DcmPixelData*>(element);
    Uint32 size = 0;
    if (pixels->getUncompressedFrameSize(data, size).bad())
        return false;
    std::unique_ptr<Uint8[]> frame(new Uint8[size]);
    Uint32 startFragment = 0;
    OFString colourModel;
    return pixels->getUncompressedFrame(data, 0, startFragment, frame.get(), size, colourModel).good();
}

bool DcmtkDicomImage(const std::string& path) {
    DicomImage image(path.c_str());
    return image.getStatus() == EIS_Normal && image.getInterData() != nullptr;
}

bool Gdcm(const std::string& path) {
    gdcm::ImageReader reader;
    reader.SetFileName(path.c_str());
    if (!reader.Read())
        return false;
    const gdcm::Image& image = reader.GetImage();
    std::vector<char> buffer(image.GetBufferLength());
    return image.GetBuffer(buffer.data());
}

using Reader = bool (*)(const std::string&);

double SecondsPerCall(Reader read, const std::string& path, int calls) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < calls; ++i)
        benchmark::DoNotOptimize(read(path));
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / calls;
}

// Our time over theirs: the medians of rounds that run both alternately, so that both see the same state
// of the machine.
double Ratio(Reader theirs, const std::string& path) {
    constexpr int rounds = 15, calls = 10;
    std::vector<double> ours(rounds), other(rounds);
    for (int i = 0; i < rounds; ++i) {
        ours[i] = SecondsPerCall(Ours, path, calls);
        other[i] = SecondsPerCall(theirs, path, calls);
    }
    std::nth_element(ours.begin(), ours.begin() + rounds / 2, ours.end());
    std::nth_element(other.begin(), other.begin() + rounds / 2, other.end());
    return other[rounds / 2] > 0 ? ours[rounds / 2] / other[rounds / 2] : 0;
}

bool Run(benchmark::State& state, Reader read, Kind kind) {
    const std::string& path = TheFiles().Path(kind);
    if (path.empty() || !read(path)) {
        state.SkipWithError("the file could not be written or read");
        return false;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(read(path));
    return true;
}

void BM_Ours(benchmark::State& state, Kind kind) {
    if (!Run(state, Ours, kind))
        return;
    const std::string& path = TheFiles().Path(kind);
    if (kind != Kind::Jpeg2000) {
        state.counters["ratio_dcmtk_frame"] = Ratio(DcmtkFrame, path);
        state.counters["ratio_dicomimage"] = Ratio(DcmtkDicomImage, path);
    }
    state.counters["ratio_gdcm"] = Ratio(Gdcm, path);
}

void BM_DcmtkFrame(benchmark::State& state, Kind kind) {
    Run(state, DcmtkFrame, kind);
}

void BM_DcmtkDicomImage(benchmark::State& state, Kind kind) {
    Run(state, DcmtkDicomImage, kind);
}

void BM_Gdcm(benchmark::State& state, Kind kind) {
    Run(state, Gdcm, kind);
}

// Each decoder's row of a kind of file, in microseconds.
#define ORVANE_DECODER_ROW(decoder, kind)                                                                    \
    BENCHMARK_CAPTURE(decoder, kind, Kind::kind)->Unit(benchmark::kMicrosecond)->Apply(ShortRun)
ORVANE_DECODER_ROW(BM_Ours, NativeUnsigned);
ORVANE_DECODER_ROW(BM_DcmtkFrame, NativeUnsigned);
ORVANE_DECODER_ROW(BM_DcmtkDicomImage, NativeUnsigned);
ORVANE_DECODER_ROW(BM_Gdcm, NativeUnsigned);
ORVANE_DECODER_ROW(BM_Ours, NativeSigned);
ORVANE_DECODER_ROW(BM_DcmtkFrame, NativeSigned);
ORVANE_DECODER_ROW(BM_DcmtkDicomImage, NativeSigned);
ORVANE_DECODER_ROW(BM_Gdcm, NativeSigned);
ORVANE_DECODER_ROW(BM_Ours, JpegLossless);
ORVANE_DECODER_ROW(BM_DcmtkFrame, JpegLossless);
ORVANE_DECODER_ROW(BM_DcmtkDicomImage, JpegLossless);
ORVANE_DECODER_ROW(BM_Gdcm, JpegLossless);
ORVANE_DECODER_ROW(BM_Ours, Jpeg2000);
ORVANE_DECODER_ROW(BM_Gdcm, Jpeg2000);

} // namespace
