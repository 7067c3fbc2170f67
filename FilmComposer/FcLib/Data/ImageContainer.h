#pragma once

#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include <wx/datetime.h>
#include <wx/string.h>

#include "FcLib/Data/DataContainer.h"
#include "FcLib/Data/FcImageType.h"
#include "FcLib/Data/ImageFrameList.h"
#include "FcLib/Data/TimeStamper.h"

class NxImage;

namespace Orvane::DataModule {
class PatientDataSet;
}

namespace FcLib {

class ContainerSource;
class DataObserver;
class ImageData;
class ImageLoader;

// One image source of the film composer: the frames of a DICOM or plain picture file, of a series held
// in a patient data set, of one frame given, or of a placeholder showing the icon of an image type; and
// the order in which the document shows them (a position is turned into a frame number through that
// order). Each load describes the frames, gives them their window, display-convention treatment,
// orientation letters and overlays; a multi-frame file is decoded by a loader thread of its own while
// the frames show a black placeholder. Everything runs on the GUI thread but SetFrameImage, which the
// loader calls; the frames' data change under the frame list's lock. The container stops and joins its
// loader before it goes or loads again. Copies and extracted frames that wait for a frame still being
// decoded are held by weak reference: one gone before its picture comes is never reached.
class ImageContainer : public DataContainer, public TimeStamper, public std::enable_shared_from_this<ImageContainer> {
public:
    // Kinds of the listeners' notifications.
    enum : int { PictureChanged = 0, WindowChanged = 1, TreatmentChanged = 5 };

    // Every constructor throws FCException "Global display conventions not set!" before the display
    // conventions are set. A file (the pool asks for background loading).
    ImageContainer(const wxString& path, const wxString& overlayPath, int fallbackType, bool background);
    // The series of that UID in a data set the caller keeps, with its overlay document as XML text.
    ImageContainer(Orvane::DataModule::PatientDataSet* dataSet, const std::string& seriesUid,
                   const std::string& overlayXml, int fallbackType);
    // A container of exactly that frame, shared with the caller.
    explicit ImageContainer(std::shared_ptr<ImageData> frame);
    // frameCount frames showing the icon of the type, with placeholder texts.
    ImageContainer(FcImageType type, int frameCount);
    ~ImageContainer() override;
    ImageContainer& operator=(const ImageContainer&) = delete;

    // A copy of every source frame (pictures, overlays and descriptions of its own), marked as a copy;
    // frames still being decoded reach it when they come.
    std::shared_ptr<ImageContainer> Clone() const;
    // A one-frame copy of the frame shown at the position, marked as a copy; its picture comes when the
    // frame is decoded, if it is still to come.
    std::shared_ptr<ImageContainer> ExtractFrame(int position);

    // The number of frames the document shows: the order's length, or the frames of the source.
    int GetFrameCount() const;
    int GetSourceFrameCount() const;
    // Whether the container never held a frame (a reloaded container keeps its slots).
    bool IsEmpty() const;
    // The frame number at a position of the order; std::out_of_range outside it.
    int GetFrameNumber(int position) const;
    // The frame shown at a position; std::out_of_range outside the order.
    std::shared_ptr<ImageData> GetFrame(int position) const;
    // The frame of that number; logs "Frame index is out of bounds" and throws std::out_of_range
    // ("ImageContainer") outside the source's frames.
    std::shared_ptr<ImageData> GetFrameAt(int frameNumber) const;
    // Runs the reading on the frame of that number under the frame list's lock, so that it never meets
    // a picture the loader hands over at the same time; false, nothing run, outside the source's frames.
    bool ReadFrameAt(int frameNumber, const std::function<void(const ImageData&)>& reading) const;
    // Whether the position holds one of the blank frames that fill a grid's last row.
    bool IsBlankFrame(int position) const;
    bool IsCopy() const { return m_IsCopy; }
    bool ShowsOrientationsOnEveryFrame() const { return m_OrientationsOnEveryFrame; }
    const wxString& GetSourcePath() const { return m_SourcePath; }
    const wxString& GetOverlayPath() const { return m_OverlayPath; }
    // For a file source, the later modification time of the image and overlay files at the load.
    const wxDateTime& GetSourceTime() const { return m_SourceTime; }

    // The window of the frame shown at the position, or of every source frame for -1; frames without a
    // picture are left. True when a frame changed.
    bool SetWindow(int position, double centre, double width);
    // The pointer-drag form: whole steps of the centre and the width.
    bool AdjustWindow(int position, double centreStep, double widthStep);
    // Where the frame shown at the position lies in its cell, as fractions of its displayed size.
    void SetFrameOrigin(int position, double x, double y);
    // The treatment of every frame in turn; false at the first without a picture.
    bool SetTreatment(int code);
    // The frames' overlays and window read again from an overlay file.
    void LoadOverlays(const wxString& overlayPath);
    // The frames shown and their order (an empty order shows every frame in turn); the window of the
    // frame shown first spreads to every frame, and blank frames go.
    void SetFrameOrder(const std::vector<int>& order);
    void ResetFrameOrder();
    // n black frames at the end of the order, to fill a grid's last row.
    void AppendBlankFrames(int n);
    void RemoveBlankFrames();
    // The file loaded again in the background, the frames of the order first.
    void Reload(const wxString& path, const wxString& overlayPath, int maxFrames, const std::vector<int>& order);

    void AddListener(DataObserver* listener);
    void RemoveListener(DataObserver* listener);

    // Called on the loader thread.
    void SetFrameImage(std::shared_ptr<NxImage> image, int frameNumber) override;

    // The latest of the container's own stamp and those of its frames.
    int GetTimeStamp() const override;

    // The later modification time of the two files that exist; invalid when neither does.
    static wxDateTime LatestModificationTime(const wxString& path, const wxString& overlayPath);
    // A white w x h picture with a dotted frame and both diagonals: the icon of a missing icon.
    static std::shared_ptr<NxImage> MakeMissingImage(int width, int height);
    // The icon file of a type's placeholder.
    static std::string GetIconFileName(FcImageType type);

protected:
    ImageContainer(const ImageContainer& source);

    void LoadFromFile(const wxString& path, const wxString& overlayPath, int maxFrames, int fallbackType,
                      bool background);
    void LoadFromDataSet(Orvane::DataModule::PatientDataSet* dataSet, const std::string& seriesUid,
                         const std::string& overlayXml, int maxFrames, int fallbackType);
    void Load(ContainerSource& source, int maxFrames, int fallbackType, bool background);
    void ResetDerivedContainers();
    void RegisterDerived(int frameNumber, const std::shared_ptr<ImageContainer>& derived) const;
    void StopLoader();
    // The treatment of one source frame; false when it has no picture.
    bool SetFrameTreatment(int frameNumber, int code);
    // The frame numbers a position stands for: every source frame for -1.
    std::vector<int> FrameNumbersOf(int position) const;

    std::vector<int> m_FrameOrder;
    ImageFrameList m_Frames;
    mutable std::mutex m_DerivedLock;
    mutable std::vector<std::list<std::weak_ptr<ImageContainer>>> m_DerivedContainers;
    std::unique_ptr<ImageLoader> m_Loader;
    int m_BlankFrameCount = 0;
    wxDateTime m_SourceTime;
    bool m_OrientationsOnEveryFrame = false;
    bool m_IsCopy = false;
    wxString m_SourcePath;
    wxString m_OverlayPath;
};

// x times each of the frame's two pixel spacings, in their stored order; a spacing of exactly 0 counts
// as 1.
std::pair<double, double> ScaleByPixelSpacing(const ImageData& frame, double x);

} // namespace FcLib
