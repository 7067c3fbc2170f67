/*
 * Implements the note handle: its setters write into a shared implementation and, where something
 * drawn changes, call OnStateChanged. A note grows in steps: Create gives it type and view,
 * SetArrowPoint fixes the tip, UpdateCreation lets the caption end follow the pointer, and
 * Complete ends the placement and restores the preference colour. Write takes the common data from
 * the record of GetObjectInfo and the shape and points from the implementation. Read fills a
 * separate note and assigns it to the handle as its last step, so a failure on the way leaves the
 * handle unchanged.
 */
#include "Visualization/GraphicObjects/Note.h"

#include "VisuCore/Base/VisuExceptions.h"
#include "VisuCore/Enums/LayoutType.h"
#include "VisuCore/Enums/ObjectType.h"
#include "VisuCore/GraphicObjects/CNoteObjectContainer.h"
#include "VisuCore/GraphicObjects/VisuGOFlags.h"
#include "VisuCore/Xml/XmlAttributeText.h"
#include "VisuCore/Xml/XmlFunctions.h"
#include "VisuCore/Xml/XmlHandler.h"
#include "VisuCore/Xml/XmlHandlerAccessor.h"
#include "Visualization/GraphicObjects/GraphicObjectVariants.h"
#include "Visualization/GraphicObjects/NotePimpl.h"
#include "Visualization/GraphicObjects/ObjectInfo.h"
#include "Visualization/GraphicObjects/ObjectXml.h"
#include "Visualization/GraphicObjects/TypeState.h"
#include "Visualization/Preferences/CVisuPreferences.h"

#include <vector>

namespace Visualization::GraphicObjects {

namespace {

// Points no further apart than this count as one, since no arrow direction can be derived from
// them.
constexpr double Epsilon = 2.220446049250313e-16;

// Every occurrence of `from` replaced by `to`. An occurrence cannot be made by a replacement (the
// replacements hold no character of the patterns), so one pass leaves none.
std::string ReplaceAll(const std::string& text, const std::string& from, const std::string& to) {
    // The search resumes behind each match, so text already copied is not scanned again. The
    // pattern must not be empty, because start would then never advance.
    std::string result;
    std::size_t start = 0;
    for (std::size_t found = text.find(from); found != std::string::npos; found = text.find(from, start)) {
        result.append(text, start, found - start);
        result += to;
        start = found + from.size();
    }
    result.append(text, start, std::string::npos);
    return result;
}

// The free text keeps its line breaks in the attribute-free form of the documents.
std::string EscapeText(const std::string& text) {
    // Each break character has its own mark, so "a\r\nb" becomes "a{-cr-}{-lf-}b" and both kinds
    // of line end survive the round trip.
    return ReplaceAll(ReplaceAll(text, "\r", "{-cr-}"), "\n", "{-lf-}");
}

// Inverse of EscapeText: "a{-lf-}b" becomes two lines again. The marks here must stay identical to
// the ones written there.
std::string UnescapeText(const std::string& text) {
    return ReplaceAll(ReplaceAll(text, "{-cr-}", "\r"), "{-lf-}", "\n");
}

// Points carry no role in the element, so the order of the calls is part of the format: the arrow
// point first, then the caption point.
void WritePoint(pugi::xml_node parent, const Vector3d& point) {
    SetPointAttributes(parent.append_child("Point"), point);
}

// Asked from the preferences at each call instead of being kept, so Complete applies the colour
// that is set at that moment.
Visualization::Entities::Color NoteColor() {
    return CVisuPreferences::Instance().GetColors().GetColor(VisuPreferencesColor::NoteObject);
}

} // namespace

Note::Note() : m_Pimpl(new Pimpl) {}

Note::Note(const Note& other) = default;

Note& Note::operator=(const Note& other) = default;

Note::~Note() = default;

// The fields are written directly, without change notifications, because no one else holds the new
// note yet. It has no points, so IsComplete is false and nothing is drawn until both are set.
Note Note::Create(int noteType, int pipelineType, int viewIndex, int layoutType) {
    Note made;
    Pimpl& pimpl = *made.m_Pimpl;
    pimpl.noteType = noteType;
    pimpl.pipelineType = pipelineType;
    pimpl.viewIndex = viewIndex;
    pimpl.layoutType = layoutType;
    pimpl.GetState().SetVisible(true);
    pimpl.GetState().SetSelected(true);
    return made;
}

GraphicObjectPimpl& Note::GetPimpl() const {
    return *m_Pimpl;
}

// The record is handed to the ObjectInfo before it is filled, because NoteVariantToObjectType can
// throw and nothing here deletes the record. The result is a snapshot: later changes of the note
// do not reach it.
ObjectInfo Note::GetObjectInfo() const {
    auto* record = new CNoteObjectContainer;
    ObjectInfo info(record);
    const Pimpl& pimpl = *m_Pimpl;
    record->id = GetId();
    record->objectType = NoteVariantToObjectType(pimpl.noteType);
    record->view = pimpl.pipelineType;
    record->visible = pimpl.GetState().IsVisible();
    pimpl.color.GetRGB(record->red, record->green, record->blue);
    record->layout = pimpl.layoutType;
    // The view index travels in the record's offset field and the free text in its caption field;
    // Write reads them back from there.
    record->offset = pimpl.viewIndex;
    record->label = pimpl.label;
    record->caption = pimpl.text;
    return info;
}

void Note::SetColor(Visualization::Entities::Color color) {
    m_Pimpl->color = color;
    m_Pimpl->OnStateChanged();
}

bool Note::HasActorsIn(vtkRenderer* renderer) const {
    return m_Pimpl->HasActorsIn(renderer);
}

void Note::RemoveActor(vtkRenderer* renderer, vtkProp* prop) {
    // A prop of another note carries another id and is left in the renderer.
    if (m_Pimpl->GetPropObjectId(prop) == GetId())
        m_Pimpl->RemovePropIfOwned(renderer, prop);
}

int Note::GetViewIndex() const {
    return m_Pimpl->viewIndex;
}

int Note::GetPropItemId(vtkProp* prop) const {
    return m_Pimpl->GetPropItemId(prop);
}

void Note::SetNoteType(int noteType) {
    m_Pimpl->noteType = noteType;
    m_Pimpl->OnStateChanged();
}

int Note::GetNoteType() const {
    return m_Pimpl->noteType;
}

// Stored without a notification, as are the view index and the layout type. These three decide
// which view the note belongs to, and BuildActors compares them with the view it is given.
void Note::SetPipelineType(int pipelineType) {
    m_Pimpl->pipelineType = pipelineType;
}

int Note::GetPipelineType() const {
    return m_Pimpl->pipelineType;
}

void Note::SetViewIndex(int viewIndex) {
    m_Pimpl->viewIndex = viewIndex;
}

void Note::SetLayoutType(int layoutType) {
    m_Pimpl->layoutType = layoutType;
}

int Note::GetLayoutType() const {
    return m_Pimpl->layoutType;
}

void Note::SetArrowPoint(double x, double y, double z) {
    m_Pimpl->arrowPoint = Vector3d(x, y, z);
    // The flag is set before the notification, so whoever reacts to the change already sees the
    // point as present.
    m_Pimpl->hasArrowPoint = true;
    m_Pimpl->OnStateChanged();
}

Vector3d Note::GetArrowPoint() const {
    return m_Pimpl->arrowPoint;
}

bool Note::HasArrowPoint() const {
    return m_Pimpl->hasArrowPoint;
}

void Note::SetCaptionPoint(double x, double y, double z) {
    m_Pimpl->captionPoint = Vector3d(x, y, z);
    m_Pimpl->hasCaptionPoint = true;
    m_Pimpl->OnStateChanged();
}

Vector3d Note::GetCaptionPoint() const {
    return m_Pimpl->captionPoint;
}

bool Note::HasCaptionPoint() const {
    return m_Pimpl->hasCaptionPoint;
}

Visualization::Entities::Color Note::GetColor() const {
    return m_Pimpl->color;
}

void Note::SetLabel(const std::string& label) {
    m_Pimpl->label = label;
    m_Pimpl->OnStateChanged();
}

std::string Note::GetLabel() const {
    return m_Pimpl->label;
}

void Note::SetText(const std::string& text) {
    // An unchanged text returns early and causes no redraw.
    if (m_Pimpl->text == text)
        return;
    m_Pimpl->text = text;
    // The text is drawn beside the caption box.
    m_Pimpl->OnStateChanged();
}

std::string Note::GetText() const {
    return m_Pimpl->text;
}

void Note::SetShape(int shape) {
    m_Pimpl->shape = shape;
    m_Pimpl->OnStateChanged();
}

int Note::GetShape() const {
    return m_Pimpl->shape;
}

bool Note::IsComplete() const {
    const Pimpl& pimpl = *m_Pimpl;
    // The flags come first because the points mean nothing until set. With the arrow at (10, 10,
    // 0), a caption point at the same place gives distance 0 and false, while (10, 11, 0) gives 1
    // and true.
    return pimpl.hasArrowPoint && pimpl.hasCaptionPoint &&
           Norm(pimpl.captionPoint - pimpl.arrowPoint) > Epsilon;
}

void Note::UpdateCreation(const Vector3d& point) {
    if (!m_Pimpl->hasArrowPoint)
        return;
    // Both setters notify, so each pointer move emits two changes. White lasts until Complete puts
    // the preference colour back.
    SetCaptionPoint(point.x, point.y, point.z);
    SetColor(Visualization::Entities::Color(1.0, 1.0, 1.0));
}

void Note::Complete() {
    Pimpl& pimpl = *m_Pimpl;
    TypeState& kind = pimpl.GetTypeState();
    // The kind's state is shared by all notes, so this ends creating and editing for the whole
    // kind. Its current visibility is passed back in to keep it as it is.
    kind.SetState(kind.IsVisible(), false, false);
    pimpl.GetState().SetManipulated(false);
    // Assigned directly instead of through SetColor, so that listeners of Completed find the final
    // colour and the change is announced once, after it.
    pimpl.color = NoteColor();
    pimpl.GetSignals().Completed.Emit(&pimpl, GetId());
    pimpl.OnStateChanged();
}

// Both ends move by the same offset, which keeps the arrow's length and direction. No change is
// emitted here; MoveItem does that after its call, and other callers must do so themselves if the
// note is to be redrawn.
void Note::Translate(const Vector3d& offset) {
    Pimpl& pimpl = *m_Pimpl;
    if (!pimpl.hasArrowPoint || !pimpl.hasCaptionPoint)
        return;
    pimpl.arrowPoint += offset;
    pimpl.captionPoint += offset;
}

Vector3d Note::GetLabelBoxSize(vtkRenderer* renderer) const {
    return m_Pimpl->LabelBoxSize(renderer);
}

Vector3d Note::GetLabelCentre(vtkRenderer* renderer) const {
    return m_Pimpl->LabelCentre(renderer);
}

// ---- XML ---------------------------------------------------------------------------------------------

std::string Note::Write() const {
    std::string written;
    AsVisuException([&] {
        const ObjectInfo info = GetObjectInfo();
        // The reference points into the container held by info, so info has to live as long as
        // record is used. The cast fits because GetObjectInfo creates exactly this container type.
        const auto& record = dynamic_cast<const CNoteObjectContainer&>(*info.GetContainer());
        const Pimpl& pimpl = *m_Pimpl;
        VisuUtils::XmlHandler handler;
        pugi::xml_node element = AppendFlaggedElement(handler, "Note", record);
        VisuUtils::SetIntAttribute(element, "viewindex", record.offset);
        element.append_attribute("label").set_value(record.label.c_str());
        // A shape value other than EllipseBox is written as a rectangle, matching the fallback in
        // Read.
        element.append_attribute("shape").set_value(pimpl.shape == EllipseBox ? "Ellipse" : "Rectangle");
        element.append_attribute("layouttype").set_value(LayoutType::ToString(record.layout).c_str());
        element.append_child("Text")
            .append_child(pugi::node_pcdata)
            .set_value(EscapeText(record.caption).c_str());
        WritePoint(element, pimpl.arrowPoint);
        WritePoint(element, pimpl.captionPoint);
        written = VisuUtils::NodeToString(element);
    });
    return written;
}

void Note::Read(const std::string& text) {
    AsVisuException([&] {
        VisuUtils::XmlHandler handler(text);
        const pugi::xml_node element = VisuUtils::XmlHandlerAccessor(handler).GetRootNode();
        if (!element)
            throw Visualization::VisuException();
        // Everything is read into this separate note. The assignment at the end makes the handle
        // share it, while other handles on the former note keep the old content.
        Note read;
        Pimpl& pimpl = *read.m_Pimpl;
        // The flags start from the new note's own type, pipeline type and preference colour before
        // the element is read into them.
        VisuGOFlags flags;
        flags.objectType = NoteVariantToObjectType(pimpl.noteType);
        flags.pipelineType = pimpl.pipelineType;
        pimpl.color.GetRGB(flags.red, flags.green, flags.blue);
        VisuGOFlags::Read(element, flags);
        // Throws for an object type that is not a note, before the handle has been touched.
        pimpl.noteType = ObjectTypeToNoteVariant(flags.objectType);
        pimpl.pipelineType = flags.pipelineType;
        read.SetColor(Visualization::Entities::Color(flags.red, flags.green, flags.blue));
        pimpl.GetState().SetVisible(flags.visibility);
        pimpl.viewIndex = VisuUtils::ReadIntAttribute(element.attribute("viewindex"), 0);
        // A missing attribute gives an empty label, which NoteCollection::Add later replaces with
        // a number if the note has a caption.
        pimpl.label = element.attribute("label").value();
        pimpl.shape =
            std::string(element.attribute("shape").value()) == "Ellipse" ? EllipseBox : RectangleBox;
        pimpl.layoutType = LayoutType::FromString(element.attribute("layouttype").value());
        pimpl.text = UnescapeText(element.child("Text").text().get());
        std::vector<pugi::xml_node> points;
        for (const pugi::xml_node& point : element.children("Point"))
            points.push_back(point);
        // Exactly two points are accepted, arrow first. With any other count the note is still
        // read but stays without points, so it is neither complete nor drawn.
        if (points.size() == 2) {
            pimpl.arrowPoint = ReadPointAttributes(points[0]);
            pimpl.captionPoint = ReadPointAttributes(points[1]);
            pimpl.hasArrowPoint = pimpl.hasCaptionPoint = true;
        }
        *this = read;
    });
}

} // namespace Visualization::GraphicObjects
