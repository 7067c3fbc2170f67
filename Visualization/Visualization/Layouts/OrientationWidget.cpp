/*
 * Drives a labelled cube marker from the camera of the renderer it is shown in. Enabling replaces
 * the toolkit's own camera observer with the Pimpl's, and from then on each start event of that
 * renderer runs OnEvent, which sets the marker's viewport first and its camera second. The
 * orientation, the size and the fixed-size flag are only stored by their setters. They take effect
 * at the next start event, and the setters ask for no render themselves.
 */
#include "Visualization/Layouts/OrientationWidget.h"

#include "Visualization/Layouts/OrientationMarkerWidgetEx.h"
#include "Visualization/Preferences/CVisuPreferences.h"
#include "Visualization/Rendering/VisuCallback.h"

#include <vtkAnnotatedCubeActor.h>
#include <vtkCamera.h>
#include <vtkCommand.h>
#include <vtkMatrix4x4.h>
#include <vtkProperty.h>
#include <vtkRenderWindow.h>
#include <vtkRenderer.h>
#include <vtkSmartPointer.h>
#include <vtkWeakPointer.h>

#include <algorithm>

struct OrientationWidget::Pimpl : public VisuCallback {
    // New() returns an object that already carries one reference. Take() adopts it, where a plain
    // assignment would add a second one and leak the widget.
    vtkSmartPointer<OrientationMarkerWidgetEx> widget =
        vtkSmartPointer<OrientationMarkerWidgetEx>::Take(OrientationMarkerWidgetEx::New());
    vtkSmartPointer<vtkAnnotatedCubeActor> marker = vtkSmartPointer<vtkAnnotatedCubeActor>::New();
    vtkSmartPointer<vtkMatrix4x4> orientation = vtkSmartPointer<vtkMatrix4x4>::New();
    bool fixedSize = false;
    int size = 100;
    const int margin = 15;
    // The renderer whose start event is observed; none while disabled.
    vtkWeakPointer<vtkRenderer> followed;

    Pimpl() {
        marker->GetCubeProperty()->SetInterpolationToFlat();
        marker->GetCubeProperty()->SetColor(0.2, 0.2, 0.2);
        const Visualization::Entities::Color text =
            CVisuPreferences::Instance().GetColors().GetColor(VisuPreferencesColor::TemporalBoneCutTool);
        marker->GetTextEdgesProperty()->SetColor(text.GetRed(), text.GetGreen(), text.GetBlue());
        widget->SetOrientationMarker(marker);
    }

    // The renderer is held weakly, so one that was destroyed earlier reads as null here and is
    // skipped.
    ~Pimpl() override { StopFollowing(); }

    void StopFollowing() {
        if (followed != nullptr)
            Unobserve(followed);
        followed = nullptr;
    }

    // The viewport has to be settled first, because FollowCamera ends by redrawing the outline
    // around it.
    void OnEvent(unsigned long) override {
        vtkRenderer* markerRenderer = widget->GetMarkerRenderer();
        if (markerRenderer == nullptr)
            return;
        HoldFixedSize(markerRenderer);
        FollowCamera(markerRenderer);
    }

    // Works in pixels and converts to the window fractions a viewport needs. With size 100 in an
    // 800 x 400 window, a fifth of the smaller side is 80, so the square runs from pixel 15 to 95:
    // about 0.019 to 0.119 across and 0.038 to 0.238 up. In a 1000 x 1000 window the fifth is 200,
    // and the size of 100 wins.
    void HoldFixedSize(vtkRenderer* markerRenderer) {
        vtkRenderWindow* window = markerRenderer->GetRenderWindow();
        // While the widget is interactive the user's mouse decides the viewport, so it is left
        // alone. A size of zero or less also leaves the last viewport in place.
        if (!fixedSize || widget->GetInteractive() || window == nullptr || size <= 0)
            return;
        const int* windowSize = window->GetSize();
        if (windowSize[0] < 1 || windowSize[1] < 1)
            return;
        const double side = std::min<double>(size, 0.2 * std::min(windowSize[0], windowSize[1]));
        double x0 = margin, y0 = margin, x1 = margin + side, y1 = margin + side;
        markerRenderer->DisplayToNormalizedDisplay(x0, y0);
        markerRenderer->DisplayToNormalizedDisplay(x1, y1);
        markerRenderer->SetViewport(x0, y0, x1, y1);
    }

    // Position, focal point and up direction go through the same matrix, so the marker's camera
    // keeps the main camera's view of the scene, seen from the turned axes.
    void FollowCamera(vtkRenderer* markerRenderer) {
        vtkRenderer* current = widget->GetCurrentRenderer();
        if (current == nullptr)
            return;
        vtkCamera* main = current->GetActiveCamera();
        vtkCamera* camera = markerRenderer->GetActiveCamera();
        double point[4];
        Turned(main->GetPosition(), point);
        camera->SetPosition(point);
        Turned(main->GetFocalPoint(), point);
        camera->SetFocalPoint(point);
        // The up direction is turned like a point. That works because SetOrientation leaves no
        // translation in the matrix that could shift it.
        Turned(main->GetViewUp(), point);
        camera->SetViewUp(point);
        camera->SetUseHorizontalViewAngle(main->GetUseHorizontalViewAngle());
        // Keeps the viewing direction but moves the camera until the cube fits, so the main
        // camera's distance has no effect on the marker's size.
        markerRenderer->ResetCamera();
        widget->UpdateMarkerOutline();
    }

    // The point (fourth coordinate 1) through the orientation.
    void Turned(const double* point, double turned[4]) const {
        const double in[4] = {point[0], point[1], point[2], 1.0};
        orientation->MultiplyPoint(in, turned);
    }
};

OrientationWidget::OrientationWidget() : m_Pimpl(std::make_unique<Pimpl>()) {}

OrientationWidget::~OrientationWidget() = default;

void OrientationWidget::SetInteractor(vtkRenderWindowInteractor* interactor) {
    m_Pimpl->widget->SetInteractor(interactor);
}

void OrientationWidget::SetEnabled(bool enabled) {
    m_Pimpl->widget->SetEnabled(enabled ? 1 : 0);
    // Read after the switch, since enabling is what attaches the widget to a renderer. It is null
    // when the toolkit found none, and there is nothing to observe then.
    vtkRenderer* current = m_Pimpl->widget->GetCurrentRenderer();
    if (current == nullptr)
        return;
    // Dropping an earlier observation first keeps a repeated enable from observing the renderer
    // twice.
    m_Pimpl->StopFollowing();
    if (!enabled)
        return;
    // The toolkit's own following would undo the orientation.
    m_Pimpl->widget->StopOwnCameraFollowing();
    m_Pimpl->Observe(current, vtkCommand::StartEvent, 0.0f);
    m_Pimpl->followed = current;
}

bool OrientationWidget::GetEnabled() const {
    return m_Pimpl->widget->GetEnabled() != 0;
}

void OrientationWidget::SetInteractive(bool interactive) {
    m_Pimpl->widget->SetInteractive(interactive ? 1 : 0);
}

bool OrientationWidget::GetInteractive() const {
    return m_Pimpl->widget->GetInteractive() != 0;
}

void OrientationWidget::SetFaceLabels(const std::string& xMinus, const std::string& xPlus,
                                      const std::string& yMinus, const std::string& yPlus,
                                      const std::string& zMinus, const std::string& zPlus) {
    vtkAnnotatedCubeActor* marker = m_Pimpl->marker;
    marker->SetXMinusFaceText(xMinus.c_str());
    marker->SetXPlusFaceText(xPlus.c_str());
    marker->SetYMinusFaceText(yMinus.c_str());
    marker->SetYPlusFaceText(yPlus.c_str());
    marker->SetZMinusFaceText(zMinus.c_str());
    marker->SetZPlusFaceText(zPlus.c_str());
    marker->SetZFaceTextRotation(-90);
}

// The input runs down the columns: values[5] is column 1, row 2 and lands in element (2, 1).
// Starting from identity keeps the fourth row and column neutral.
void OrientationWidget::SetOrientation(const double values[9]) {
    vtkMatrix4x4* orientation = m_Pimpl->orientation;
    orientation->Identity();
    for (int column = 0; column < 3; ++column)
        for (int row = 0; row < 3; ++row)
            orientation->SetElement(row, column, values[column * 3 + row]);
}

// Set once on the marker's camera and kept, because FollowCamera does not copy the main camera's
// projection mode.
void OrientationWidget::SetParallelProjection(bool parallel) {
    if (vtkRenderer* markerRenderer = m_Pimpl->widget->GetMarkerRenderer())
        markerRenderer->GetActiveCamera()->SetParallelProjection(parallel ? 1 : 0);
}

void OrientationWidget::SetFixedSize(bool fixed) {
    m_Pimpl->fixedSize = fixed;
}

bool OrientationWidget::GetFixedSize() const {
    return m_Pimpl->fixedSize;
}

void OrientationWidget::SetSize(int pixels) {
    m_Pimpl->size = pixels;
}

int OrientationWidget::GetSize() const {
    return m_Pimpl->size;
}
