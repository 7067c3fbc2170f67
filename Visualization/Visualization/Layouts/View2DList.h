#pragma once

#include "VisuCore/Events/Updatable.h"
#include "VisuCore/Events/WindowMessage.h"
#include "VisuCore/Geometry/Vector3d.h"

#include <vtkSmartPointer.h>

#include <memory>
#include <vector>

class CutPlanesManagerBase;
class View2DListItem;
class View2DListPimpl;
class vtkImageData;
class vtkRenderWindow;

namespace Visualization::Core {
class InputEventHandler;
}

// The image surface of one 2D view: a grid of image cells (View2DListItem) drawn as viewports of one
// render window, each cell showing one slice. A single-image view is a list of one item; a multi-slice
// view shows the slices at equal steps on both sides of the current cut, the middle item being the
// current one. The list owns the grid and its scrolling (only the visible cells exist), the zoom, pan,
// flips and rotation shared by its cells, the translation of the window's input into its input-event
// dispatcher, and display and slicing values that it only stores and announces: the view's slicer fills
// the items' images. It draws in the render window the toolkit bridge made for its native window, or
// off the screen in one of its own. Every setter does nothing for an unchanged value; no operation
// throws. GUI thread only.
class View2DList : public VisuUtils::Updatable {
public:
    // The kinds of list, chosen by the view from its pipeline and layout types.
    enum Kind {
        AxialKind = 0, CoronalKind = 1, SagittalKind = 2, PanoramicAxialKind = 3, PanoramicKind = 4, PathKind = 5,
        SegmentAxialKind = 6, Segment1Kind = 7, Segment2Kind = 8, Path1Kind = 9, Path2Kind = 10,
        Oblique1Kind = 11, Oblique2Kind = 12, Oblique3Kind = 13, ReviewKind = 14, StackKind = 15,
        Localizer1Kind = 16, Localizer2Kind = 17, NoKind = 255
    };
    // The corners of the grid (bits 1 top, 2 bottom, 4 left, 8 right).
    enum Corner { TopLeft = 5, TopRight = 9, BottomLeft = 6, BottomRight = 10 };

    View2DList(int kind, bool withSlicingRange, bool editable, VisuUtils::WindowHandle window);
    ~View2DList() override;

    int GetKind() const;
    bool IsStackKind() const;
    VisuUtils::WindowHandle GetParentWindow() const;
    vtkRenderWindow* GetRenderWindow() const;

    // Items and grid.
    int GetItemCount() const;
    // Null when that cell is not laid out (not visible).
    View2DListItem* GetItem(int index) const;
    View2DListItem* GetItemFromCenter(int offset) const;
    // The item whose cell holds the window point (y from the window's bottom), or null.
    View2DListItem* GetItemAtPoint(int x, int y) const;
    int GetRowCount() const;
    int GetColumnCount() const;
    // Y is the cell's top edge from the window's bottom; -1 four times when not laid out.
    void GetItemRect(int index, int& x, int& y, int& width, int& height) const;
    int GetViewHeight() const;
    int GetContentHeight() const;
    int GetScrollPosition() const;
    // Rows -1 with a vertically scrolled grid: as many rows of at least 100 pixels as fit.
    void SetLayout(int rows, int columns, int itemCount);
    int GetCornerIndex(int corner) const;
    void SetSideCodes(int a, int b, int c, int d);
    // Sides 0 and 1 answer the first and second code, side 2 the fourth and side 3 the third; -1 without
    // item.
    int GetItemSideCode(int side, int index) const;
    double GetScrollFraction() const;
    double GetVisibleFraction() const;
    void SetScrollFraction(double fraction);
    void SetScrollPosition(int position);

    // View transform.
    double GetZoomFactor() const;
    void SetZoomFactor(double factor);
    // Pixels per world unit.
    double GetScale() const;
    void SetScale(double scale);
    double GetFitScale() const;
    double GetDisplayScale() const;
    void SetDisplayScale(double scale);
    void ZoomAt(double scale, int x, int y);
    // Pans in pixels, and as fractions of the cell.
    double GetPanX() const;
    double GetPanY() const;
    void SetPanX(double pan);
    void SetPanY(double pan);
    void SetPan(double panX, double panY);
    double GetPanXNormalized() const;
    double GetPanYNormalized() const;
    void SetPanXNormalized(double pan);
    void SetPanYNormalized(double pan);
    bool IsFlippedHorizontally() const;
    bool IsFlippedVertically() const;
    // A vertical flip is a horizontal mirror and a half turn.
    void SetFlips(bool horizontal, bool vertical);
    // The arch side code by which the list mirrors its images (View2DOrientation: 1 the cheek on their
    // left, 2 on their right), set with the flips; 0 when the buccal-lingual setting does not turn them.
    void SetArchSide(int side);
    int GetArchSide() const;
    bool IsMirrored() const;
    double GetRotation() const;
    void GetFocusPoint(double& x, double& y) const;
    void SetFocusPoint(double x, double y);
    void CenterOnFocusPoint();
    void ResetView();
    void SetViewport(int x, int y, int width, int height);
    void SetBackground(double r, double g, double b);
    // The list drawn off the screen at that size, showing the same world region: an RGB image, or none.
    vtkSmartPointer<vtkImageData> CaptureImage(int width, int height);
    // The bounds of the centre item's image (xmin, xmax, ymin, ymax, zmin, zmax).
    void GetImageBounds(double bounds[6]) const;

    // Slicing values and display state.
    CutPlanesManagerBase* GetCutPlanesManager() const;
    void SetCutPlanesManager(CutPlanesManagerBase* manager);
    int GetPlaneId() const;
    void SetPlaneId(int id);
    double GetSliceStep() const;
    // Changes below 0.005 are ignored.
    void SetSliceStep(double step);
    int GetSliceMode() const;
    void SetSliceMode(int mode);
    // The slab slice count of the items' slicers: 1 thin slices.
    int GetFormat() const;
    void SetFormat(int format);
    bool HasSlicingRange() const;
    // Index 0 or 1; null for any other.
    View2DList* GetLinkedView(int index) const;
    void SetLinkedView(View2DList* list, int index);
    double GetRangeStart() const;
    void SetRangeStart(double start);
    double GetRangeEnd() const;
    void SetRangeEnd(double end);
    int GetRangeState() const;
    void SetRangeState(int state);
    int GetRangeCount() const;
    // At least 1; forced emits even for the stored count.
    void SetRangeCount(int count, bool forced);
    void SetRangeCountQuiet(int count);
    int GetRangeMode() const;
    // 0 to 3.
    void SetRangeMode(int mode);
    bool IsRangeLocked() const;
    void SetRangeLocked(bool locked);
    // At least 1e-12.
    double GetSliceSpacing() const;
    void SetSliceSpacing(double spacing);
    double GetRangeAngleStep() const;
    void SetRangeAngleStep(double step);
    double GetRangeOffset() const;
    void SetRangeOffset(double offset);
    bool GetManipulationFlag() const;
    void SetManipulationFlag(bool flag);
    // 0 none, 1 the list's own manipulation, 2 its plane moved elsewhere.
    int GetInteractionState() const;
    void SetInteractionState(int state);
    // 1 while capturing.
    int GetDisplayMode() const;
    void SetDisplayMode(int mode);
    bool IsEditable() const;
    // Clip contours are drawn in the list while set (the objects manipulator adds their points); the
    // option is the side the contour keeps (true inside, at start). Neither is announced.
    bool IsClipDrawing() const;
    void SetClipDrawing(bool drawing);
    bool GetClipDrawingOption() const;
    void SetClipDrawingOption(bool option);
    int GetPickTolerance() const;

    // Direction codes: 0 -X, 1 +X, 2 -Y, 3 +Y, 4 -Z, 5 +Z, 6 to 9 two more opposite pairs.
    static int DominantAxisCode(double x, double y, double z);
    static int OppositeDirection(int code);
    static Vector3d DirectionVector(int code);
    // The direction along which the list's items step, from the kind and the preferences' sliding
    // directions; -1 when the kind has none.
    int GetDirectionCode() const;
    Vector3d GetDirection(bool flag) const;
    Vector3d GetScrollDirection() const;

    void AddSyncList(View2DList* other);
    const std::vector<View2DList*>& GetSyncLists() const;
    View2DList* FindSyncList(int kind, View2DList* previous) const;
    View2DList* FindSyncListByPlane(int planeId, View2DList* previous) const;
    void AddInputHandler(Visualization::Core::InputEventHandler* handler, int priority);
    void RemoveInputHandler(Visualization::Core::InputEventHandler* handler);

    VisuSignal<> Destroyed;
    VisuSignal<> Rendered;
    VisuSignal<int, int> LayoutChanged;
    VisuSignal<View2DListItem*> ItemCreated;
    VisuSignal<View2DListItem*> ItemShown;
    VisuSignal<> Scrolled;
    VisuSignal<View2DList*, int> SyncListAdded;
    VisuSignal<View2DList*, int> SyncListRemoved;
    VisuSignal<bool> ManipulationFlagChanged;
    VisuSignal<int> InteractionStateChanged;
    VisuSignal<double, double, double> BackgroundChanged;
    VisuSignal<int> DisplayModeChanged;
    VisuSignal<double, double> FocusPointChanged;
    VisuSignal<int, int, int, int> ViewportChanged;
    VisuSignal<> ViewChanged;
    VisuSignal<double> ScaleChanged;
    VisuSignal<bool> AtDisplayScaleChanged;
    VisuSignal<double> FitScaleChanged;
    VisuSignal<double> DisplayScaleChanged;
    VisuSignal<double> PanXChanged;
    VisuSignal<double> PanYChanged;
    VisuSignal<double, double> PanChanged;
    VisuSignal<bool> FlipHorizontalChanged;
    VisuSignal<bool> FlipVerticalChanged;
    VisuSignal<double> SliceStepChanged;
    VisuSignal<int> SliceModeChanged;
    VisuSignal<int> FormatChanged;
    VisuSignal<View2DList*, int> LinkedViewChanged;
    VisuSignal<double> RangeStartChanged;
    VisuSignal<double> RangeEndChanged;
    VisuSignal<int> RangeStateChanged;
    VisuSignal<int, bool> RangeCountChanged;
    VisuSignal<int> RangeModeChanged;
    VisuSignal<bool> RangeLockChanged;
    VisuSignal<double> SliceSpacingChanged;
    VisuSignal<double> RangeAngleStepChanged;
    VisuSignal<double> RangeOffsetChanged;
    VisuSignal<> SlicerManipulationStarted;
    VisuSignal<> SlicerManipulationEnded;
    // A cut drawn in the list (the panoramic arch, a segment) was created.
    VisuSignal<> ObjectCreated;

    // The private part (for the list's items and layers).
    View2DListPimpl* GetPimpl() const;

protected:
    // Places the visible cells (making and releasing items).
    void DoUpdate() override;
    // Renders the window and emits Rendered.
    void DoRender() override;

private:
    std::unique_ptr<View2DListPimpl> m_Pimpl;
};
