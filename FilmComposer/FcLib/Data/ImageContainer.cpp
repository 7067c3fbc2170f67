/*
 * Loads an image from a DICOM file or a data set into frames that carry a picture, overlays and a
 * description, and serves them in a chosen order. Both kinds of source go through one Load, which
 * derives letters and treatments from the display conventions, so these must be set first. Callers
 * give positions, which m_FrameOrder turns into frame numbers; blank frames lie behind the
 * source's own. In a background load the frames start with a shared black picture and an
 * ImageLoader is started over the file. SetFrameImage replaces a frame's picture and passes copies
 * to derived containers.
 */
#include "FcLib/Data/ImageContainer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <sstream>
#include <stdexcept>
#include <sys/stat.h>
#include <utility>

#include "Annotation/Overlays/OverlayLayers.h"
#include "FcLib/Data/ConverterTools.h"
#include "FcLib/Data/DataObserver.h"
#include "FcLib/Data/DicomImageLoadHelpers.h"
#include "FcLib/Data/DisplayConventions.h"
#include "FcLib/Data/ImageData.h"
#include "FcLib/Data/ImageLoader.h"
#include "FcLib/Data/XMLOverlayReader.h"
#include "Image/NxImage.h"
#include "TraceLog/TraceLogFormatter.h"

namespace FcLib {

namespace {

std::string Narrow(const wxString& text) {
    return text.utf8_string();
}

// A picture's smallest and largest sample, read as unsigned numbers; the full range of its pixel type
// when it holds none.
void GetPixelValueRange(const NxImage& image, double& minimum, double& maximum) {
    const unsigned bits = image.bits;
    minimum = 0.0;
    // This is the answer for a picture without readable samples: 12 bits give 0 to 4095, while 0
    // bits or 32 and more give 0 to 0.
    maximum = bits > 0 && bits < 32 ? std::ldexp(1.0, static_cast<int>(bits)) - 1.0 : 0.0;
    if (!image.IsValid() || image.width < 1 || image.height < 1)
        return;
    // Samples of other sizes than one or two bytes are not scanned and keep the full range set
    // above.
    const unsigned bytes = image.GetStorageBytes();
    if (bytes != 1 && bytes != 2)
        return;
    uint32_t low = UINT32_MAX, high = 0;
    for (unsigned c = 0; c < image.channels; ++c)
        for (int y = 0; y < image.height; ++y) {
            // Rows are reached through the pitch, not the width, since a row may be padded in
            // memory.
            const unsigned char* row = image.GetPlane(static_cast<int>(c)) + std::ptrdiff_t(y) * image.GetPitch();
            for (int x = 0; x < image.width; ++x) {
                uint32_t v = row[x * static_cast<int>(bytes)];
                if (bytes == 2) {
                    uint16_t sample = 0;
                    // The copy through memcpy reads two bytes without asking for an aligned
                    // address.
                    std::memcpy(&sample, row + 2 * x, 2);
                    v = sample;
                }
                low = std::min(low, v);
                high = std::max(high, v);
            }
        }
    minimum = low;
    maximum = high;
}

// Sizes below 1 are raised to 1, so a source whose size could not be read still gets a valid
// placeholder.
std::shared_ptr<NxImage> BlackPicture(int width, int height) {
    auto picture = std::make_shared<NxImage>();
    if (picture->Create(std::max(width, 1), std::max(height, 1), 3, 8))
        picture->Zero();
    return picture;
}

// The overlay keeps the letters by their positions (left, right, top, bottom) as its label sides: its
// top side lies at 98 % of the height counted from the bottom, as the cells' overlays are drawn.
OrientationLabels LabelsOfOverlay(const Annotation::OverlayLayers* overlays) {
    return overlays != nullptr ? overlays->GetOrientationLabels() : OrientationLabels();
}

// Never returns null: a missing or invalid picture gives an empty NxImage, which callers must tell
// by IsValid.
std::shared_ptr<NxImage> CopyPicture(const std::shared_ptr<NxImage>& picture) {
    auto copy = std::make_shared<NxImage>();
    if (picture != nullptr && picture->IsValid())
        picture->CopyTo(*copy);
    return copy;
}

// Picture and overlays are duplicated, not shared, so changing the copy's samples or letters
// leaves the original frame alone. Absent overlays stay absent.
std::shared_ptr<ImageData> CopyFrame(const ImageData& frame) {
    const std::shared_ptr<Annotation::OverlayLayers> overlays = frame.GetOverlays();
    return std::make_shared<ImageData>(CopyPicture(frame.GetImage()),
                                       overlays ? std::make_shared<Annotation::OverlayLayers>(*overlays) : nullptr,
                                       frame.GetInfo());
}

void Log(int level, const char* format, const std::string& a, const std::string& b = std::string()) {
    TraceLog::Formatter(__FILE__, __LINE__, TraceLog::ModuleNone, level)(format, a.c_str(), b.c_str());
}

} // namespace

// What a load reads of its source: the description, each frame's picture, and the overlay document.
class ContainerSource {
public:
    virtual ~ContainerSource() = default;
    // On false Load goes on with the caller's fallback type, so an implementation should leave the
    // description in a usable state.
    virtual bool ReadInfo(ImageDataInfo& info, int& width, int& height, FrameCosinesList& sets) = 0;
    // Load dereferences the result for its bit depth and value range, so an implementation must
    // not return null.
    virtual std::shared_ptr<NxImage> Decode(int frame, const std::shared_ptr<NxImage>& fallback) = 0;
    virtual bool IsFile() const = 0;
    virtual std::string Path() const = 0;
    // Dereferences without a test: each subclass has to create m_Overlays in its constructor.
    const XMLOverlayReader& Overlays() const { return *m_Overlays; }

protected:
    std::unique_ptr<XMLOverlayReader> m_Overlays;
};

namespace {

class DicomFileSourceReader : public ContainerSource {
public:
    DicomFileSourceReader(const wxString& path, const wxString& overlayPath) : m_Path(path) {
        m_Overlays = std::make_unique<XMLOverlayReader>(Narrow(overlayPath));
    }
    bool ReadInfo(ImageDataInfo& info, int& width, int& height, FrameCosinesList& sets) override {
        if (ReadImageInfoFromFile(m_Path, info, sets, width, height))
            return true;
        // An unreadable file still yields frames, so the description gets a source name and a
        // patient name to show.
        info.m_SourceName = m_Path;
        info.m_PatientDisplayName = "Unknown";
        return false;
    }
    std::shared_ptr<NxImage> Decode(int frame, const std::shared_ptr<NxImage>& fallback) override {
        return ImageLoader::LoadImage(Narrow(m_Path), frame, fallback);
    }
    bool IsFile() const override { return true; }
    std::string Path() const override { return Narrow(m_Path); }

private:
    // A reference, not a copy: the path has to outlive the reader, which holds because
    // LoadFromFile keeps the reader on its own stack.
    const wxString& m_Path;
};

class DataSetSourceReader : public ContainerSource {
public:
    DataSetSourceReader(Orvane::DataModule::PatientDataSet* dataSet, const std::string& seriesUid,
                        const std::string& overlayXml)
        : m_DataSet(dataSet), m_SeriesUid(seriesUid) {
        std::istringstream text(overlayXml);
        m_Overlays = std::make_unique<XMLOverlayReader>(text);
    }
    bool ReadInfo(ImageDataInfo& info, int& width, int& height, FrameCosinesList& sets) override {
        return ReadImageInfoFromDataSet(m_DataSet, m_SeriesUid, info, sets, width, height);
    }
    std::shared_ptr<NxImage> Decode(int frame, const std::shared_ptr<NxImage>& fallback) override {
        return LoadFrameFromDataSet(m_DataSet, m_SeriesUid, frame, fallback);
    }
    bool IsFile() const override { return false; }
    std::string Path() const override { return m_SeriesUid; }

private:
    // Not owned, and used only while the load runs.
    Orvane::DataModule::PatientDataSet* m_DataSet;
    std::string m_SeriesUid;
};

} // namespace

ImageContainer::ImageContainer(const wxString& path, const wxString& overlayPath, int fallbackType, bool background) {
    // Throws before anything is read when the conventions are unset, since Load works out letters
    // and treatments from them.
    CheckGlobalDisplayConventions();
    LoadFromFile(path, overlayPath, 0, fallbackType, background);
    m_SourcePath = path;
    m_OverlayPath = overlayPath;
}

ImageContainer::ImageContainer(Orvane::DataModule::PatientDataSet* dataSet, const std::string& seriesUid,
                               const std::string& overlayXml, int fallbackType) {
    CheckGlobalDisplayConventions();
    LoadFromDataSet(dataSet, seriesUid, overlayXml, 0, fallbackType);
    m_SourcePath = wxString::FromUTF8(seriesUid);
}

ImageContainer::ImageContainer(std::shared_ptr<ImageData> frame) {
    CheckGlobalDisplayConventions();
    // The frame has to be in place first, as both resets below take their size from the frame
    // count.
    m_Frames.Append(std::move(frame));
    ResetDerivedContainers();
    ResetFrameOrder();
}

ImageContainer::ImageContainer(FcImageType type, int frameCount) {
    CheckGlobalDisplayConventions();
    m_SourceTime = wxDateTime::Now();
    ImageDataInfo info;
    info.m_DoctorName = "DoctorName";
    info.m_InstitutionName = "InstitutionName";
    info.m_PatientDisplayName = "PatientName";
    info.m_ModelName = "ModelName";
    info.m_StudyDate = wxDateTime::Today();
    info.m_BirthDate = wxDateTime::Today();
    info.m_BirthDate.SetHour(12).SetMinute(12);
    info.m_PixelSpacingX = 0.265;
    info.m_PixelSpacingY = 0.265;
    info.m_PixelSpacingKnown = false;
    // Centre 128 and width 256 span the values of an 8-bit picture.
    info.SetWindow(128, 256);
    const std::shared_ptr<NxImage> missing = MakeMissingImage(64, 64);
    for (int i = 0; i < frameCount; ++i)
        m_Frames.Append(std::make_shared<ImageData>(ImageLoader::LoadImage(GetIconFileName(type), 0, missing),
                                                    nullptr, info));
    ResetDerivedContainers();
    ResetFrameOrder();
}

// Copies the source's own frames only: its blank frames are left out, and its frame order is not
// taken over but starts again as 0, 1, 2 and so on.
ImageContainer::ImageContainer(const ImageContainer& source)
    : DataContainer(), TimeStamper(), std::enable_shared_from_this<ImageContainer>(),
      m_SourceTime(source.m_SourceTime), m_OrientationsOnEveryFrame(source.m_OrientationsOnEveryFrame),
      m_IsCopy(true), m_SourcePath(source.m_SourcePath), m_OverlayPath(source.m_OverlayPath) {
    // The source's loader may be handing a frame its picture while the copy is made.
    for (int i = 0; i < source.GetSourceFrameCount(); ++i) {
        std::shared_ptr<ImageData> frame;
        source.m_Frames.Read(i, [&frame](const ImageData& shown) { frame = CopyFrame(shown); });
        // When Read hands over nothing, the frame is fetched by number and copied, so the copy
        // keeps the same frame numbers.
        m_Frames.Append(frame ? frame : CopyFrame(*source.GetFrameAt(i)));
    }
    ResetDerivedContainers();
    ResetFrameOrder();
}

ImageContainer::~ImageContainer() {
    // The loader holds a bare pointer to this container, so it must end before the frames and
    // lists are destroyed.
    StopLoader();
}

std::shared_ptr<ImageContainer> ImageContainer::Clone() const {
    std::shared_ptr<ImageContainer> copy(new ImageContainer(*this));
    // The frames still to be decoded reach the copy too.
    for (int i = 0; i < copy->GetSourceFrameCount(); ++i)
        RegisterDerived(i, copy);
    return copy;
}

std::shared_ptr<ImageContainer> ImageContainer::ExtractFrame(int position) {
    // The position is translated once and the number used from here on, for the copy as well as
    // for the registration. A blank frame cannot be extracted: its number lies past the source's
    // frames, so GetFrameAt throws.
    const int number = GetFrameNumber(position);
    const std::shared_ptr<ImageData> frame = GetFrameAt(number);
    auto extracted = std::make_shared<ImageContainer>(CopyFrame(*frame));
    extracted->m_IsCopy = true;
    extracted->m_SourcePath = m_SourcePath;
    extracted->m_OverlayPath = m_OverlayPath;
    extracted->m_OrientationsOnEveryFrame = m_OrientationsOnEveryFrame;
    // Registered under the frame's number, not its position, because SetFrameImage looks up
    // waiting containers by number.
    RegisterDerived(number, extracted);
    return extracted;
}

void ImageContainer::RegisterDerived(int frameNumber, const std::shared_ptr<ImageContainer>& derived) const {
    std::lock_guard<std::mutex> lock(m_DerivedLock);
    // The list keeps weak references, so being registered does not keep a derived container alive.
    // A number outside the list is ignored.
    if (frameNumber >= 0 && static_cast<size_t>(frameNumber) < m_DerivedContainers.size())
        m_DerivedContainers[static_cast<size_t>(frameNumber)].push_back(derived);
}

void ImageContainer::ResetDerivedContainers() {
    std::lock_guard<std::mutex> lock(m_DerivedLock);
    // One empty list for each frame now held. Earlier registrations are dropped, so this must run
    // whenever the number of frames changes, or later numbers would miss the list.
    m_DerivedContainers.assign(static_cast<size_t>(std::max(m_Frames.Count(), 0)), {});
}

void ImageContainer::StopLoader() {
    // The destructor sets the stop request and joins: no picture arrives once it has returned.
    m_Loader.reset();
}

void ImageContainer::LoadFromFile(const wxString& path, const wxString& overlayPath, int maxFrames, int fallbackType,
                                  bool background) {
    DicomFileSourceReader source(path, overlayPath);
    Load(source, maxFrames, fallbackType, background);
    m_SourceTime = LatestModificationTime(path, overlayPath);
    // An order is already there after Reload, which stores the caller's before loading; only an
    // empty one is replaced by the natural sequence.
    if (m_FrameOrder.empty())
        ResetFrameOrder();
}

void ImageContainer::LoadFromDataSet(Orvane::DataModule::PatientDataSet* dataSet, const std::string& seriesUid,
                                     const std::string& overlayXml, int maxFrames, int fallbackType) {
    DataSetSourceReader source(dataSet, seriesUid, overlayXml);
    // Always in the foreground: the data set pointer is needed only until this call returns.
    Load(source, maxFrames, fallbackType, false);
    // A default wxDateTime is invalid, which marks a source without a file time.
    m_SourceTime = wxDateTime();
    if (m_FrameOrder.empty())
        ResetFrameOrder();
}

// Fills the container in a fixed sequence: description, pictures, window, treatments, letters,
// frames, and last the background loader or the notifications. It throws std::out_of_range for a
// source without frames, before the old frames are touched.
void ImageContainer::Load(ContainerSource& source, int maxFrames, int fallbackType, bool background) {
    m_IsCopy = false;
    m_BlankFrameCount = 0;
    ImageDataInfo info;
    FrameCosinesList sets;
    int width = 0, height = 0;
    const bool loaded = source.ReadInfo(info, width, height, sets);
    if (!loaded)
        info.m_ImageType = fallbackType;
    const bool fb = IsFrontToBack(), hf = IsHeadToFeet(), lr = IsLeftToRight();
    OrientationLabels labelsAll;
    if (info.ConventionsApply())
        labelsAll = ComputeConventionLabels(info.m_Orientation, fb, hf, lr);
    TraceLog::Formatter(__FILE__, __LINE__, TraceLog::ModuleNone, TraceLog::LevelInformation)(
        "%s", Narrow(FormatOrientationVectors(info.m_Orientation.m_Cosines)).c_str());
    TraceLog::Formatter(__FILE__, __LINE__, TraceLog::ModuleNone, TraceLog::LevelInformation)(
        "%s", Narrow(FormatOrientationLabels(labelsAll)).c_str());

    // A limit of 0 means all frames: of 40 frames, a limit of 0 loads 40, a limit of 10 loads 10
    // and a limit of 50 again 40.
    int n = info.m_FrameCount;
    if (maxFrames != 0)
        n = std::min(n, maxFrames);
    // A single frame is decoded at once, as there is nothing to gain from a loader thread.
    background = background && n > 1;
    const std::shared_ptr<NxImage> placeholder = BlackPicture(width, height);
    // All entries share one placeholder; in a background load the frames are built with it and
    // wait for their pictures.
    std::vector<std::shared_ptr<NxImage>> pictures(static_cast<size_t>(std::max(n, 0)), placeholder);
    if (!background) {
        for (int i = 0; i < n; ++i) {
            pictures[size_t(i)] = source.Decode(i, placeholder);
            if (info.m_ImageType == FcImageTypes::None || !loaded) {
                // Without a usable window of its own the image gets the full range of its depth: 8
                // bits give centre 128 and width 256, 12 bits give 2048 and 4096. The description
                // is common to the frames, so the last decoded picture decides.
                const double range = std::ldexp(1.0, static_cast<int>(pictures[size_t(i)]->bits));
                info.SetWindow(range / 2.0, range);
            }
        }
    }
    double overlayWidth = 0, overlayCentre = 0;
    // Runs after the default above, so a window saved in the overlay document takes precedence
    // over it and over the source's.
    if (source.Overlays().GetWindowing(overlayWidth, overlayCentre))
        info.SetWindow(overlayCentre, overlayWidth);
    if (pictures.empty())
        throw std::out_of_range("ImageContainer: the source holds no frame");
    // The first picture alone sets the range written to all frames.
    GetPixelValueRange(*pictures[0], info.m_PixelRangeMin, info.m_PixelRangeMax);

    int treatment = ComputeTreatment(info, fb, hf, lr);
    bool legacy = false;
    const int quadrant = info.m_Orientation.GetQuadrant(legacy);
    m_OrientationsOnEveryFrame = true;
    bool useAll = false;
    // Patient orientation letters describe the image as a whole, so one treatment and one set of
    // letters then serve all frames, and types and cosines of single frames do not decide them.
    if (info.ConventionsApply() && info.m_Orientation.m_Known && info.m_Orientation.m_FromPatientOrientation) {
        useAll = true;
        // The treatment is derived from the untreated letters; exchanging them first would make
        // the result depend on itself.
        treatment = TreatmentFromLabels(labelsAll, fb, hf, lr);
        ApplyTreatmentToLabels(labelsAll, treatment, info.m_Orientation);
    }
    // Builds the description of one frame from the common one: its own cosines where the source
    // lists any, and its own type where the source names one. The list of types is cleared, as it
    // belongs to the whole image.
    const auto frameInfoOf = [&](int i) {
        ImageDataInfo frameInfo = info;
        frameInfo.m_FrameImageTypes.clear();
        if (!sets.empty()) {
            // A frame without cosines of its own has no orientation; its quadrant stays.
            frameInfo.m_Orientation.SetCosines(
                static_cast<size_t>(i) < sets.size() ? sets[size_t(i)] : ImageOrientation::Cosines());
        }
        if (!useAll && static_cast<size_t>(i) < info.m_FrameImageTypes.size())
            frameInfo.m_ImageType = info.m_FrameImageTypes[size_t(i)];
        return frameInfo;
    };
    // A frame of its own side is of its own type, turned by it and its own directions: the frames of both
    // joints, each to be seen from its side, run opposite ways.
    std::vector<int> treatments(static_cast<size_t>(std::max(n, 0)), treatment);
    // Frames beyond the list of types keep the common treatment. With 10 frames and 6 types,
    // frames 0 to 5 get their own and 6 to 9 the common one.
    for (int i = 0; !useAll && i < n && static_cast<size_t>(i) < info.m_FrameImageTypes.size(); ++i)
        treatments[size_t(i)] = ComputeTreatment(frameInfoOf(i), fb, hf, lr);
    // The first frame's letters are the yardstick for the comparison in the loop below.
    const OrientationLabels first = FrameOrientationLabels(
        0, sets, treatments.empty() ? treatment : treatments.front(), quadrant, legacy);
    // A loader of an earlier load must have ended before the frames it fills are replaced.
    StopLoader();
    m_Frames.RestartFill();
    for (int i = 0; i < n; ++i) {
        OrientationLabels letters;
        if (useAll) {
            letters = labelsAll;
            m_OrientationsOnEveryFrame = false;
        } else {
            letters = FrameOrientationLabels(i, sets, treatments[size_t(i)], quadrant, legacy);
            // While the loop runs, the member means "all letters equal so far"; a single differing
            // frame turns it false for good.
            m_OrientationsOnEveryFrame = m_OrientationsOnEveryFrame && letters == first;
        }
        auto overlays = std::make_shared<Annotation::OverlayLayers>(source.Overlays().GetLayers(i),
                                                                   letters, info.IsCalibrated());
        m_Frames.Append(std::make_shared<ImageData>(pictures[size_t(i)], overlays, frameInfoOf(i)));
    }
    ResetDerivedContainers();
    // The meaning is turned round here. Equal letters on all frames end as false, differing
    // letters as true; the patient orientation branch set false above and so ends as true.
    m_OrientationsOnEveryFrame = !m_OrientationsOnEveryFrame;
    // Every frame in turn, up to the first without a picture.
    for (int i = 0; i < n; ++i)
        if (!SetFrameTreatment(i, treatments[size_t(i)]))
            break;
    if (background && source.IsFile()) {
        // Started only now because the loader receives this container and the frames and derived
        // lists have to be ready for it. The order is handed over as it stands, which may be empty
        // when none was set before the load.
        m_Loader = std::make_unique<ImageLoader>(source.Path(), n, m_FrameOrder, placeholder, this);
    } else {
        for (int i = 0; i < n; ++i)
            m_Frames.Notify(i, PictureChanged);
    }
    if (m_FrameOrder.empty())
        ResetFrameOrder();
    // The clamp keeps an order that names a frame beyond a limited load from throwing here; with
    // 10 loaded frames, number 25 is looked up as 9. The frame serves the log text only.
    const std::shared_ptr<ImageData> shown = GetFrameCount() > 0 ? GetFrameAt(std::clamp(GetFrameNumber(0), 0, n - 1)) : nullptr;
    TraceLog::Formatter(__FILE__, __LINE__, TraceLog::ModuleNone, TraceLog::LevelInformation)(
        "DISPLAY CONVENTION - Image(%s):\r\n\t\t\t Treatment is(%d)", Narrow(info.m_SourceName).c_str(),
        shown != nullptr ? shown->GetInfo().m_Treatment : treatment);
    Touch();
}

int ImageContainer::GetFrameCount() const {
    // Counts positions, not source frames: an order of 3 out of 10 frames gives 3, and blank
    // frames in the order count too.
    return m_FrameOrder.empty() ? GetSourceFrameCount() : static_cast<int>(m_FrameOrder.size());
}

int ImageContainer::GetSourceFrameCount() const {
    // Blank frames sit at the end of the list, so the source's frames are numbers 0 up to this
    // count, exclusive.
    return m_Frames.Count() - m_BlankFrameCount;
}

bool ImageContainer::IsEmpty() const {
    return m_Frames.IsEmpty();
}

int ImageContainer::GetFrameNumber(int position) const {
    if (position < 0)
        throw std::out_of_range("ImageContainer");
    // A position past the end throws std::out_of_range through at(), just like a negative one.
    return m_FrameOrder.at(static_cast<size_t>(position));
}

std::shared_ptr<ImageData> ImageContainer::GetFrame(int position) const {
    const int number = GetFrameNumber(position);
    // Blank frames lie past the source's frames, in the list's slots.
    if (number >= GetSourceFrameCount() && number < m_Frames.Count())
        return m_Frames.Get(number);
    return GetFrameAt(number);
}

std::shared_ptr<ImageData> ImageContainer::GetFrameAt(int frameNumber) const {
    if (frameNumber < 0 || frameNumber >= GetSourceFrameCount()) {
        TraceLog::Formatter(__FILE__, __LINE__, TraceLog::ModuleNone,
                            TraceLog::LevelError)("%s", "Frame index is out of bounds");
        throw std::out_of_range("ImageContainer");
    }
    return m_Frames.Get(frameNumber);
}

bool ImageContainer::ReadFrameAt(int frameNumber, const std::function<void(const ImageData&)>& reading) const {
    // Unlike GetFrameAt, a number out of range is answered with false, without a log entry or an
    // exception.
    if (frameNumber < 0 || frameNumber >= GetSourceFrameCount())
        return false;
    return m_Frames.Read(frameNumber, reading);
}

bool ImageContainer::IsBlankFrame(int position) const {
    // Blanks take the last positions: with 5 positions and 2 blanks, 3 and 4 are blank.
    return position >= GetFrameCount() - m_BlankFrameCount;
}

std::vector<int> ImageContainer::FrameNumbersOf(int position) const {
    std::vector<int> numbers;
    // Position -1 stands for all source frames, including those the current order leaves out;
    // blank frames are not among them.
    if (position == -1) {
        for (int i = 0; i < GetSourceFrameCount(); ++i)
            numbers.push_back(i);
    } else {
        numbers.push_back(GetFrameNumber(position));
    }
    return numbers;
}

bool ImageContainer::SetWindow(int position, double centre, double width) {
    bool changed = false;
    for (const int number : FrameNumbersOf(position)) {
        bool done = false;
        m_Frames.Modify(number, [&](ImageData& frame) {
            // A frame without a picture keeps its window, is not announced to listeners and does
            // not count towards the result.
            if (frame.GetImage() == nullptr)
                return;
            frame.GetInfo().m_WindowTool.SetCenter(centre);
            frame.GetInfo().m_WindowTool.SetWidth(width);
            frame.Touch();
            done = true;
        });
        if (done)
            m_Frames.Notify(number, WindowChanged);
        changed = changed || done;
    }
    return changed;
}

bool ImageContainer::AdjustWindow(int position, double centreStep, double widthStep) {
    // Nothing to move counts as success; no frame is touched and no listener is told.
    if (centreStep == 0.0 && widthStep == 0.0)
        return true;
    bool result = false;
    for (const int number : FrameNumbersOf(position)) {
        bool done = false;
        m_Frames.Modify(number, [&](ImageData& frame) {
            if (frame.GetImage() == nullptr)
                return;
            NxWindowWidthLevelTool& tool = frame.GetInfo().m_WindowTool;
            // Steps are cut towards zero, so 1.9 moves by 1 and -0.7 by 0. Both moves are made
            // before their results are joined, as a direct || would skip the width once the centre
            // had moved.
            const bool moved = tool.MoveCenterPosition(std::trunc(centreStep));
            const bool widened = tool.MoveWidthPosition(std::trunc(widthStep));
            result = result || moved || widened;
            frame.Touch();
            done = true;
        });
        if (done)
            m_Frames.Notify(number, WindowChanged);
    }
    return result;
}

void ImageContainer::SetFrameOrigin(int position, double x, double y) {
    // There is no "all frames" here: -1 throws in GetFrameNumber.
    const int number = GetFrameNumber(position);
    if (m_Frames.Modify(number, [x, y](ImageData& frame) {
            frame.GetInfo().SetViewOrigin(x, y);
            frame.Touch();
        }))
        m_Frames.Notify(number, PictureChanged);
}

bool ImageContainer::SetTreatment(int code) {
    // Runs over blank frames as well and stops at the first frame without a picture; frames before
    // it keep the new code.
    for (int i = 0; i < m_Frames.Count(); ++i)
        if (!SetFrameTreatment(i, code))
            return false;
    return true;
}

bool ImageContainer::SetFrameTreatment(int frameNumber, int code) {
    bool set = false;
    m_Frames.Modify(frameNumber, [&](ImageData& frame) {
        if (frame.GetImage() == nullptr)
            return;
        // Only the code in the description is set here; listeners learn of it through
        // TreatmentChanged.
        frame.GetInfo().SetTreatment(code);
        set = true;
    });
    if (set)
        m_Frames.Notify(frameNumber, TreatmentChanged);
    return set;
}

void ImageContainer::LoadOverlays(const wxString& overlayPath) {
    const XMLOverlayReader reader(Narrow(overlayPath));
    // A differing count is only logged. Frames the document does not cover keep the overlays they
    // have.
    if (reader.GetLayerCount() != m_Frames.Count())
        Log(TraceLog::LevelWarning,
            "Number of ovrlayes doens't match the number of images, for image \"%s\" and overlay file %s",
            Narrow(m_SourcePath), Narrow(m_OverlayPath));
    double width = 0, centre = 0;
    const bool windowed = reader.GetWindowing(width, centre);
    for (int i = 0; i < m_Frames.Count(); ++i) {
        const TiXmlElement* layers = reader.GetLayers(i);
        if (layers == nullptr)
            TraceLog::Formatter(__FILE__, __LINE__, TraceLog::ModuleNone, TraceLog::LevelWarning)(
                "No overlay information for image \"%s\" farme number %d", Narrow(m_SourcePath).c_str(), i);
        m_Frames.Modify(i, [&](ImageData& frame) {
            if (layers != nullptr)
                frame.SetOverlays(std::make_shared<Annotation::OverlayLayers>(
                    layers, LabelsOfOverlay(frame.GetOverlays().get()), frame.GetInfo().IsCalibrated()));
            // Applies to frames without layers of their own too, since the window belongs to the
            // whole document.
            if (windowed) {
                frame.GetInfo().SetWindow(centre, width);
                frame.ResetWindowing();
            }
        });
    }
}

void ImageContainer::SetFrameOrder(const std::vector<int>& order) {
    // The window of the frame shown first is carried to all frames, so the user's setting survives
    // when another frame moves to the front. With no earlier order there is no shown frame to take
    // it from.
    if (!m_FrameOrder.empty()) {
        double centre = 0, width = 0;
        bool known = false;
        if (const std::shared_ptr<ImageData> shown = GetFrame(0)) {
            m_Frames.Modify(GetFrameNumber(0), [&](ImageData& frame) {
                centre = frame.GetInfo().m_WindowTool.GetCenter();
                width = frame.GetInfo().m_WindowTool.GetWidth();
                known = true;
            });
        }
        for (int i = 0; known && i < m_Frames.Count(); ++i)
            m_Frames.Modify(i, [&](ImageData& frame) {
                frame.GetInfo().m_WindowTool.SetCenter(centre);
                frame.GetInfo().m_WindowTool.SetWidth(width);
            });
    }
    // Must precede the assignment: it cuts the blanks off the end of the old order and would
    // otherwise cut the new one.
    RemoveBlankFrames();
    m_FrameOrder = order;
    if (m_FrameOrder.empty())
        ResetFrameOrder();
}

void ImageContainer::ResetFrameOrder() {
    // Covers all frames in the list, so with 4 frames the order becomes 0, 1, 2, 3.
    m_FrameOrder.resize(static_cast<size_t>(std::max(m_Frames.Count(), 0)));
    for (size_t i = 0; i < m_FrameOrder.size(); ++i)
        m_FrameOrder[i] = static_cast<int>(i);
}

void ImageContainer::AppendBlankFrames(int n) {
    // Frame 0 lends its size and description to the blanks; without it, or with n below 1, nothing
    // changes.
    const std::shared_ptr<ImageData> model = m_Frames.Get(0);
    if (model == nullptr || n <= 0)
        return;
    m_BlankFrameCount = n;
    const std::shared_ptr<NxImage> modelPicture = model->GetImage();
    const std::shared_ptr<NxImage> black =
        BlackPicture(modelPicture ? modelPicture->width : 1, modelPicture ? modelPicture->height : 1);
    for (int i = 0; i < n; ++i) {
        // The count before the append is the new frame's number: 4 frames and n = 2 add the
        // numbers 4 and 5 to the end of the order.
        const int number = m_Frames.Count();
        m_Frames.Append(std::make_shared<ImageData>(black, std::make_shared<Annotation::OverlayLayers>(true),
                                                    model->GetInfo()));
        m_FrameOrder.push_back(number);
    }
    ResetDerivedContainers();
}

void ImageContainer::RemoveBlankFrames() {
    m_Frames.StepBack(m_BlankFrameCount);
    // The min keeps the unsigned subtraction from wrapping when the order is shorter than the
    // number of blanks. An order of 5 with 2 blanks shrinks to 3.
    m_FrameOrder.resize(m_FrameOrder.size() - std::min(m_FrameOrder.size(), static_cast<size_t>(m_BlankFrameCount)));
    m_BlankFrameCount = 0;
    ResetDerivedContainers();
}

void ImageContainer::Reload(const wxString& path, const wxString& overlayPath, int maxFrames,
                            const std::vector<int>& order) {
    // The loader has to end before the list is cleared, or it could deliver pictures of the old
    // file into the new frames.
    StopLoader();
    m_Frames.Clear();
    // Stored before the load, so that the loader is given this order and the load does not fill in
    // the natural one.
    m_FrameOrder = order;
    LoadFromFile(path, overlayPath, maxFrames, 0, true);
}

void ImageContainer::AddListener(DataObserver* listener) {
    m_Frames.AddListener(listener);
}

void ImageContainer::RemoveListener(DataObserver* listener) {
    m_Frames.RemoveListener(listener);
}

void ImageContainer::SetFrameImage(std::shared_ptr<NxImage> image, int frameNumber) {
    std::list<std::weak_ptr<ImageContainer>> waiting;
    {
        std::lock_guard<std::mutex> lock(m_DerivedLock);
        // The list is swapped out under the lock and worked through without it. This keeps copying
        // out of the locked stretch and serves each registration once.
        if (frameNumber >= 0 && static_cast<size_t>(frameNumber) < m_DerivedContainers.size())
            waiting.swap(m_DerivedContainers[static_cast<size_t>(frameNumber)]);
    }
    for (const std::weak_ptr<ImageContainer>& reference : waiting)
        if (const std::shared_ptr<ImageContainer> derived = reference.lock())
            derived->SetFrameImage(CopyPicture(image), 0);
    // Comes last because the move gives the picture away, while the copies above still need it.
    m_Frames.SetFrameImage(std::move(image), frameNumber);
}

int ImageContainer::GetTimeStamp() const {
    // A change to a single frame makes the whole container newer: with an own stamp of 5 and
    // frames at 3 and 9 the result is 9.
    int latest = TimeStamper::GetTimeStamp();
    for (int i = 0; i < m_Frames.Count(); ++i)
        if (const std::shared_ptr<ImageData> frame = m_Frames.Get(i))
            latest = std::max(latest, frame->GetTimeStamp());
    return latest;
}

wxDateTime ImageContainer::LatestModificationTime(const wxString& path, const wxString& overlayPath) {
    wxDateTime latest;
    for (const wxString& file : {path, overlayPath}) {
        struct stat status {};
        // An empty path or a file that cannot be examined is passed over; when that holds for
        // both, the returned date is invalid.
        if (file.empty() || ::stat(Narrow(file).c_str(), &status) != 0)
            continue;
        // Milliseconds: a file rewritten within the same second still counts as changed.
        const wxDateTime time(wxLongLong(status.st_mtim.tv_sec) * 1000 + status.st_mtim.tv_nsec / 1000000);
        if (!latest.IsValid() || time.IsLaterThan(latest))
            latest = time;
    }
    return latest;
}

std::shared_ptr<NxImage> ImageContainer::MakeMissingImage(int width, int height) {
    auto image = std::make_shared<NxImage>();
    // A size below 1 or a failed Create gives an empty picture, not null.
    if (width < 1 || height < 1 || !image->Create(width, height, 3, 8))
        return image;
    image->Fill(255);
    // Points outside the picture are ignored, so the drawing below need not check its rounded
    // coordinates.
    const auto black = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= width || y >= height)
            return;
        for (unsigned c = 0; c < 3; ++c)
            image->GetPlane(static_cast<int>(c))[std::ptrdiff_t(y) * image->GetPitch() + x] = 0;
    };
    // Every second pixel along the edges is set, which gives a dotted frame.
    for (int x = 0; x < width; x += 2) {
        black(x, 0);
        black(x, height - 1);
    }
    for (int y = 0; y < height; y += 2) {
        black(0, y);
        black(width - 1, y);
    }
    const int m = std::min(width, height);
    const double rw = double(width) / m, rh = double(height) / m;
    // Draws both diagonals, one point for each step of the shorter side. At 128 by 64, rw is 2 and
    // rh is 1, so step 10 sets (20, 10) and, mirrored, (106, 10).
    for (int k = 0; k < m; ++k) {
        const int y = static_cast<int>(std::floor(k * rh));
        const int x = static_cast<int>(std::floor(k * rw));
        const int x2 = static_cast<int>(std::floor(x + rw));
        black(x, y);
        black(width - x2, y);
    }
    return image;
}

std::string ImageContainer::GetIconFileName(FcImageType type) {
    switch (type) {
    case FcImageTypes::Axial:
        return "axial.bmp";
    case FcImageTypes::Sagittal:
        return "sagittal.bmp";
    case FcImageTypes::Coronal:
        return "coronal.bmp";
    case FcImageTypes::IntraOral:
        return "sensa.bmp";
    // Types without an icon of their own, such as Pano, share the base picture.
    default:
        return "base.bmp";
    }
}

std::pair<double, double> ScaleByPixelSpacing(const ImageData& frame, double x) {
    // A spacing of 0 counts as 1, so the length passes unscaled: 100 at a spacing of 0.265 gives
    // 26.5, at 0 it stays 100.
    const double sx = frame.GetInfo().m_PixelSpacingX == 0.0 ? 1.0 : frame.GetInfo().m_PixelSpacingX;
    const double sy = frame.GetInfo().m_PixelSpacingY == 0.0 ? 1.0 : frame.GetInfo().m_PixelSpacingY;
    return {x * sx, x * sy};
}

} // namespace FcLib
