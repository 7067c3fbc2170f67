/*
 * Keeps the notes of a document in a shared list and gives caption numbers per layout type. Add is
 * the path by which labels reach the number generator: it reserves a label that exists and assigns
 * the next number where there is none. Select and Read also go through Add, each filling a new
 * collection with its own numbers. Read moves its result into the shared list only after all the
 * notes have been read, so other collections on that list see the new content too.
 */
#include "Visualization/GraphicObjects/NoteCollection.h"

#include "VisuCore/Base/VisuExceptions.h"
#include "VisuCore/Diagnostics/Log.h"
#include "VisuCore/Xml/XmlAttributeText.h"
#include "VisuCore/Xml/XmlFunctions.h"
#include "VisuCore/Xml/XmlHandler.h"
#include "VisuCore/Xml/XmlHandlerAccessor.h"
#include "Visualization/GraphicObjects/TypeState.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace Visualization::GraphicObjects {

namespace {

// A copy of the list's entries, so the list can be cleared or changed while the copy is walked.
std::vector<GraphicObjectRef> Entries(const ObjectList& list) {
    std::vector<GraphicObjectRef> entries;
    list.GetEntries(entries);
    return entries;
}

// Null for an entry that is not a note. The pointer refers to the object inside the entry, so the
// entry must outlive it.
const Note* AsNote(const GraphicObjectRef& entry) {
    return dynamic_cast<const Note*>(&entry.Get());
}

// The selected notes are handles on the same implementations as in the source list, so changing
// one changes it in both collections.
NoteCollection Select(const ObjectList& list, const std::function<bool(const Note&)>& wanted) {
    NoteCollection selected;
    for (const GraphicObjectRef& entry : Entries(list)) {
        const Note* note = AsNote(entry);
        if (note != nullptr && wanted(*note))
            selected.Add(*note);
    }
    return selected;
}

// Layout type 0 matches every note; any other value must be equal.
bool InLayout(const Note& note, int layoutType) {
    return layoutType == 0 || note.GetLayoutType() == layoutType;
}

} // namespace

NoteCollection::NoteCollection() = default;

NoteCollection::NoteCollection(const GraphicObjectCollection& documentCollection,
                               const ViewLabelGenerator& labels)
    : GraphicObjectCollectionOf(documentCollection), m_Labels(labels) {}

NoteCollection::NoteCollection(const NoteCollection& other) = default;

NoteCollection& NoteCollection::operator=(const NoteCollection& other) = default;

NoteCollection::~NoteCollection() = default;

void NoteCollection::Add(const Note& note) {
    if (note.GetNoteType() == Note::WithCaption) {
        const std::string label = note.GetLabel();
        if (!label.empty()) {
            // Keeps later numbers clear of labels already present: after a note labelled "7", the
            // next unlabelled one of that layout type gets 8.
            m_Labels.Reserve(label, note.GetLayoutType());
        } else {
            // The parameter is const, but this copy shares its implementation, so the label set
            // here is also the label of the note appended below.
            Note numbered = note;
            numbered.SetLabel(m_Labels.Next(note.GetLayoutType()));
        }
    }
    GraphicObjectCollectionOf::Add(note);
}

void NoteCollection::Remove(int id) {
    ObjectList list = GetList();
    if (!list.ContainsId(id))
        return;
    // The entry is copied out before the removal, because the note's type and layout type are
    // still needed afterwards.
    const GraphicObjectRef entry = list.GetAt(list.IndexOfId(id));
    list.RemoveAt(list.IndexOfId(id));
    const Note* removed = AsNote(entry);
    if (removed == nullptr || removed->GetNoteType() != Note::WithCaption)
        return;
    const int layoutType = removed->GetLayoutType();
    // One remaining captioned note in the layout type is enough to keep the numbering. With notes
    // "1" and "2", removing "1" changes nothing in the numbers, and removing "2" as well resets
    // them. A removed note of layout type 0 requires that no captioned note is left at all.
    for (const GraphicObjectRef& other : Entries(list)) {
        const Note* note = AsNote(other);
        if (note != nullptr && note->GetNoteType() == Note::WithCaption && InLayout(*note, layoutType))
            return;
    }
    m_Labels.Clear(layoutType);
}

void NoteCollection::Remove(const Note& note) {
    Remove(note.GetId());
}

NoteCollection NoteCollection::SelectByPipeline(int pipelineType, int layoutType) const {
    // Capturing by reference is fine because Select runs the filter before it returns and does not
    // keep it.
    return Select(GetList(), [&](const Note& note) {
        return note.GetPipelineType() == pipelineType && InLayout(note, layoutType);
    });
}

NoteCollection NoteCollection::SelectByNoteType(int noteType, int layoutType) const {
    return Select(GetList(), [&](const Note& note) {
        return note.GetNoteType() == noteType && InLayout(note, layoutType);
    });
}

void NoteCollection::SortByLabel() {
    std::vector<GraphicObjectRef> entries = Entries(GetList());
    // Compares numbers, not text: labels "10", "2" and "" give 10, 2 and 0 and end up as "", "2",
    // "10". Equal numbers keep their former order through the stable sort.
    const auto number = [](const GraphicObjectRef& entry) {
        const Note* note = AsNote(entry);
        return note != nullptr ? ViewLabelGenerator::LeadingNumber(note->GetLabel(), 0) : 0;
    };
    std::stable_sort(
        entries.begin(), entries.end(),
        [&](const GraphicObjectRef& a, const GraphicObjectRef& b) { return number(a) < number(b); });
    // The shared list is refilled in place, so collections sharing it get the new order as well.
    // The copied entries keep the notes alive across Clear.
    ObjectList list = GetList();
    list.Clear();
    for (const GraphicObjectRef& entry : entries)
        list.Append(entry);
}

std::string NoteCollection::Write() const {
    std::string text;
    try {
        VisuUtils::XmlHandler handler;
        pugi::xml_node root = VisuUtils::XmlHandlerAccessor(handler).GetDocument().append_child("Notes");
        VisuUtils::SetDoubleAttribute(root, "version", 1.0);
        VisuUtils::SetIntAttribute(root.append_child("Global"), "visibility", IsVisible() ? 1 : 0);
        for (const GraphicObjectRef& entry : Entries(GetList())) {
            // Entries that are not notes are skipped. Each note writes its own element, which is
            // then added under the root as text.
            if (const Note* note = AsNote(entry))
                VisuUtils::AppendXmlText(root, note->Write());
        }
        text = VisuUtils::NodeToString(root);
    } catch (...) {
        throw Visualization::VisuException();
    }
    return text;
}

void NoteCollection::Read(const std::string& text) {
    try {
        VisuUtils::XmlHandler handler(text);
        const pugi::xml_node notes = VisuUtils::XmlHandlerAccessor(handler).SelectNode("//Notes");
        const double version = VisuUtils::ReadDoubleAttribute(notes.attribute("version"), 1.0);
        const bool visible =
            VisuUtils::ReadBoolAttribute(notes.child("Global").attribute("visibility"), true);
        KindTypeState(GraphicObjectKind::Note).SetVisible(visible);
        NoteCollection read;
        for (pugi::xml_node child : notes.children("Note")) {
            // Each note is read as a text of its own, so it has to carry the version of the
            // enclosing element. A version of its own is replaced; only the parsed tree changes,
            // not the caller's text.
            child.remove_attribute("version");
            VisuUtils::SetDoubleAttribute(child, "version", version);
            Note note;
            try {
                note.Read(VisuUtils::NodeToString(child));
            } catch (const Visualization::VisuException&) {
                // Only this exception costs a single note. Any other kind leaves the loop for the
                // outer handlers, before the list has been touched.
                Visualization::LogCaughtException("Notes: a note that cannot be read is left out");
                continue;
            }
            read.Add(note);
        }
        // From here the result is taken over: the list is refilled in place and the counters built
        // up by the Add calls above replace the old ones, so numbering continues after the highest
        // label read.
        ObjectList list = GetList();
        list.Clear();
        list.AppendAll(read.GetList());
        m_Labels.TakeCounters(read.m_Labels);
        SetVisible(visible);
    } catch (const Visualization::VisuException&) {
        throw;
    } catch (...) {
        throw Visualization::VisuException();
    }
}

} // namespace Visualization::GraphicObjects
