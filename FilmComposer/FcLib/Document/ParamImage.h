#pragma once

#include <functional>
#include <list>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "FcLib/Document/ParameterFrame.h"

namespace FcLib {

class ImageContainer;

// Visibility of overlay layer groups by name ("Rulers", "Orientations", "Default" and any other);
// "Default" stands for every name that is not listed.
using LayerVisibility = std::map<std::string, bool>;

// A layer entry of the frame's layer list: the key it stands for (-1 the image itself) and whether it
// is shown.
struct OverlayEntry {
    int id = -1;
    bool shown = true;
};
using OverlayTable = std::map<std::string, OverlayEntry>;

// The state of one layer entry in one image: the overlay layers it stands for and whether it is shown.
struct CellOverlayEntry {
    std::list<int> layerIds;
    bool shown = true;
};
// One table per image shown, in the container's order: entry key to its state.
using CellOverlays = std::vector<std::map<int, CellOverlayEntry>>;

// The visibility of a group name: its own value, else "Default"'s, else true.
bool GroupVisibility(const LayerVisibility& groups, const std::string& name);
// The entry of the name, added with the given key and the name's group visibility when absent.
OverlayEntry GetOrAddLayerEntry(OverlayTable& entries, const std::string& name, int layerKey,
                                const LayerVisibility& groups);
// Sets the shown flag of the first entry (in name order) standing for the key; nothing when none does.
void SetLayerEntryVisibility(OverlayTable& entries, int layerKey, bool visible);
// Sets the shown flag of the key in one image's table: false when the key is absent or the flag has
// that value already. std::out_of_range for an image outside the tables.
bool SetImageLayerVisibility(CellOverlays& tables, int image, int layerKey, bool visible);
// Enters the frame under its top coordinate unless a frame holds that coordinate already.
void IndexFrameByTop(ParameterFrame* frame, std::map<int, ParameterFrame*>& index);
// x and y multiplied and cut toward zero, width and height multiplied and floored.
wxRect ScaleRect(const wxRect& rect, double scaleX, double scaleY);

// The image frame of a print page: it shows the images of one image container in a grid of cells,
// decides which overlay layers each image shows, and offers its zoom levels. So far the operations on
// the overlay tables, the grid and the zoom levels; the frame's template, relayout, footer and drawing
// come with the page document. Lives on the GUI thread.
class ParameterFrameImage : public ParameterFrame {
public:
    // Horizontal alignment codes: 0 centred, 1 left, 2 right, 5 spread (the gaps before and between
    // the cells); vertical: 0 centred, 3 top, 4 bottom, 5 spread.
    enum Alignment { Center = 0, Left = 1, Right = 2, Top = 3, Bottom = 4, AutoFit = 5 };

    explicit ParameterFrameImage(DeleterOwner<ParameterFrame>* parent = nullptr);
    ~ParameterFrameImage() override;

    void Accept(ParamProcessor& processor) override;
    // Image frames may be split in two by the page's layout.
    bool IsSplittable() const override { return true; }

    // Enters "Rulers", "Orientations" and "Default" as visible; a name present keeps its value.
    void SetDefaultLayerVisibility();
    void SetLayerGroupVisibility(const std::string& name, bool visible);
    bool IsLayerNameVisible(const std::string& name) const;
    LayerVisibility GetLayerVisibility() const { return m_LayerVisibility; }
    OverlayTable& GetOverlayTable() { return m_OverlayTable; }
    CellOverlays& GetCellOverlays() { return m_CellOverlays; }

    std::shared_ptr<ImageContainer> GetImageContainer() const { return m_Container; }
    // Takes the container showing the selected images in that order (all for an empty selection);
    // the overlay table is emptied and the images are shown.
    void SetImageContainer(std::shared_ptr<ImageContainer> container, const std::vector<int>& selection);

    // The zoom of the first image; 1.0 without a container or an image.
    double GetZoom() const;
    // Every image of the container gets the zoom; without a container the call is logged and does
    // nothing.
    void ApplyZoom(double zoom);
    // The zoom at which the image fits one cell keeping its proportions; 1.0 without that image.
    virtual double GetFitZoom(int image) const;
    // Refills the zoom levels from 1, the fit zoom and the user zoom, doubling down or counting up to
    // ten levels, keeping the previous outer levels where they lie beyond the new ones; a zoom of 0 or
    // less is never offered. A current zoom that is not a level moves to the nearest one (the smaller
    // of two equally near).
    void BuildZoomLevels(double userZoom);
    const std::set<double>& GetZoomTable() const { return m_ZoomTable; }
    double GetFitZoomValue() const { return m_FitZoom; }
    double GetStoredZoom() const { return m_StoredZoom; }

    // The rectangle left for the images: the frame's own, as long as no footer takes a part of it.
    wxRect GetImageArea() const;
    // Calls the callback with the cell of each of `count` images (their rectangles inside the image
    // area, by the grid and the alignments, scaled by `scale`) and the image's index.
    void LayoutCells(const std::function<void(const wxRect& cell, int index)>& callback, double scale, int count) const;
    // Lays the images out at their true size (physical size times the zoom): as many columns as fit
    // the width, rows as needed; true when the rows had to be cut to fit the height.
    bool ArrangeTrueSize();

    int GetColumns() const { return m_Columns; }
    int GetRows() const { return m_Rows; }
    int GetCellWidth() const { return m_CellWidth; }
    int GetCellHeight() const { return m_CellHeight; }
    int GetRowGap() const { return m_RowGap; }
    int GetColumnGap() const { return m_ColumnGap; }
    int GetHorizontalAlignment() const { return m_HorizontalAlignment; }
    int GetVerticalAlignment() const { return m_VerticalAlignment; }
    bool IsFixedGrid() const { return m_FixedGrid; }
    void SetColumns(int columns) { m_Columns = columns; }
    void SetRows(int rows) { m_Rows = rows; }
    void SetCellWidth(int width) { m_CellWidth = width; }
    void SetCellHeight(int height) { m_CellHeight = height; }
    void SetRowGap(int gap) { m_RowGap = gap; }
    void SetColumnGap(int gap) { m_ColumnGap = gap; }
    void SetHorizontalAlignment(int code) { m_HorizontalAlignment = code; }
    void SetVerticalAlignment(int code) { m_VerticalAlignment = code; }
    void SetFixedGrid(bool fixed) { m_FixedGrid = fixed; }

    // The later of the frame's own stamp and its images'.
    int GetTimeStamp() const override;

private:
    std::set<double> m_ZoomTable;
    double m_FitZoom = 1.0;
    double m_StoredZoom = 1.0;
    int m_VerticalAlignment = Center;
    int m_HorizontalAlignment = Center;
    bool m_ImageVisible = true;
    std::shared_ptr<ImageContainer> m_Container;
    int m_CellWidth = 0;
    int m_CellHeight = 0;
    int m_Rows = 0;
    int m_Columns = 0;
    int m_RowGap = 0;
    int m_ColumnGap = 0;
    bool m_FixedGrid = false;
    CellOverlays m_CellOverlays;
    OverlayTable m_OverlayTable;
    LayerVisibility m_LayerVisibility;
};

} // namespace FcLib
