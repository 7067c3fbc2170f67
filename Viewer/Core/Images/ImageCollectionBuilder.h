#pragma once

#include "Core/Images/PrintImageMap.h"
#include "Core/Overlays/ImageOverlayBurner.h"

#include "VisuCore/Layouts/VisuImageCollection.h"
#include "VolumeLoading/DCMWriter.h"

#include <wx/string.h>

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

class NxImage;

namespace VeloCore {

// One main record of a build: its UID (the side file's reference and the series of its data set), its
// DICOM data set (null when it could not be made), the burned companion's data set at the same
// position (null when there is none) and what the written file's map entry takes.
struct PrintImageRecord {
    std::string uid;
    std::unique_ptr<Dicom::VolumeDataSet> dataSet;
    std::unique_ptr<Dicom::VolumeDataSet> companion;
    PrintImageEntry entry;
    // The pictures the data set's frames show, kept as long as the record: turned copies live no
    // longer than the builder otherwise.
    std::vector<std::shared_ptr<NxImage>> frames;
};

// Turns the images the visualization library rendered for one request (a layout, one view or the
// sliced images of a slice type) into DICOM data sets, one per group of images with the same group
// number, each with its overlay side file (per frame the overlay, the review information and the
// window of a 2D view). With the cross-section output on, every group of a 2D view also gets a
// companion: its images windowed, mirrored as the view orientation settings show them and with their
// overlays burned in, as secondary captures of one series. The images are X-ray 3D frames of the
// loaded volume's patient and study (the current data source's volume file is their source). The
// image counter that numbers the records lives for the whole process. Made for one request on the GUI
// thread; the burned copies live as long as the builder.
class ImageCollectionBuilder {
public:
    explicit ImageCollectionBuilder(bool crossSectionOutput);
    ~ImageCollectionBuilder();
    ImageCollectionBuilder(const ImageCollectionBuilder&) = delete;
    ImageCollectionBuilder& operator=(const ImageCollectionBuilder&) = delete;

    // Oblique views as the second kind of oblique (the slicing tool's slice type 8).
    void SetObliqueAsSecondKind(bool second) { m_ObliqueAsSecondKind = second; }
    bool IsCrossSectionOutput() const { return m_CrossSectionOutput; }
    // The images handed over with their first row at the top of the view they were cut from, their
    // geometry turned with them: what the 2D drawing of a print takes (its overlays count from the
    // picture's bottom edge, its pictures' first row is their top), and what a stored picture holds, as
    // a DICOM image's first row is its top. The library's images have their first row at the bottom of
    // their view, unless the view shows them turned (an axial slice, its first row at the front, shown
    // front on top): such an image keeps its rows, and its overlay and review objects are turned instead,
    // so that each image's objects count their rows from its picture's bottom.
    void SetFirstRowOnTop(bool onTop) { m_FirstRowOnTop = onTop; }
    // The cross-sections of the arch (arch side codes 7 or 8 with 5) handed over as their view shows
    // them, the cheek on the side the buccal-lingual setting asks: where the library's image has it on
    // the other side, its columns in the other order, its geometry turned with them (the first pixel at
    // the old last column, the rows running the other way: the same plane, every pixel where it lies)
    // and its overlay and review objects mirrored with it; its arch side code then says the side shown.
    // What a stored cross-section holds, so that its own picture shows the cheek where the view did.
    void SetCrossSectionsAsShown(bool asShown) { m_CrossSectionsAsShown = asShown; }

    // The records of the collection, in the order of its groups. The volume name is the medical
    // object's in the registry (a group of another object gives nothing); layout mode 0 takes the view
    // types from the pipelines alone; the spacings are the canvas's voxel spacing, by which the origins
    // of mirrored companions move. A creation failure is logged and leaves its records without data
    // sets; one whose volume's file cannot be read is also told by GetWriteFailure (the file and the
    // system's reason).
    std::vector<PrintImageRecord> BuildDicomsAndOverlays(const wxString& volumeName, const wxString& label,
                                                         const VisuImageCollection& collection, int layoutMode,
                                                         bool slicedImages, double spacingX, double spacingY,
                                                         double spacingZ);
    // Every record with a data set written into the folder as a file named after its SOP Instance UID
    // (".dcm"); a companion into a new subfolder named after the record's UID, "." and the number of
    // the companions met so far in this call, whose "*.dcm" files the entry lists. An empty map when
    // nothing was written. A record whose file could not be written (a full disk) is left out and
    // GetWriteFailure then names the folder and the system's reason; one whose companion could not be
    // written is kept without it. No message, no log line of its own.
    PrintImageMap WriteImageFiles(const wxString& volumeName, const wxString& label, const std::string& folder,
                                  const VisuImageCollection& collection, bool angularSlicing, double spacingX,
                                  double spacingY, double spacingZ);
    // "<folder>: <the system's reason>" of the first write that failed in the last WriteImageFiles, or
    // the volume's file that the last build could not read, with the system's reason; empty when
    // neither failed.
    const std::string& GetWriteFailure() const { return m_WriteFailure; }
    void Reset();

    // What a group's records take from the request.
    struct Group {
        std::vector<int> viewTypes;
        std::vector<int> sideCodes;
        std::vector<int> imageNumbers;
        std::vector<std::shared_ptr<NxImage>> images;
        std::vector<std::string> overlays;
        std::vector<std::string> visualizations;
        std::vector<std::array<double, 3>> positions;
        std::vector<std::array<double, 6>> directions;
        int cutTool = 0;
        int groupNumber = 0;
        bool reference = false;
        double spacingX = -1.0, spacingY = -1.0, thirdSpacing = 1.0;
        int sampleCode = 2;
        double windowWidth = 4095.0, windowCenter = 2047.0;
        int firstOrientation = 0, secondOrientation = 0;
    };
    // The mirroring of each image of a group as the view orientation settings show it (the transpose
    // flag off).
    static std::vector<DisplayFlip> ComputeDisplayFlips(const std::vector<std::array<double, 6>>& directions,
                                                        int orientationCode, const std::vector<int>& sideCodes,
                                                        int cutTool);
    // Origins moved to the new first pixel of each mirrored image; nothing unless there are as many
    // direction pairs as positions.
    static void ShiftOriginsForFlips(const std::vector<std::shared_ptr<NxImage>>& sizes,
                                     const std::vector<DisplayFlip>& flips,
                                     const std::vector<std::array<double, 6>>& directions,
                                     const std::array<double, 3>& spacing,
                                     std::vector<std::array<double, 3>>& positions);
    // The mirrored directions reversed; nothing unless there are as many flips as direction pairs.
    static void FlipDirections(const std::vector<DisplayFlip>& flips, std::vector<std::array<double, 6>>& directions);
    // The image with its rows (columns) in the other order; null when it cannot be made.
    static std::shared_ptr<NxImage> RowsReversed(const NxImage& image);
    static std::shared_ptr<NxImage> ColumnsReversed(const NxImage& image);

private:
    struct OverlayInfo {
        std::vector<std::string> visualizations;
        std::vector<std::string> overlays;
        std::vector<std::string> processings;
        std::vector<std::shared_ptr<NxImage>> frames;
        int viewType = 0;
    };

    void AddImageGroup(const Group& group, const wxString& volumeName, const wxString& label, bool slicedImages,
                       const std::array<double, 3>& spacing);
    // The group's images with their first row at the top of the view they were cut from, as
    // SetFirstRowOnTop says.
    static void PutFirstRowOnTop(Group& group);
    // The group's images turned as SetCrossSectionsAsShown says, when they are cross-sections of the arch.
    static void ShowCrossSectionAsItsView(Group& group);
    void AssignImageIdsAndReferences();
    std::vector<PrintImageRecord> MakeOutputRecords();

    bool m_CrossSectionOutput = false;
    bool m_HasCrossSections = false;
    bool m_ObliqueAsSecondKind = false;
    bool m_FirstRowOnTop = false;
    bool m_CrossSectionsAsShown = false;
    std::vector<std::shared_ptr<NxImage>> m_KeptImages;
    std::string m_WriteFailure;
    std::vector<Dicom::DerivedItem> m_Records;
    std::vector<Dicom::DerivedItem> m_Companions;
    // Per main record, the position of its companion in m_Companions; -1 for none (a 3D view, or the
    // output off), so that a companion always goes with its own image.
    std::vector<int> m_CompanionOf;
    std::map<std::string, OverlayInfo> m_OverlayInfo;
    std::string m_CompanionSeriesUid;
};

} // namespace VeloCore
