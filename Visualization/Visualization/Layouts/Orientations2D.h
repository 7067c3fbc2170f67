#pragma once

#include "VisuCore/Events/Updatable.h"

#include <vtkSmartPointer.h>

#include <array>

class vtkRenderer;
class vtkTextActor;

// The patient-orientation letters at the middle of the four sides of a 2D image (0 left, 1 right,
// 2 bottom, 3 top), in the item's overlay renderer, sized to the view's width. GUI thread only.
class Orientations2D : public VisuUtils::Updatable {
public:
    Orientations2D();
    ~Orientations2D() override;

    void SetRenderer(vtkRenderer* renderer);
    // Left, right, bottom, top; a null text hides that letter. The texts are not copied: they must stay
    // alive (the side-letter table's).
    void SetLabels(const char* left, const char* right, const char* bottom, const char* top);
    void SetSize(int width, int height);
    void SetXOffset(int offset);
    void SetYOffset(int offset);
    void SetVisible(bool visible);
    vtkTextActor* GetActor(int index) const;

    // The font size of a view of that width, before the layers' own floors.
    static int FontSizeForWidth(int width);
    // 1 Courier, 2 Arial, 3 Times, others Courier, on a text property of the actor.
    static void ApplyFontFamily(vtkTextActor* actor, int font);

private:
    void Refresh();
    void Place();

    vtkSmartPointer<vtkRenderer> m_Renderer;
    std::array<vtkSmartPointer<vtkTextActor>, 4> m_Actors;
    std::array<const char*, 4> m_Labels = {nullptr, nullptr, nullptr, nullptr};
    int m_Width = 0, m_Height = 0, m_XOffset = 0, m_YOffset = 0;
    bool m_Visible = true;
};
