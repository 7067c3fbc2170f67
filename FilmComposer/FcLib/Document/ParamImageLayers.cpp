// The annotation layers of an image frame: which overlay layers each cell draws, the user's choice of
// entries, and the notes legend.
#include "FcLib/Document/ParamImage.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include <boost/lexical_cast.hpp>
#include <tinyxml.h>
#include <wx/dcscreen.h>

#include "Annotation/Containers/LayerCallback.h"
#include "Annotation/Model/GraphicObjectBase.h"
#include "Annotation/Overlays/OverlayLayers.h"
#include "Annotation/Texts/GraphicObjectNote.h"
#include "FcLib/Data/ImageContainer.h"
#include "FcLib/Data/ImageData.h"
#include "FcLib/Document/IDelete.h"
#include "FcLib/Document/OP.h"
#include "FcLib/Document/ParamText.h"
#include "FcLib/Document/TextProcessor.h"

namespace FcLib {

namespace {

// The generated decoration layers of an overlay.
constexpr int RulerH = -2;
constexpr int RulerHLabelled = -3;
// The first column of a last row gets this ruler and the other columns there get RulerH, so no
// cell draws both; BuildCellOverlays makes that choice.
constexpr int RulerV = -4;
constexpr int OrientationLetters = -5;
constexpr int FrameNumber = -6;

// How plainly a text of one colour stands out from a ground of another, as the accessibility guidelines
// measure it: the ratio of their relative luminances, each plus 0.05; 1 for equal colours, 21 for black
// on white.
double Contrast(const wxColour& a, const wxColour& b) {
    const auto luminance = [](const wxColour& colour) {
        // Undoes the gamma curve of sRGB, since luminance adds up only in linear light: 0 stays 0,
        // 255 becomes 1, and the darkest values follow a straight line instead of the power.
        const auto channel = [](unsigned char value) {
            const double c = value / 255.0;
            return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(colour.Red()) + 0.7152 * channel(colour.Green()) + 0.0722 * channel(colour.Blue());
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The ground of a note's legend line: the frame's own, unless the note's colour hardly reads on it (the
// notes' yellow on white paper), then black or white, whichever sets the colour off better.
wxColour LegendGround(const wxColour& paper, const wxColour& note) {
    constexpr double Readable = 4.5;
    // Pure yellow has a luminance of 0.9278, so on white it reaches 1.05 / 0.9778, about 1.07, and
    // fails; against black it reaches 0.9778 / 0.05, about 19.6, and black becomes the ground.
    if (Contrast(note, paper) >= Readable)
        return paper;
    return Contrast(note, *wxBLACK) >= Contrast(note, *wxWHITE) ? *wxBLACK : *wxWHITE;
}

// Walks the layers of both kinds (those on the image and those anchored to its cell) under the keys.
void VisitLayers(const Annotation::OverlayLayers& overlay, const std::set<int>& keys, OP& collector) {
    // No keys stands for no layers here, so GetLayers is not asked with an empty set.
    if (keys.empty())
        return;
    Annotation::LayerCallback walk(&collector);
    overlay.GetLayers(1, keys).ForEach(walk);
    overlay.GetLayers(0, keys).ForEach(walk);
}

} // namespace

wxColour NoteColourToWxColour(const Annotation::GraphicObjectBase& object) {
    const Annotation::GraphicObjectColor& colour = object.GetColor();
    return wxColour(colour.GetRed(), colour.GetGreen(), colour.GetBlue(), colour.GetAlpha());
}

// A null frame element, one without "Layers" and entries without text all pass. The first entry
// that fails ends the search and is reported as name=text, for instance "Image=1.5"; on success
// offending is left untouched.
bool LayersAreWholeNumbers(const TiXmlElement* frameElement, std::string& offending) {
    const TiXmlElement* layers = frameElement != nullptr ? frameElement->FirstChildElement("Layers") : nullptr;
    if (layers == nullptr)
        return true;
    for (const TiXmlElement* entry = layers->FirstChildElement(); entry != nullptr; entry = entry->NextSiblingElement()) {
        const char* text = entry->GetText();
        int value = 0;
        // The conversion takes the whole text or nothing, so "1.5", "yes" and a number too large
        // for an int all fail.
        if (text != nullptr && !boost::conversion::try_lexical_convert(std::string(text), value)) {
            offending = std::string(entry->Value()) + "=" + text;
            return false;
        }
    }
    return true;
}

// Entries are gathered in a local table first, so that a bad one makes the call fail with
// m_LayerVisibility unchanged. Entries without text are skipped, and any number other than 0 means
// visible.
bool ParameterFrameImage::ReadLayerVisibility(const TiXmlElement* layers) {
    if (layers == nullptr)
        return true;
    LayerVisibility read;
    for (const TiXmlElement* entry = layers->FirstChildElement(); entry != nullptr; entry = entry->NextSiblingElement()) {
        const char* text = entry->GetText();
        if (text == nullptr)
            continue;
        int value = 0;
        if (!boost::conversion::try_lexical_convert(std::string(text), value))
            return false;
        read.emplace(entry->Value(), value != 0);
    }
    // emplace does not overwrite: a setting already held under a name stays as it was.
    for (const auto& entry : read)
        m_LayerVisibility.emplace(entry);
    return true;
}

// Null stands for no container, an index out of range, no frame or no overlay; the callers here
// test for it and pass over such a cell.
std::shared_ptr<Annotation::OverlayLayers> ParameterFrameImage::GetOverlays(int image) const {
    if (m_Container == nullptr || image < 0 || image >= m_Container->GetFrameCount())
        return nullptr;
    const std::shared_ptr<ImageData> frame = m_Container->GetFrame(image);
    return frame != nullptr ? frame->GetOverlays() : nullptr;
}

// Unlike GetShownLayerIds, which answers a bad index with an empty set, this throws
// std::out_of_range for a negative index and, through at(), for one past the table. An id the cell
// does not have counts as not visible.
bool ParameterFrameImage::IsLayerVisible(int image, int id) const {
    if (image < 0)
        throw std::out_of_range("IsLayerVisible");
    const auto& table = m_CellOverlays.at(static_cast<size_t>(image));
    const auto found = table.find(id);
    return found != table.end() && found->second.shown;
}

// The id -1 is the image itself and has its own flag; any other entry counts as shown as soon as
// one cell shows it.
bool ParameterFrameImage::IsOverlayShown(int id) const {
    if (id == -1)
        return m_ImageVisible;
    for (const auto& table : m_CellOverlays) {
        const auto found = table.find(id);
        if (found != table.end() && found->second.shown)
            return true;
    }
    return false;
}

void ParameterFrameImage::SetOverlayShown(int id, bool on) {
    if (id == -1) {
        m_ImageVisible = on;
        for (auto& entry : m_OverlayTable)
            if (entry.second.id == -1)
                entry.second.shown = on;
        TouchImages();
    } else {
        bool changed = false;
        // The call stands to the left of the ||: the other way round, the first cell that changed
        // would keep the remaining cells from being set.
        for (size_t image = 0; image < m_CellOverlays.size(); ++image)
            changed = SetImageLayerVisibility(m_CellOverlays, static_cast<int>(image), id, on) || changed;
        if (changed) {
            SetLayerEntryVisibility(m_OverlayTable, id, on);
            TouchImages();
        }
    }
    // HasNotes goes by the entry's layers whether they are shown or not, so the legend is rebuilt
    // when notes are switched off as well as on.
    if (HasNotes(id)) {
        // The legend takes or gives back room of the image area; the images stay where they are.
        RebuildNotesLegend();
        const wxRealPoint size = ImageSizeAt(GetZoom(), 0);
        SetStartView(size.x, size.y);
    }
}

// One entry may stand for several layers, as "Rulers" does, so the ids of all shown entries are
// merged. The image's own entry has no layer ids and adds nothing.
std::set<int> ParameterFrameImage::GetShownLayerIds(int image) const {
    std::set<int> ids;
    if (image < 0 || static_cast<size_t>(image) >= m_CellOverlays.size())
        return ids;
    for (const auto& entry : m_CellOverlays[static_cast<size_t>(image)])
        if (entry.second.shown)
            ids.insert(entry.second.layerIds.begin(), entry.second.layerIds.end());
    return ids;
}

std::set<int> ParameterFrameImage::GetEntryLayerIds(int image, int id) const {
    if (image < 0 || static_cast<size_t>(image) >= m_CellOverlays.size())
        return {};
    const auto& table = m_CellOverlays[static_cast<size_t>(image)];
    const auto found = table.find(id);
    if (found == table.end())
        return {};
    return std::set<int>(found->second.layerIds.begin(), found->second.layerIds.end());
}

void ParameterFrameImage::RebuildOverlays() {
    if (m_Container != nullptr)
        for (int image = 0; image < m_Container->GetFrameCount(); ++image)
            BuildCellOverlays(image);
    // The legend comes last because it collects the notes of the layers that the cell tables show.
    RebuildNotesLegend();
}

void ParameterFrameImage::AddCellEntry(int image, const std::string& name, int proposedId,
                                       const std::list<int>& layerIds) {
    // The cell is keyed by the id of the entry returned, not by proposedId, which keeps the cell's
    // table and m_OverlayTable in step. The frame's table is consulted even if the image turns out
    // to have no cell.
    const OverlayEntry entry = GetOrAddLayerEntry(m_OverlayTable, name, proposedId, m_LayerVisibility);
    if (image < 0 || static_cast<size_t>(image) >= m_CellOverlays.size())
        return;
    m_CellOverlays[static_cast<size_t>(image)].emplace(entry.id, CellOverlayEntry{layerIds, entry.shown});
}

// Picks the decorations by the cell's place in the grid. With 3 columns, 2 rows and 10 images,
// image 9 has place 3, column 0 and row 4 of 4, so it gets the left and the labelled bottom ruler;
// image 7 in row 3 gets neither.
void ParameterFrameImage::BuildCellOverlays(int image) {
    const int columns = m_Columns, rows = m_Rows;
    if (columns < 1 || rows < 1 || m_Container == nullptr)
        return;
    const int count = m_Container->GetFrameCount();
    const int place = image % (columns * rows);
    const int column = place % columns;
    // Rows count from 1 and run on through all pages, whereas place starts again at 0 on each
    // page.
    const int row = image / columns + 1;
    const int allRows = (count + columns - 1) / columns;
    // Besides stopping an image past the end, this catches a count of 0: allRows is then 0, and
    // the remainder by it below would divide by zero.
    if (allRows < row)
        return;
    // A row is last when it ends a page or when it ends the images, which may leave the final page
    // partly filled.
    const bool lastRow = row % rows == 0 || row % allRows == 0;
    const std::shared_ptr<Annotation::OverlayLayers> overlay = GetOverlays(image);
    if (overlay == nullptr)
        return;
    std::map<int, std::string> layers;
    overlay->GetLayerNames(layers);
    AddCellEntry(image, "Image", -1, {});
    // The image's entry has just been asked for and does not count, so with nothing else in the
    // table the numbering starts at 0.
    int next = static_cast<int>(m_OverlayTable.size()) - 1;
    std::list<int> rulers;
    // The map runs in ascending order, so the decorations -6 to -2 come ahead of layers with ids
    // from -1 upwards. The ruler layers are only gathered here, to become one entry after the
    // loop.
    for (const auto& [id, name] : layers) {
        switch (id) {
        case FrameNumber:
            if (!m_Container->IsBlankFrame(image))
                AddCellEntry(image, name, next++, {FrameNumber});
            break;
        case OrientationLetters:
            if (m_Container->ShowsOrientationsOnEveryFrame() || place == 0)
                AddCellEntry(image, "Orientations", next++, {OrientationLetters});
            break;
        case RulerV:
            if (column == 0)
                rulers.push_back(RulerV);
            break;
        case RulerHLabelled:
            if (lastRow && column == 0)
                rulers.push_back(RulerHLabelled);
            break;
        case RulerH:
            if (lastRow && column != 0)
                rulers.push_back(RulerH);
            break;
        default:
            AddCellEntry(image, name, next++, {id});
            break;
        }
    }
    // All rulers of a cell share one entry and so are switched together; a bottom left cell can
    // hold both -4 and -3.
    if (!rulers.empty())
        AddCellEntry(image, "Rulers", next, rulers);
}

OP ParameterFrameImage::CollectNotes(int image) const {
    OP collector;
    if (const std::shared_ptr<Annotation::OverlayLayers> overlay = GetOverlays(image))
        VisitLayers(*overlay, GetShownLayerIds(image), collector);
    return collector;
}

// Asks about one entry in all cells, hidden or shown, whereas CollectNotes takes only the shown
// entries of one cell.
bool ParameterFrameImage::HasNotes(int id) const {
    for (size_t image = 0; image < m_CellOverlays.size(); ++image) {
        const std::shared_ptr<Annotation::OverlayLayers> overlay = GetOverlays(static_cast<int>(image));
        if (overlay == nullptr)
            continue;
        OP collector;
        VisitLayers(*overlay, GetEntryLayerIds(static_cast<int>(image), id), collector);
        if (!collector.GetNotes().empty())
            return true;
    }
    return false;
}

void ParameterFrameImage::RebuildNotesLegend() {
    // The former lines go first, so that a rebuild does not add a second legend; with no notes
    // left, the frame ends up without one.
    DeleteTextChildren();
    std::map<int, std::pair<std::string, wxColour>> notes;
    for (size_t image = 0; image < m_CellOverlays.size(); ++image) {
        const OP collector = CollectNotes(static_cast<int>(image));
        for (const Annotation::GraphicObjectNote* note : collector.GetNotes()) {
            const std::string text = note->GetAnnotation();
            const std::string number = note->GetLabel();
            if (text.empty() || number.empty())
                continue;
            // Notes are merged over all cells by number, and the first one found under a number is
            // kept. A label that does not begin with a number is read as 0.
            notes.emplace(std::atoi(number.c_str()), std::make_pair(text, NoteColourToWxColour(*note)));
        }
    }
    if (notes.empty())
        return;
    const wxColour background = GetBackgroundColour();
    const ParameterFrame* band = GetFooterBand();
    // The legend grows upwards from the top of the footer band or, without a band, from an empty
    // strip at the frame's lower edge.
    wxRect reference = band != nullptr ? band->GetRect() : wxRect(0, m_Rect.height, m_Rect.width, 0);
    wxScreenDC dc;
    // The screen's context measures nothing before it had a font.
    dc.SetFont(*wxNORMAL_FONT);
    // The highest number is placed first and each further line goes on top of the one before, so
    // the legend reads in ascending order from top to bottom.
    for (auto it = notes.rbegin(); it != notes.rend(); ++it) {
        auto* line = new ParameterFrameText(nullptr, this);
        line->SetBackgroundColour(LegendGround(background, it->second.second));
        line->SetTextColour(it->second.second);
        line->SetModeEditable(false);
        line->SetAlignment("left");
        // A line made without template has no font of its own yet: the system's serves.
        // The toolkit empties a font given a face that is not installed: the frame's face stays then.
        wxFont font = line->GetFont().IsOk() ? line->GetFont() : *wxNORMAL_FONT;
        wxFont arial = font;
        line->SetFont(arial.SetFaceName("Arial") ? arial : font);
        // "%2.i" writes nothing for the number 0.
        const wxString number = it->first == 0 ? wxString("  ") : wxString::Format("%2d", it->first);
        const wxString text =
            number + " " + wxString(":") + wxUniChar(0x00A0) + " " + wxString::FromUTF8(it->second.first);
        line->SetText(text);
        // Wrapping and measuring both depend on the font set in the context, so the line's own
        // font has to be in place before them.
        dc.SetFont(line->GetFont());
        const int lines = std::max<int>(1, static_cast<int>(WordWrap(dc, text, reference.width).size()));
        wxCoord width = 0, height = 0;
        dc.GetTextExtent(text, &width, &height);
        // Turns pixels into millimetres and adds 1 as spacing: 16 pixels at 96 per inch give 4.23
        // + 1 = 5.23, and two wrapped lines give 10.46, cut to 10.
        const double lineHeight = height * 25.4 / dc.GetPPI().y + 1.0;
        const int total = static_cast<int>(lineHeight * lines);
        line->SetRectFields(reference.x, reference.y - total, reference.width, total);
        reference = line->GetRect();
        AppendChild(line);
        ForEachWatcher([line](IDelete& watcher) { watcher.OnChildAdded(line); });
    }
}

} // namespace FcLib
