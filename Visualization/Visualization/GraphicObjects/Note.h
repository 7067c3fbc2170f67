#pragma once

#include "VisuCore/Entities/Color.h"
#include "VisuCore/Geometry/Vector3d.h"
#include "Visualization/GraphicObjects/GraphicObject.h"
#include "Visualization/GraphicObjects/SharedPimpl.h"

#include <string>

class vtkProp;
class vtkRenderer;

namespace Visualization::GraphicObjects {

// A drag step of a part of a note, as the 2D objects manipulator asks for it: the picked prop's item
// (GetPropItemId), the pointer's position and the offset taken from GetGrabOffset when the drag began
// (the target is their sum), the image size in pixels (the bounds of IsMoveAllowed) and the renderer
// (the box size of MoveItem).
struct NoteDragRequest {
    int item = -1;
    Vector3d position;
    Vector3d offset;
    int width = 0;
    int height = 0;
    vtkRenderer* renderer = nullptr;
};

// An annotation placed in one 2D view: an arrow whose tip points at a feature and whose other end
// carries a caption box (a rectangle or an ellipse) around a short label, such as a number that the note
// collection gives; with a free text that the application shows elsewhere. Type 0 is the arrow alone.
// Points are world coordinates of the view. GUI thread only.
class Note : public GraphicObject {
public:
    class Pimpl;
    enum Type { SimpleArrow = 0, WithCaption = 1 };
    enum Shape { RectangleBox = 0, EllipseBox = 1 };

    // A new note with a caption, of pipeline type 0 in view 0, without points, hidden.
    Note();
    Note(const Note& other);
    Note& operator=(const Note& other);
    ~Note() override;

    // A new visible and selected note of that type in that view and layout (LayoutType row).
    static Note Create(int noteType, int pipelineType, int viewIndex, int layoutType);

    // One "Note" element. Reading makes this handle share a new note (with a new id); an element whose
    // object type is not a note type throws Visualization::VisuException and leaves the handle as it
    // was.
    void Read(const std::string& text) override;
    std::string Write() const override;

    GraphicObjectPimpl& GetPimpl() const override;
    // A CNoteObjectContainer. Visualization::VisuException for a type outside 0 and 1.
    ObjectInfo GetObjectInfo() const override;
    void SetColor(Visualization::Entities::Color color) override;
    bool HasActorsIn(vtkRenderer* renderer) const override;
    void RemoveActor(vtkRenderer* renderer, vtkProp* prop) override;
    int GetViewIndex() const override;
    // The item a picked prop of the note draws (0 the leader line, 3 the caption box, 4 and 5 the end
    // handles...); -1 for a prop of no note.
    int GetPropItemId(vtkProp* prop) const;

    // The setters of the type, the points, the colour, the label, the text (drawn beside the caption
    // box) and the shape emit Changed.
    void SetNoteType(int noteType);
    int GetNoteType() const;
    void SetPipelineType(int pipelineType);
    int GetPipelineType() const;
    void SetViewIndex(int viewIndex);
    void SetLayoutType(int layoutType);
    int GetLayoutType() const;
    void SetArrowPoint(double x, double y, double z);
    Vector3d GetArrowPoint() const;
    bool HasArrowPoint() const;
    void SetCaptionPoint(double x, double y, double z);
    Vector3d GetCaptionPoint() const;
    bool HasCaptionPoint() const;
    Visualization::Entities::Color GetColor() const;
    void SetLabel(const std::string& label);
    std::string GetLabel() const;
    void SetText(const std::string& text);
    std::string GetText() const;
    void SetShape(int shape);
    int GetShape() const;

    // Placement, as the 2D objects manipulator drives it.
    // Both points set, further apart than 2^-52.
    bool IsComplete() const;
    // Once the arrow point is set, the caption point follows the pointer and the note is white.
    void UpdateCreation(const Vector3d& point);
    // The kind neither creates nor edits, the note is not manipulated and takes the note colour of the
    // preferences again; emits Completed.
    void Complete();
    // Moves both points, when both are set.
    void Translate(const Vector3d& offset);

    // Dragging a part. The offset to keep between the pointer and the part: the arrow point for the
    // leader line (item 0), the caption box centre for the box (item 3); none for other items.
    Vector3d GetGrabOffset(int item, const Vector3d& grab, vtkRenderer* renderer) const;
    // Whether the drag step keeps the note inside the image; a rectangle box cannot be dragged.
    bool IsMoveAllowed(const NoteDragRequest& request) const;
    void MoveItem(const NoteDragRequest& request);

    // The caption box in the renderer's world units (12 by 12 without a renderer), and its centre.
    Vector3d GetLabelBoxSize(vtkRenderer* renderer) const;
    Vector3d GetLabelCentre(vtkRenderer* renderer) const;

private:
    SharedPimpl<Pimpl> m_Pimpl;
};

} // namespace Visualization::GraphicObjects
