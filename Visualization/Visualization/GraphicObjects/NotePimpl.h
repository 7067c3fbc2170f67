#pragma once

#include "VisuCore/Entities/Color.h"
#include "Visualization/GraphicObjects/GraphicObjectPimpl.h"
#include "Visualization/GraphicObjects/Note.h"

#include <vtkSmartPointer.h>

#include <map>
#include <string>

class vtkLineSource;
class vtkPolyData;
class vtkPolyDataMapper2D;
class vtkTextMapper;

namespace Visualization::GraphicObjects {

// The shared implementation of a note: its data and the toolkit objects every view draws it with.
class Note::Pimpl : public GraphicObjectPimpl {
public:
    Pimpl();
    ~Pimpl() override;

    TypeState& GetTypeState() const override;
    void BuildActors(const ObjectViewDescription& view) override;

    // The caption box size (world units) and centre, and the distance from the centre to the box edge
    // along a direction, for a renderer.
    Vector3d LabelBoxSize(vtkRenderer* renderer) const;
    Vector3d LabelCentre(vtkRenderer* renderer) const;
    double BoxRadius(const Vector3d& direction, vtkRenderer* renderer) const;

    int noteType = Note::WithCaption;
    int viewIndex = 0;
    int pipelineType = 0;
    int layoutType = 0;
    Vector3d arrowPoint;
    Vector3d captionPoint;
    bool hasArrowPoint = false;
    bool hasCaptionPoint = false;
    Visualization::Entities::Color color;
    std::string label;
    std::string text;
    int shape = Note::RectangleBox;

    vtkSmartPointer<vtkPolyData> handleGlyph;
    vtkSmartPointer<vtkLineSource> leaderLine;
    vtkSmartPointer<vtkPolyDataMapper2D> leaderMapper;
    vtkSmartPointer<vtkTextMapper> labelMapper;
    // The free text, beside the caption box.
    vtkSmartPointer<vtkTextMapper> textMapper;

private:
    // The props of the note by item, for the view's layer-4 renderer.
    std::map<int, vtkSmartPointer<vtkProp>> NoteActors(vtkRenderer* renderer);
    // The note's text beside its box (`reach` from the box's centre), on the side of the screen given,
    // kept within the renderer's part of the window: moved to the other side when only that holds it
    // whole, else shortened to the roomier side with an ellipsis.
    void FitFreeText(vtkRenderer* renderer, const Vector3d& centre, double reach, double screenward,
                     std::string& freeText, bool& right) const;
};

} // namespace Visualization::GraphicObjects
