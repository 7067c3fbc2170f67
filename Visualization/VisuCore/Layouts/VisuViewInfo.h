#pragma once

#include "VisuCore/Events/WindowMessage.h"

#include <memory>

class View;
class ViewZoomPan;

// The description of one view of a layout: its pipeline type, the layout it belongs to, its place in
// the layout, its native window, its slab and split settings and the view object behind it. A handle on
// a shared body: copies share it and see each other's changes; the last handle frees it. Handles of one
// body belong to one thread. The view and the window are not owned: their holder must not use them
// after the view is gone.
class VisuViewInfo {
public:
    // Kept for list (PL_STACK) views and reported by the virtual-size notification.
    struct ListState {
        int shown = 1;
        int columns = 1;
        double virtualSize = 1.0;
        double position = 0.0;
        bool virtualSizeAtLeastOne = true;
    };

    // Read and written as a whole; every setter normalises the four settings: a slab thickness below 1
    // becomes 1, an integration mode other than 0 or 1 becomes 0, a split format outside 1..8 becomes
    // LYT_FMT_1x1, a split spacing below 1 becomes 1.
    struct Settings {
        int slabThickness = 1;
        int integrationMode = 0;
        int splitFormat = 1;
        int splitSpacing = 1;
        ListState listState;
    };

    VisuViewInfo();
    // Pipeline type and layout type are row indices of their tables; position and size are fractions
    // of the layout.
    VisuViewInfo(int pipelineType, int layoutType, bool layoutFlag, float positionX, float positionY, float sizeX,
                 float sizeY);
    VisuViewInfo(const VisuViewInfo& other);
    VisuViewInfo& operator=(const VisuViewInfo& other);
    virtual ~VisuViewInfo();

    Settings GetSettings() const;
    void SetSettings(const Settings& settings);
    int GetSlabThickness() const;
    int GetIntegrationMode() const;
    int GetSplitFormat() const;
    int GetSplitSpacing() const;
    void SetSlabThickness(int thickness);
    void SetIntegrationMode(int mode);
    void SetSlabThicknessAndMode(int thickness, int mode);
    void SetSplitFormat(int format);
    void SetSplitSpacing(int spacing);
    ListState GetListState() const;
    void SetListState(const ListState& state);

    // The images of the split format (LayoutFormat::GetGrid): negative for the list format.
    int GetImageCount() const;
    // The image count, taken as unsigned, above 1: a list is split.
    bool IsSplit() const;
    bool IsThick() const;

    int GetPipelineType() const;
    int GetLayoutType() const;
    // A 2D view with this flag takes a fixed colour entry instead of its pipeline type's.
    bool GetLayoutFlag() const;
    float GetPositionX() const;
    float GetPositionY() const;
    float GetSizeX() const;
    float GetSizeY() const;
    void SetPosition(float x, float y);
    void SetSize(float x, float y);
    // Pixel size of the view's window, set by the 2D view.
    int GetWindowWidth() const;
    int GetWindowHeight() const;
    void SetWindowWidth(int width);
    void SetWindowHeight(int height);

    View* GetView() const;
    // A 2D view passes its zoom-pan access along with itself; other views pass none.
    void SetView(View* view, ViewZoomPan* zoomPan = nullptr);
    VisuUtils::WindowHandle GetWindowHandle() const;
    void SetWindowHandle(VisuUtils::WindowHandle window);
    // Set by the layout once it has copied another view's state into this one.
    bool IsStateCopied() const;
    void SetStateCopied(bool copied);

    // The relative zoom and pans of a 2D view; without one the setters do nothing and the getters answer
    // 1, 0 and 0.
    double GetZoom() const;
    void SetZoom(double zoom);
    double GetPanX() const;
    void SetPanX(double pan);
    double GetPanY() const;
    void SetPanY(double pan);

private:
    struct Body;
    std::shared_ptr<Body> m_Body;
};
