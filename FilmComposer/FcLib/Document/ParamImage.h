#pragma once

#include <functional>
#include <list>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <wx/string.h>

#include "FcLib/Data/DataObserver.h"
#include "FcLib/Document/ParameterFrame.h"

namespace Annotation {
class GraphicObjectBase;
class OverlayLayers;
} // namespace Annotation

namespace FcLib {

class DataObjectPool;
class OP;
class ImageContainer;
class ParameterFrameText;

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
// The colour of an annotation object as the toolkit's (red, green, blue, alpha).
wxColour NoteColourToWxColour(const Annotation::GraphicObjectBase& object);
// True when every entry of the frame element's Layers child is a whole number; otherwise the entry
// ("name=text") that is not.
bool LayersAreWholeNumbers(const TiXmlElement* frameElement, std::string& offending);
// Enters the frame under its top coordinate unless a frame holds that coordinate already.
void IndexFrameByTop(ParameterFrame* frame, std::map<int, ParameterFrame*>& index);
// x and y multiplied and cut toward zero, width and height multiplied and floored.
wxRect ScaleRect(const wxRect& rect, double scaleX, double scaleY);

// The word of an image-type code ("Pano"), "None" for a code outside the table.
wxString ImageTypeName(int code);
// The code of a word compared ignoring case, 0 for a word outside the table.
int ImageTypeFromName(const wxString& word);
// Where a size lands in a cell by the two alignment codes.
wxRealPoint PlaceInCell(const wxRect& cell, double width, double height, int horizontal, int vertical);
// A rectangle of the size placed in the cell by the two alignment codes: the size cut to the cell
// first (no side longer than the cell's), then placed as PlaceInCell places it, its corner cut toward
// zero.
wxRect AlignRectInCell(const wxRect& cell, const wxSize& size, int horizontal, int vertical);
// Limits a view origin (fractions of the displayed size) so that an image smaller than its cell stays
// inside it and one larger always covers it.
void ClampViewOrigin(double cellWidth, double cellHeight, double width, double height, double& x, double& y);

// Stock black on a light colour (red + green + blue above 389), else stock white.
wxColour ContrastColour(const wxColour& colour);

// The image frame of a print page: it shows the images of one image container in a grid of cells,
// decides which overlay layers each image shows, and offers its zoom levels. Read from its template
// element or made by a page; the data changes of its images are passed to its watchers. Lives on the
// GUI thread.
class ParameterFrameImage : public ParameterFrame, public DataObserver {
public:
    // Horizontal alignment codes: 0 centred, 1 left, 2 right, 5 spread (the gaps before and between
    // the cells); vertical: 0 centred, 3 top, 4 bottom, 5 spread.
    enum Alignment { Center = 0, Left = 1, Right = 2, Top = 3, Bottom = 4, AutoFit = 5 };

    explicit ParameterFrameImage(DeleterOwner<ParameterFrame>* parent = nullptr);
    // A frame of a page at that place, showing the pool's images in turn, placed by the alignments.
    ParameterFrameImage(const wxPoint& position, const wxSize& size, const wxSize& pageSize,
                        DataObjectPool* pool, DeleterOwner<ParameterFrame>* parent, int scaleMode);
    // A frame read from its template element; without an image of its own it asks the pool for one
    // of its image type, of one frame or of several by the request.
    ParameterFrameImage(const TiXmlElement* node, DataObjectPool* pool, DeleterOwner<ParameterFrame>* parent,
                        const wxSize& parentSize, bool multiFrameRequest);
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
    // Reads the visibilities of the template's Layers element (a name's first value wins); false, the
    // frame's groups untouched, when an entry is not a whole number.
    bool ReadLayerVisibility(const TiXmlElement* layers);

    // The overlay of an image of the container; null without one.
    std::shared_ptr<Annotation::OverlayLayers> GetOverlays(int image) const;
    // The shown flag of an entry in an image's table; false without that entry. std::out_of_range for
    // an image outside the tables.
    bool IsLayerVisible(int image, int id) const;
    // -1 the images themselves; another entry when any image shows it.
    bool IsOverlayShown(int id) const;
    // Shows or hides an entry in every image (-1: the images themselves); the notes legend follows when
    // the entry holds notes, the images keeping their place.
    void SetOverlayShown(int id, bool on);
    // The overlay layers an image draws: those of its shown entries.
    std::set<int> GetShownLayerIds(int image) const;
    std::set<int> GetEntryLayerIds(int image, int id) const;
    // The entries of every image by its place in the grid (rulers along the left column and the bottom
    // row of a page, orientation letters in a page's first cell, no frame number on blank images), then
    // the notes legend.
    void RebuildOverlays();
    // The notes of an image's shown layers, in walking order.
    OP CollectNotes(int image) const;
    // True when an entry stands for layers holding a note in any image.
    bool HasNotes(int id) const;
    // The notes legend: one text line per note number above the footer band (the first note of a
    // number wins), the largest number lowest.
    void RebuildNotesLegend();

    // Reads the frame's attributes and its "ImageProp": grid, selection, scale, alignments, file and
    // overlay paths (a missing file cut to its name), image type, and the image held in the template
    // or loaded through the pool. False for a null node or one without "ImageProp".
    virtual bool ReadImageProp(const TiXmlElement* node, DataObjectPool* pool);
    // The container loads another file (the selected images first) and the images are placed again.
    void SetImage(const wxString& path, const wxString& overlayPath, const std::vector<int>& selection);
    // The container reads its overlay file again.
    void ReloadOverlays();
    // The held image as Base64 text of a JPEG file; false unless the frame holds its image and has it.
    bool EncodeEmbeddedImage(int image, std::string& text) const;
    const wxString& GetFilePath() const { return m_FilePath; }
    void SetFilePath(const wxString& path) { m_FilePath = path; }
    const wxString& GetOverlayPath() const { return m_OverlayPath; }
    void SetOverlayPath(const wxString& path) { m_OverlayPath = path; }
    wxString GetContainerOverlayPath() const;
    bool GetMultiFrameRequest() const { return m_MultiFrameRequest; }
    // A data change of the images, passed to the watchers.
    void OnDataChanged(int kind, int page, int value) override;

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
    void LayoutCells(const std::function<void(const wxRect& cell, int index)>& callback, double scale,
                     int count) const;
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

    // How the zoom is chosen: 0 fit, 1 true size, 2 the stored zoom.
    enum ScaleMode { ScaleFit = 0, ScaleTrueSize = 1, ScaleUserDefined = 2 };
    int GetScaleMode() const { return m_ScaleMode; }
    void SetScaleMode(int mode) { m_ScaleMode = mode; }
    int GetImageType() const { return m_ImageType; }
    virtual void SetImageType(int type) { m_ImageType = type; }
    void SetImageTypeName(const wxString& word) { SetImageType(ImageTypeFromName(word)); }
    // The word of the image type in upper case, as templates store it.
    wxString GetImageTypeWord() const;

    // Print pages the images need: the grid's cells filled page after page; 1 without images or grid.
    int GetPageCount() override;
    // Takes the grid; false for fewer than one column or row, without images, or when the cells do
    // not hold every image.
    bool SetGrid(int columns, int rows);
    // Computes the grid (the given one, the true-size one or the fitted one) and fills the last row
    // of a last page holding more than one row of images with blank images.
    void LayoutGrid();
    // The displayed size of an image at a zoom, in millimetres.
    wxRealPoint ImageSizeAt(double zoom, int image) const;
    // The container shows those images in that order, placed from the start view (-1, -1).
    void SetSelection(const std::vector<int>& selection);
    // Grid, zoom, zoom levels and view origins computed again; (-1, -1) places the images by the
    // alignments, another start view keeps them where they are. FCException for an unknown scale mode.
    void Relayout(double startX, double startY);
    // Relayout, then the watchers and the parent are told.
    virtual void SetStartView(double startX, double startY);
    // Zooms every image about the anchor (relative to the cell's corner), keeping the image point
    // under it in place unless the image would leave a strip of its cell empty.
    void SetZoom(int mode, double zoom, double anchorX, double anchorY);
    // Touches the frame and every image, so that they are drawn again.
    void TouchImages();
    void SetBackgroundColour(const wxColour& colour) override;
    void ResetDefaults() override;
    void SetState(int state) override;
    void ResetState() override;
    wxSize GetMinSize() const override { return wxSize(15, 15); }

    // The later of the frame's own stamp and its images'.
    int GetTimeStamp() const override;

    // The frame's image is held in its template (a logo) rather than in a file of the patient.
    bool IsEmbeddedImage() const { return m_EmbeddedImage; }
    void SetEmbeddedImage(bool embedded) { m_EmbeddedImage = embedded; }

    // The largest grid the image area holds in cells of 15: (rows, columns).
    wxSize GetMaxGrid() const;
    // The part of the image the cell shows at the current zoom, each at most 1.
    wxRealPoint GetVisibleFraction(int image) const;
    // A lone child (the footer band) follows the new width and stays at the bottom, then the frame
    // takes the rectangle and places its images afresh.
    void SetRect(const wxRect& rect) override;

    // The footer band: the last plain frame of the subtree, children before parents; null without.
    ParameterFrame* GetFooterBand() const;
    // Fills the label-to-text-type table of the footer items; true when the band holds an item of one
    // of its types.
    bool GetFooterLabels(std::map<wxString, int>& labels) const;
    ParameterFrameText* FindFooterItem(int textType) const;
    bool HasFooterItem(int textType) const { return FindFooterItem(textType) != nullptr; }
    // Adds the item of that type, or removes it when present; the band is made on demand (not in a
    // frame lower than 25) and goes with its last item. False when refused, nothing changed.
    bool ToggleFooterItem(int textType);
    // Adds or removes one item and arranges the band; false when the band lacks the room, the item to
    // remove is missing or the one to add is there.
    bool AutoArrangeFooter(bool present, ParameterFrameText* item, int textType);
    // Fills the band's grid row by row, one row preferred; false when its cells cannot hold the items.
    bool ArrangeFooterItems();
    // The frame's own text children stacked upward from the band, full width, in their vertical order.
    void StackTextChildren();
    // Removes and deletes the frame's own text children.
    void DeleteTextChildren();

private:
    void LayoutFitGrid(int count);
    void BuildCellOverlays(int image);
    void AddCellEntry(int image, const std::string& name, int proposedId, const std::list<int>& layerIds);
    wxRealPoint StartViewOf(double zoom, int image, double startX, double startY) const;

    int m_ScaleMode = ScaleFit;
    int m_ImageType = 0;
    std::set<double> m_ZoomTable;
    double m_FitZoom = 1.0;
    double m_StoredZoom = 1.0;
    int m_VerticalAlignment = Center;
    int m_HorizontalAlignment = Center;
    bool m_ImageVisible = true;
    bool m_EmbeddedImage = false;
    bool m_MultiFrameRequest = false;
    wxString m_FilePath;
    wxString m_OverlayPath;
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
