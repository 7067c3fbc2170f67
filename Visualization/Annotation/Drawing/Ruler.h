#pragma once

#include <vector>

#include <wx/colour.h>
#include <wx/font.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

class wxDC;

namespace Annotation {

// A graduated scale along one edge of a pixel box on a device context: a baseline, a tick at every
// minor step, longer ticks every half and whole major step, and labels with a unit name. Knows nothing
// of annotation objects: the ruler object configures one, draws it once and drops it. Every setter
// stores its value and discards the computed ticks; those of the range, bounds, placement, tick
// length, units, number format and switches only when the value changes. Runs on the thread that owns
// the device context.
class Ruler {
public:
    // One computed tick: its position in pixels along the ruler, where its label goes, its line length
    // and its label (empty when it has none).
    struct Tick {
        int position = 0;
        int labelX = 0;
        int labelY = 0;
        int length = 0;
        wxString label;
    };

    Ruler();
    virtual ~Ruler();

    // 0 left, 1 top, 2 right, 3 bottom: 1 and 3 make the ruler horizontal, 0 and 1 put it on the near
    // edge. False, with nothing changed, for any other value.
    bool SetPlacement(const int& placement);
    void SetRange(const double& minimum, const double& maximum);
    void SetBounds(const int& left, const int& top, const int& right, const int& bottom);
    void SetFonts(const wxFont& minor, const wxFont& major);
    void SetColour(const wxColour& colour);
    void SetLineWidth(const int& width);
    // Appended to each label after one blank.
    void SetUnits(const wxString& units);
    void SetNumberFormat(const int& format);
    // Length of a major tick in pixels; false below 1.
    bool SetTickLength(const int& length);
    void SetShowLabels(const bool& show);
    // Also draws the minor ticks at all; without it only major ticks are drawn.
    void SetShowMinorLabels(const bool& show);
    void SetShowBaseline(const bool& show);
    void SetShowFirstTick(const bool& show);
    // Labels only the tick after the first.
    void SetFirstUnitOnly(const bool& only);
    // Vertical rulers then count from the bottom.
    void SetMirrorVertically(const bool& mirror);
    // A horizontal ruler's labels then stay off the middle of its edge, where a view's orientation
    // letter of that edge begins (a capital's width of the major font from the middle on): a label
    // that would cover it ends before it, where there is room.
    void SetMiddleKeptClear(const bool& clear);

    int GetPlacement() const { return m_Placement; }
    int GetLength() const { return m_Length; }
    bool IsHorizontal() const { return m_Orientation == wxHORIZONTAL; }
    bool AreTicksUpToDate() const { return m_TicksUpToDate; }
    const std::vector<Tick>& GetMajorTicks() const { return m_MajorTicks; }
    const std::vector<Tick>& GetMinorTicks() const { return m_MinorTicks; }

    // Computes the ticks; labels are measured in the context's text extent with the list's font.
    void BuildTicks(wxDC& dc);
    // "%d" of the value rounded, with the units after a blank; a value just below 0 that a minor step
    // would carry above it is written as 0.
    wxString FormatLabel(double value) const;

    // Draws the baseline, the ticks and their labels, building the ticks first when needed; answers
    // the result of the last tick list drawn, false on a context that is not usable or without a
    // placement (nothing is drawn then).
    bool Draw(wxDC& dc);
    // The boxes of the labels the last Draw wrote, in the context's logical units as it drew them.
    const std::vector<wxRect>& GetDrawnLabels() const { return m_DrawnLabels; }

private:
    void DiscardTicks();
    void AddTick(wxDC& dc, std::vector<Tick>& list, const wxFont& font, int position, double value, int length,
                 bool labelled);
    bool DrawTicks(wxDC& dc, const std::vector<Tick>& list, const wxFont& font, bool labels, bool showFirst,
                   bool firstUnitOnly);

    int m_Left = -1;
    int m_Top = -1;
    int m_Right = -1;
    int m_Bottom = -1;
    int m_Length = 0;
    wxFont m_MinorFont;
    wxFont m_MajorFont;
    wxColour m_Colour{255, 255, 255, 255};
    int m_LineWidth = 1;
    double m_Minimum = 0.0;
    double m_Maximum = 100.0;
    // Nothing sets the spacings: the tick rules below divide by their integer parts.
    double m_MajorSpacing = 10.0;
    double m_MinorSpacing = 1.0;
    int m_Orientation = wxHORIZONTAL;
    int m_Placement = -1;
    bool m_NearEdge = false;
    wxString m_Units;
    int m_NumberFormat = 1;
    bool m_ShowLabels = true;
    bool m_ShowMinorLabels = false;
    bool m_ShowBaseline = false;
    bool m_ShowFirstTick = true;
    bool m_FirstUnitOnly = false;
    bool m_MirrorVertically = false;
    bool m_MiddleKeptClear = false;
    // The part of the edge kept clear, in pixels along the ruler, once the ticks are built.
    int m_ClearFrom = 0;
    int m_ClearTo = 0;
    int m_TickLength = 16;
    std::vector<Tick> m_MajorTicks;
    std::vector<Tick> m_MinorTicks;
    bool m_TicksUpToDate = false;
    std::vector<wxRect> m_DrawnLabels;
};

} // namespace Annotation
