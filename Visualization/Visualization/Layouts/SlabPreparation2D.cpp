/*
 * Shows the slab worker's progress as centred text in a view's renderer. Each progress signal runs
 * Refresh, which reads the state anew from the shared SlabCuts instance, and then asks the owner
 * for a render. The text lives in a single actor that moves between renderers and is hidden, not
 * emptied, when no preparation runs.
 */
#include "Visualization/Layouts/SlabPreparation2D.h"

#include "Visualization/GraphicObjects/SlabCuts.h"
#include "Visualization/Layouts/Orientations2D.h"
#include "Visualization/Layouts/ViewProps.h"
#include "Visualization/Preferences/CVisuPreferences.h"

#include <vtkRenderer.h>
#include <vtkSmartPointer.h>
#include <vtkTextActor.h>
#include <vtkTextProperty.h>

#include <algorithm>
#include <cmath>

using Visualization::GraphicObjects::SlabCuts;

class SlabPreparation2D::Pimpl : public VisuObject {
public:
    explicit Pimpl(SlabPreparation2D& owner) : owner(owner) {}

    void Refresh() {
        const SlabCuts& cuts = SlabCuts::Instance();
        const bool shown = cuts.IsPreparing();
        if (shown) {
            // Rounded down and held to 99, so 100 % is not shown while the worker still prepares:
            // a progress of 0.426 gives 42, and 1.0 gives 99.
            const int percent = static_cast<int>(std::floor(cuts.GetProgress() * 100.0));
            actor->SetInput(
                ("Preparing the slab: " + std::to_string(std::clamp(percent, 0, 99)) + " %").c_str());
        }
        actor->SetVisibility(shown);
    }

    // The signal's value is ignored: Refresh asks SlabCuts itself, as it does for the first state
    // in the constructor.
    void OnProgress(double) {
        Refresh();
        owner.RenderModified();
    }

    SlabPreparation2D& owner;
    vtkSmartPointer<vtkRenderer> renderer;
    vtkSmartPointer<vtkTextActor> actor = vtkSmartPointer<vtkTextActor>::New();
};

SlabPreparation2D::SlabPreparation2D() : m_Pimpl(std::make_unique<Pimpl>(*this)) {
    Pimpl& p = *m_Pimpl;
    vtkTextProperty* text = p.actor->GetTextProperty();
    CVisuPreferences& preferences = CVisuPreferences::Instance();
    Orientations2D::ApplyFontFamily(p.actor, preferences.GetAnnotationFont());
    const Visualization::Entities::Color colour =
        preferences.GetColors().GetColor(VisuPreferencesColor::TemporalBoneCutTool);
    text->SetColor(colour.GetRed(), colour.GetGreen(), colour.GetBlue());
    text->SetBold(true);
    text->SetFontSize(16);
    text->SetJustificationToCentered();
    text->SetVerticalJustification(VTK_TEXT_BOTTOM);
    p.Refresh();
    SlabCuts::Instance().Progressed.Connect(&p, &Pimpl::OnProgress);
}

SlabPreparation2D::~SlabPreparation2D() {
    SetRenderer(nullptr);
}

void SlabPreparation2D::SetRenderer(vtkRenderer* renderer) {
    Pimpl& p = *m_Pimpl;
    if (!Visualization::MoveViewProp(p.renderer, renderer, p.actor))
        return;
    RenderModified();
}

void SlabPreparation2D::SetSize(int width, int height) {
    Pimpl& p = *m_Pimpl;
    // Above the zoom text of the bottom left corner.
    p.actor->SetPosition(width / 2.0, std::min(50.0, height / 4.0));
    // Replaces the constructor's size of 16 with one that follows the view's width and does not
    // fall below 8.
    p.actor->GetTextProperty()->SetFontSize(std::max(8, Orientations2D::FontSizeForWidth(width) + 2));
    RenderModified();
}

vtkTextActor* SlabPreparation2D::GetActor() const {
    return m_Pimpl->actor;
}

std::string SlabPreparation2D::GetText() const {
    vtkTextActor* actor = m_Pimpl->actor;
    // The actor keeps its last text while hidden, so visibility has to be asked first.
    return actor->GetVisibility() && actor->GetInput() != nullptr ? actor->GetInput() : std::string();
}
