#pragma once

#include <memory>

#include "FcLib/Controls/CtrlFrame.h"

namespace FcLib {

class CtrlButton;
class CtrlList;
class ImageContainer;
class ParameterFrameImage;

// The control of an image frame, showing the cells of its own sub-page of the frame's images. An
// editable frame gets a tool bar above its top edge (zoom, footer, overlays or layers, "Reset B/C",
// image selector, image type); a frame that is not (a logo) a Browse button. A primary drag changes
// brightness and contrast, a secondary drag pans, the wheel steps through the zoom table, a double
// click opens the magnifier on the image under the pointer. GUI thread only.
class CtrlImage : public CtrlFrame {
public:
    CtrlImage(CtrlFrame* parent, ParameterFrameImage* frame, int subPageIndex, DataObserver* pageObserver);
    ~CtrlImage() override;

    void Dispatch(TreeProcessor& processor) override { processor.VisitImage(*this); }
    // Steps of -(rotation / delta) through the zoom table; false for a delta of 0 or a frame that is not
    // editable.
    bool OnWheel(const wxMouseEvent& event) override;
    // The magnifier on the image of the cell under the pointer; false between cells.
    bool OnDoubleClick(const wxMouseEvent& event) override;
    bool OnPointerUp(const wxPoint& point) override;
    bool OnPointerDown(const wxPoint& point) override;
    bool OnSecondaryUp(const wxPoint& point) override;
    bool OnSecondaryDown(const wxPoint& point) override;
    bool OnPointerMove(const wxPoint& point) override;

    // Tells the watchers, then brings the tool bar up to date.
    void Refresh() override;
    // The frame's state moved: the state-dependent items go into or out of the tool bar.
    void OnSubjectChanged(Deleter* changed) override;
    void OnSubjectNotify2(void* first, void* second) override;
    void OnDataChanged(int kind, int page, int value) override;

    void BuildToolbar();
    int GetShownCellCount() const;
    // The cell rectangle of cell i of this control, relative to the frame's corner (document units).
    wxRect GetCellRect(int cell) const;
    // The cell under a point in document units (of the parent's coordinates), with its rectangle; -1.
    int HitCell(const wxRealPoint& point, wxRect& cell) const;
    bool StepZoom(int steps, const wxPoint& position);
    // The magnifier on an image of the frame (index over all its images); false when refused.
    bool OpenMagnifier(int index);
    void UpdateLogoButton();
    void UpdateTypeList();
    void UpdateLayerLists();
    // Lets the user choose images of the container (silently the one image of a container of one) and
    // makes them the frame's images.
    void SelectImagesFrom(const std::shared_ptr<ImageContainer>& container);

    bool IsBrightnessContrastDrag() const { return m_ActiveDrag == 1; }
    bool IsPanDrag() const { return m_ActiveDrag == 2; }
    int GetSubPageIndex() const { return m_SubPageIndex; }
    ParameterFrameImage* GetImageFrame() const { return m_ImageFrame; }
    CtrlButton* GetLogoButton() const { return m_LogoButton; }
    CtrlList* GetTypeList() const { return m_TypeList; }
    CtrlList* GetLayersList() const { return m_LayersList; }
    CtrlList* GetOverlaysList() const { return m_OverlaysList; }

private:
    using DragHandler = void (CtrlImage::*)(int dx, int dy);
    struct Drag {
        bool active = false;
        DragHandler handler = &CtrlImage::IgnoreDrag;
        wxPoint last{0, 0};
    };

    void IgnoreDrag(int, int) {}
    void BrightnessContrastDrag(int dx, int dy);
    void PanDrag(int dx, int dy);
    void EndDrag();
    void StartDrag(int index, const wxPoint& point);

    CtrlButton* m_LogoButton = nullptr;
    CtrlList* m_TypeList = nullptr;
    CtrlList* m_LayersList = nullptr;
    CtrlList* m_OverlaysList = nullptr;
    int m_SubPageIndex;
    ParameterFrameImage* m_ImageFrame;
    DataObserver* m_PageObserver;
    Drag m_Drags[3];
    int m_ActiveDrag = 0;
    int m_LayersListId = -1;
    int m_OverlaysListId = -1;
    int m_FooterListId = -1;
};

// Moves every image of the frame by a step in document units, as the first image's view origin moves,
// kept so that an image larger than its cell covers it and a smaller one stays inside (the pan of the
// control and of the magnifier).
void PanFrameImages(ParameterFrameImage& frame, double dx, double dy);
// The items of the layers list: the frame's layer names and "Rulers", "Orientations", "Default",
// ordered by label; of the overlays list: the frame's overlay entries when its first image has
// overlays.
void FillLayersList(CtrlList& list, ParameterFrameImage* frame);
void FillOverlaysList(CtrlList& list, ParameterFrameImage* frame);

} // namespace FcLib
