/*
 * Draws two texts in a 2D view, the zoom at the bottom left and the slice position at the top
 * left, by filling placeholders in templates. Each setter returns early when nothing changes;
 * otherwise it stores the value in the Pimpl and updates the text, style or position it affects,
 * and all but the two offset setters then call RenderModified. Unit, voxel spacing, font and
 * colours come from the shared preferences, whose change signals lead back into the same refresh
 * code.
 */
#include "Visualization/Layouts/Annotations2D.h"

#include "Visualization/Layouts/Orientations2D.h"
#include "Visualization/Preferences/CVisuPreferences.h"

#include <vtkRenderer.h>
#include <vtkSmartPointer.h>
#include <vtkTextActor.h>
#include <vtkTextProperty.h>

#include <algorithm>
#include <array>
#include <iomanip>
#include <locale>
#include <sstream>

namespace {

// The search resumes behind the inserted text, so a replacement that itself contains the
// placeholder is not expanded again.
void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

std::string Fixed(double value, int decimals) {
    std::ostringstream stream;
    // The classic locale keeps the decimal point and avoids digit grouping, whatever the global
    // locale is.
    stream.imbue(std::locale::classic());
    stream << std::fixed << std::setprecision(decimals) << value;
    return stream.str();
}

} // namespace

// Derives from VisuObject so that it can receive the preference signals, and calls back to the
// owner to request a render.
class Annotations2D::Pimpl : public VisuObject {
public:
    explicit Pimpl(Annotations2D& owner) : owner(owner) {}

    Annotations2D& owner;
    vtkSmartPointer<vtkRenderer> renderer;
    std::array<vtkSmartPointer<vtkTextActor>, 2> actors;
    std::array<std::string, 2> templates = {"zoom: <zoom>", "<slice> <unit>"};
    // Bit 0 admits the zoom text and bit 1 the slice text, matching the actor indices; `visible`
    // hides both without losing these bits.
    unsigned mask = ~0u;
    double slice = 0.0, step = -1.0;
    double zoom = 1.0;
    bool boldZoom = CVisuPreferences::Instance().GetBestFitZoomBold();
    bool unitsShown = true;
    int width = 0, height = 0, xOffset = 0, yOffset = 0;
    bool visible = true;

    // Fills the template from the current state. Slice 12 with a step and z spacing of 0.3 reads
    // "3.6 mm", "142 mi" or "0.14 in"; with units hidden the unit is empty and the bare number 12
    // remains.
    std::string Substitute(int index) const {
        CVisuPreferences& preferences = CVisuPreferences::Instance();
        std::string unit;
        int decimals = 0;
        double scale = 1.0;
        if (unitsShown) {
            const double zSpacing = preferences.GetVoxelSpacing().z;
            // Without a usable step or spacing the scale stays 1 with no decimals, so the slice
            // value is shown unscaled, as in "12 pxl".
            if (step <= 0.0 || zSpacing <= 0.0) {
                unit = "pxl";
            } else if (!preferences.IsVoxelSpacingValid()) {
                unit = "pxl";
            } else {
                // A z spacing below 0.1 gets one more decimal, so that neighbouring slices do not
                // round to the same text as easily.
                const bool fine = zSpacing < 0.1;
                switch (preferences.GetLengthUnit()) {
                case CVisuPreferences::UnitMillimetre:
                    unit = "mm", scale = step, decimals = fine ? 2 : 1;
                    break;
                case CVisuPreferences::UnitMils:
                    unit = "mi", scale = 39.4 * step, decimals = fine ? 1 : 0;
                    break;
                case CVisuPreferences::UnitInch:
                    unit = "in", scale = 0.0394 * step, decimals = fine ? 3 : 2;
                    break;
                default:
                    unit = "pxl";
                    break;
                }
            }
        }
        std::string text = templates[index];
        ReplaceAll(text, "<unit>", unit);
        ReplaceAll(text, "<slice>", Fixed(slice * scale, decimals));
        ReplaceAll(text, "<zoom>", Fixed(zoom, 2));
        return text;
    }

    void Style(int index) {
        const VisuPreferencesColor& colours = CVisuPreferences::Instance().GetColors();
        Visualization::Entities::Color colour = colours.GetColor(VisuPreferencesColor::TemporalBoneCutTool);
        bool bold = index == 0 ? boldZoom : false;
        // With units hidden, the slice text switches to the other colour and turns bold, which
        // sets the bare number apart from a measured position.
        if (index == 1 && !unitsShown) {
            colour = colours.GetColor(VisuPreferencesColor::SegmentCutTool);
            bold = true;
        }
        vtkTextProperty* text = actors[index]->GetTextProperty();
        text->SetColor(colour.GetRed(), colour.GetGreen(), colour.GetBlue());
        text->SetBold(bold);
    }

    // A hidden text is not rebuilt and keeps its old content. Every setter that shows it again
    // comes through here, so it is brought up to date before it is seen.
    void Refresh(int index) {
        const bool shown = visible && (mask & (1u << index)) != 0;
        if (shown)
            actors[index]->SetInput(Substitute(index).c_str());
        actors[index]->SetVisibility(shown);
        Style(index);
    }

    // Display y grows upwards: with a height of 500 and no offsets the zoom text stands on y = 5
    // and the slice text hangs from y = 495, as their vertical justifications require.
    void Place() {
        actors[0]->SetPosition(xOffset + 5.0, yOffset + 5.0);
        actors[1]->SetPosition(xOffset + 5.0, yOffset + height - 5.0);
    }

    void OnUnitChanged() {
        Refresh(1);
        owner.RenderModified();
    }

    void OnColourChanged() {
        Style(0);
        Style(1);
        owner.RenderModified();
    }
};

Annotations2D::Annotations2D() : m_Pimpl(std::make_unique<Pimpl>(*this)) {
    Pimpl& p = *m_Pimpl;
    CVisuPreferences& preferences = CVisuPreferences::Instance();
    for (int i = 0; i < 2; ++i) {
        p.actors[i] = vtkSmartPointer<vtkTextActor>::New();
        vtkTextProperty* text = p.actors[i]->GetTextProperty();
        text->SetFontSize(16);
        Orientations2D::ApplyFontFamily(p.actors[i], preferences.GetAnnotationFont());
        text->SetJustificationToLeft();
        text->SetVerticalJustification(i == 0 ? VTK_TEXT_BOTTOM : VTK_TEXT_TOP);
    }
    // Refresh dereferences the actors, so both have to exist by now; it also gives them their
    // first text and colour.
    p.Refresh(0);
    p.Refresh(1);
    preferences.LengthUnitChanged.Connect(&p, &Pimpl::OnUnitChanged);
    if (auto* signals = preferences.GetColors().GetClassSignals()) {
        signals->ColorChanged(VisuPreferencesColor::TemporalBoneCutTool).Connect(&p, &Pimpl::OnColourChanged);
        signals->ColorChanged(VisuPreferencesColor::SegmentCutTool).Connect(&p, &Pimpl::OnColourChanged);
    }
}

// The renderer holds its own references to the actors and would go on drawing them, so they are
// taken out first.
Annotations2D::~Annotations2D() {
    SetRenderer(nullptr);
}

void Annotations2D::SetRenderer(vtkRenderer* renderer) {
    Pimpl& p = *m_Pimpl;
    if (renderer == p.renderer)
        return;
    // Each actor leaves the old renderer before it joins the new one; either may be null, which
    // covers the first attachment and the final detachment.
    for (auto& actor : p.actors) {
        if (p.renderer != nullptr)
            p.renderer->RemoveViewProp(actor);
        if (renderer != nullptr)
            renderer->AddViewProp(actor);
    }
    p.renderer = renderer;
    RenderModified();
}

void Annotations2D::SetSlice(double value, double step) {
    if (value == m_Pimpl->slice && step == m_Pimpl->step)
        return;
    m_Pimpl->slice = value;
    m_Pimpl->step = step;
    m_Pimpl->Refresh(1);
    RenderModified();
}

void Annotations2D::SetZoom(double zoom) {
    if (zoom == m_Pimpl->zoom)
        return;
    m_Pimpl->zoom = zoom;
    m_Pimpl->Refresh(0);
    RenderModified();
}

void Annotations2D::SetVisible(bool visible) {
    if (visible == m_Pimpl->visible)
        return;
    m_Pimpl->visible = visible;
    m_Pimpl->Refresh(0);
    m_Pimpl->Refresh(1);
    RenderModified();
}

void Annotations2D::SetZoomTextVisible(bool visible) {
    // Only this text's bit changes. Comparing whole masks afterwards detects a call that changes
    // nothing.
    const unsigned mask = visible ? (m_Pimpl->mask | 1u) : (m_Pimpl->mask & ~1u);
    if (mask == m_Pimpl->mask)
        return;
    m_Pimpl->mask = mask;
    m_Pimpl->Refresh(0);
    RenderModified();
}

void Annotations2D::SetSliceTextVisible(bool visible) {
    const unsigned mask = visible ? (m_Pimpl->mask | 2u) : (m_Pimpl->mask & ~2u);
    if (mask == m_Pimpl->mask)
        return;
    m_Pimpl->mask = mask;
    m_Pimpl->Refresh(1);
    RenderModified();
}

void Annotations2D::SetUnitsShown(bool shown) {
    if (shown == m_Pimpl->unitsShown)
        return;
    m_Pimpl->unitsShown = shown;
    m_Pimpl->Refresh(1);
    RenderModified();
}

void Annotations2D::SetZoomHighlight(bool highlight) {
    // A request made while the zoom text is masked out, or the preference is off, is dropped and
    // not remembered for later.
    if ((m_Pimpl->mask & 1u) == 0 || !CVisuPreferences::Instance().GetBestFitZoomBold())
        return;
    if (highlight == m_Pimpl->boldZoom)
        return;
    m_Pimpl->boldZoom = highlight;
    m_Pimpl->Style(0);
    RenderModified();
}

void Annotations2D::SetSize(int width, int height) {
    Pimpl& p = *m_Pimpl;
    if (width == p.width && height == p.height)
        return;
    p.width = width;
    p.height = height;
    // The slice text hangs from the top edge, so a new height moves it.
    p.Place();
    // The font follows the width but never drops below 6, which keeps the text legible in narrow
    // views.
    const int size = std::max(6, Orientations2D::FontSizeForWidth(width));
    for (auto& actor : p.actors)
        actor->GetTextProperty()->SetFontSize(size);
    RenderModified();
}

// Moves the actors without requesting a render, so the new place shows with the next one.
void Annotations2D::SetXOffset(int offset) {
    if (offset == m_Pimpl->xOffset)
        return;
    m_Pimpl->xOffset = offset;
    m_Pimpl->Place();
}

void Annotations2D::SetYOffset(int offset) {
    if (offset == m_Pimpl->yOffset)
        return;
    m_Pimpl->yOffset = offset;
    m_Pimpl->Place();
}

// Any index other than 0 or 1 gives null, which GetText turns into an empty string. The actor
// stays owned by the Pimpl.
vtkTextActor* Annotations2D::GetActor(int index) const {
    return index >= 0 && index < 2 ? m_Pimpl->actors[index].GetPointer() : nullptr;
}

std::string Annotations2D::GetText(int index) const {
    vtkTextActor* actor = GetActor(index);
    return actor != nullptr && actor->GetInput() != nullptr ? actor->GetInput() : std::string();
}
