#pragma once

#include "VisuCore/Geometry/Vector3d.h"
#include "VisuCore/Layouts/VisuViewInfo.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

struct OrientedPlanesState;
class ILayoutPlaneManager;
class NxImage;

// What layouts and the facade use of the process-wide cut planes: the manager a layout type follows,
// the panoramic and segment managers, the scout range and the oblique planes' state. The program
// installs the cut planes' implementation (Visualization::Services::LayoutCutPlanes()); without one,
// layouts follow no cut planes and the facade's cut-plane steps are skipped. GUI thread only.
class ILayoutCutPlanes {
public:
    virtual ~ILayoutCutPlanes();

    // The manager of LYT_3DACS, LYT_PANORAMIC, LYT_ORIENTED or LYT_SEGMENT (LayoutType rows); any other
    // type throws Visualization::CustomException "Invalid layout type".
    virtual ILayoutPlaneManager& GetManager(int layoutType) = 0;
    // None when that manager does not exist.
    virtual ILayoutPlaneManager* GetPanoManager() = 0;
    virtual ILayoutPlaneManager* GetSegmentManager() = 0;

    // The scout tool's value and range.
    virtual void SetScoutValue(double value) = 0;
    virtual void SetScoutRange(double lower, double upper, double value) = 0;
    virtual double GetScoutLower() const = 0;
    virtual double GetScoutUpper() const = 0;
    // Stores the lower and upper bound of the manager of the type's main kind as the scout range when
    // that manager reports one; false otherwise.
    virtual bool TakeScoutRange(int layoutType) = 0;

    // The oblique manager's planes and crop box.
    virtual void GetOrientedState(OrientedPlanesState& state) = 0;
    virtual void SetOrientedState(const OrientedPlanesState& state) = 0;

    // The 4 x 4 matrix (row order) of the cut plane the views of that pipeline type show, built from
    // the plane's origin, its two axes and its normal; false when there is no such plane.
    virtual bool GetCutPlaneMatrix(int pipelineType, std::array<double, 16>& matrix) = 0;

    // An image of the slicing tool: a view rendered with its reference views, or one slice of a series.
    class SlicedImage {
    public:
        struct Description {
            double pixelSpacingX = -1.0;
            double pixelSpacingY = -1.0;
            double scale = 1.0;
            int integerA = 0;
            int viewType = 0;
            // 0 when the image belongs to no series.
            int seriesNumber = 0;
            int number = 0;
            int index = -1;
            bool mainImage = false;
            // The view the image was made from (its description's view), none for none.
            const void* viewReference = nullptr;
            Vector3d position;
            Vector3d rowDirection;
            Vector3d columnDirection;
            int frameFirst = 0;
            int frameSecond = 0;
            int pairFirst = 0;
            int pairSecond = 0;
            // The image's origin in the view, subtracted from the objects drawn on it.
            double originX = 0.0;
            double originY = 0.0;
            bool hasOverlay = false;
            bool hasGrid = false;
        };

        virtual ~SlicedImage();
        virtual Description GetDescription() const = 0;
        // Draws the image with its 2D layers into the image (replacing it).
        virtual bool Render(NxImage& image) = 0;
        // The annotation layers document of the image (its view and region).
        virtual std::string GetAnnotationDocument() const = 0;
        // The graphic-objects document (set tag 1) of what is drawn on the image: when asked, the shown
        // 2D measures and notes of the volume's set drawn in its view, moved into image coordinates
        // (copies sharing nothing with their sources); then its overlay and its grid when it has them.
        virtual std::string GetObjectsDocument(bool withMeasuresAndNotes) const = 0;
    };
    using SlicedImages = std::vector<std::shared_ptr<SlicedImage>>;

    // The slicing tool. Whether the view can be rendered or sliced now; preparation for the views of a
    // layout; a view rendered with its reference views; a view sliced into a series numbered from 1
    // with its reference views; an image renumbered as a main image or as a plain one; an image merged
    // into another (the PL_Z image of a segment pair).
    virtual bool IsSlicingReady(const VisuViewInfo& view) = 0;
    virtual void PrepareSlicing(const std::vector<VisuViewInfo>& views) = 0;
    virtual SlicedImages RenderView(const VisuViewInfo& view,
                                    const std::vector<VisuViewInfo>& references) = 0;
    virtual SlicedImages SliceView(const VisuViewInfo& view, const std::vector<VisuViewInfo>& references) = 0;
    virtual void NumberAsMainImage(SlicedImage& image, int number) = 0;
    virtual void NumberAsImage(SlicedImage& image, int number) = 0;
    virtual void MergeImage(SlicedImage& image, SlicedImage& into) = 0;

    // The installed cut planes (Visualization::Services::LayoutCutPlanes(); not owned), or none.
    static ILayoutCutPlanes* GetInstalled();
    // The installed cut planes where a step cannot go without them: none throws
    // Visualization::VisuNullPointerException.
    static ILayoutCutPlanes& GetRequired();
    // The installed cut planes' panoramic or segment manager; none without cut planes or manager.
    static ILayoutPlaneManager* GetInstalledPanoManager();
    static ILayoutPlaneManager* GetInstalledSegmentManager();
};
