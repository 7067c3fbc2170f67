/*
 * Keeps four text actors at the sides of an image rectangle. Labels and visibility come together
 * in Refresh, while size and offsets come together in Place, so each setter stores its value and
 * reruns only the part it affects. Setters return early when nothing differs. The two offset
 * setters move the actors without calling RenderModified.
 */
#include "Visualization/Layouts/Orientations2D.h"

#include "Visualization/Preferences/CVisuPreferences.h"

#include <vtkRenderer.h>
#include <vtkTextActor.h>
#include <vtkTextProperty.h>

#include <algorithm>

// The limits are exclusive: a width of 199 gives 12, 200 gives 14, and 250 or more gives 16.
int Orientations2D::FontSizeForWidth(int width) {
    if (width < 125)
        return 6;
    if (width < 150)
        return 8;
    if (width < 175)
        return 10;
    if (width < 200)
        return 12;
    if (width < 250)
        return 14;
    return 16;
}

void Orientations2D::ApplyFontFamily(vtkTextActor* actor, int font) {
    vtkTextProperty* text = actor->GetTextProperty();
    if (font == 2)
        text->SetFontFamilyToArial();
    else if (font == 3)
        text->SetFontFamilyToTimes();
    else
        text->SetFontFamilyToCourier();
}

Orientations2D::Orientations2D() {
    CVisuPreferences& preferences = CVisuPreferences::Instance();
    const Visualization::Entities::Color colour = preferences.GetColors().GetColor(VisuPreferencesColor::TemporalBoneCutTool);
    for (int i = 0; i < 4; ++i) {
        m_Actors[i] = vtkSmartPointer<vtkTextActor>::New();
        vtkTextProperty* text = m_Actors[i]->GetTextProperty();
        text->SetColor(colour.GetRed(), colour.GetGreen(), colour.GetBlue());
        text->SetFontSize(12);
        ApplyFontFamily(m_Actors[i], preferences.GetAnnotationFont());
        // Nothing shows before SetLabels, because the stored labels start as null and Refresh is
        // what turns an actor on.
        m_Actors[i]->VisibilityOff();
        m_Actors[i]->SetInput("");
    }
    // Each text grows inward from the anchor that Place sets: the left one starts at it, the right
    // one ends at it, the bottom one stands on it and the top one hangs from it. Longer texts
    // therefore do not run over the nearest edge.
    m_Actors[0]->GetTextProperty()->SetJustificationToLeft();
    m_Actors[0]->GetTextProperty()->SetVerticalJustificationToCentered();
    m_Actors[1]->GetTextProperty()->SetJustificationToRight();
    m_Actors[1]->GetTextProperty()->SetVerticalJustificationToCentered();
    m_Actors[2]->GetTextProperty()->SetJustificationToLeft();
    m_Actors[2]->GetTextProperty()->SetVerticalJustificationToBottom();
    m_Actors[3]->GetTextProperty()->SetJustificationToLeft();
    m_Actors[3]->GetTextProperty()->SetVerticalJustificationToTop();
}

Orientations2D::~Orientations2D() {
    SetRenderer(nullptr);
}

void Orientations2D::SetRenderer(vtkRenderer* renderer) {
    if (renderer == m_Renderer)
        return;
    for (auto& actor : m_Actors) {
        if (m_Renderer != nullptr)
            m_Renderer->RemoveViewProp(actor);
        if (renderer != nullptr)
            renderer->AddViewProp(actor);
    }
    // Assigned after the loop, which still needs the old renderer to take the actors out of it.
    // Null just detaches them.
    m_Renderer = renderer;
    RenderModified();
}

void Orientations2D::SetLabels(const char* left, const char* right, const char* bottom, const char* top) {
    const std::array<const char*, 4> labels = {left, right, bottom, top};
    // Compares the pointers, not the characters, so a new text is noticed only when it comes with
    // a new pointer.
    if (labels == m_Labels)
        return;
    m_Labels = labels;
    Refresh();
    RenderModified();
}

void Orientations2D::SetSize(int width, int height) {
    if (width == m_Width && height == m_Height)
        return;
    m_Width = width;
    m_Height = height;
    Place();
    // The floor here is 8: a width of 100 gives 6 and is raised to 8, while 180 keeps its 12. The
    // height affects only the positions.
    const int size = std::max(8, FontSizeForWidth(width));
    for (auto& actor : m_Actors)
        actor->GetTextProperty()->SetFontSize(size);
    RenderModified();
}

void Orientations2D::SetXOffset(int offset) {
    if (offset == m_XOffset)
        return;
    m_XOffset = offset;
    Place();
}

void Orientations2D::SetYOffset(int offset) {
    if (offset == m_YOffset)
        return;
    m_YOffset = offset;
    Place();
}

void Orientations2D::SetVisible(bool visible) {
    if (visible == m_Visible)
        return;
    m_Visible = visible;
    Refresh();
    RenderModified();
}

// Null for an index outside 0 to 3.
vtkTextActor* Orientations2D::GetActor(int index) const {
    return index >= 0 && index < 4 ? m_Actors[index].GetPointer() : nullptr;
}

// A letter needs both the common visibility and a text of its own, so SetVisible(true) does not
// bring back a side whose label is null.
void Orientations2D::Refresh() {
    for (int i = 0; i < 4; ++i) {
        const bool shown = m_Visible && m_Labels[i] != nullptr;
        m_Actors[i]->SetInput(m_Labels[i] != nullptr ? m_Labels[i] : "");
        m_Actors[i]->SetVisibility(shown);
    }
}

// With no offsets and a 200 x 100 image the anchors are (5, 50), (195, 50), (100, 5) and (100,
// 95), with y counted upwards.
void Orientations2D::Place() {
    const double x0 = m_XOffset, y0 = m_YOffset, w = m_Width, h = m_Height;
    m_Actors[0]->SetPosition(x0 + 5.0, y0 + h * 0.5);
    m_Actors[1]->SetPosition(x0 + w - 5.0, y0 + h * 0.5);
    m_Actors[2]->SetPosition(x0 + w * 0.5, y0 + 5.0);
    m_Actors[3]->SetPosition(x0 + w * 0.5, y0 + h - 5.0);
}
