#pragma once

#include "Visualization/GraphicObjects/GraphicObjectCollectionOf.h"
#include "Visualization/GraphicObjects/Note.h"
#include "Visualization/GraphicObjects/ViewLabelGenerator.h"

namespace Visualization::GraphicObjects {

// The notes of a document with their visibility and the caption numbers of the notes with a caption:
// such a note added without a label receives the next number of its layout type, and when the last such
// note of a layout type is removed, that type's numbering starts again at 1. Its XML element is "Notes"
// (version 1) with a "Global" child holding the visibility, then one "Note" element per note. Copies
// share the list and the numbers and copy the visibility. GUI thread only.
class NoteCollection : public GraphicObjectCollectionOf<Note, GraphicObjectKind::Note> {
public:
    // Visible, with a new empty list and new numbers.
    NoteCollection();
    // The document's notes (list shared, visibility copied) numbered with the document's numbers.
    NoteCollection(const GraphicObjectCollection& documentCollection, const ViewLabelGenerator& labels);
    NoteCollection(const NoteCollection& other);
    NoteCollection& operator=(const NoteCollection& other);
    ~NoteCollection() override;

    // A note with a caption keeps its label (which raises the numbering of its layout type to it) or,
    // without one, gets the next number; then it is appended.
    void Add(const Note& note);
    // Removes the note with that id; the last note with a caption of a layout type (of any layout type
    // for LYT_NONE) takes that type's numbering with it. Nothing for an absent id.
    void Remove(int id);
    void Remove(const Note& note);
    // New collections (their own list and numbers) of the notes of a pipeline type (of a note type), and
    // of a layout type unless it is LYT_NONE, added in order (so notes without a label are numbered).
    NoteCollection SelectByPipeline(int pipelineType, int layoutType) const;
    NoteCollection SelectByNoteType(int noteType, int layoutType) const;
    // Orders the notes by the leading integer of their labels (0 without one), ascending.
    void SortByLabel();

    const ViewLabelGenerator& GetLabels() const { return m_Labels; }

    // Reads the first "Notes" element of the text: its notes replace the collection's (in the shared
    // list), numbered again from their labels; the visibility read (visible when absent) becomes the
    // collection's and, at once, the kind's. A note that cannot be read is left out. Any other failure
    // throws Visualization::VisuException and leaves the collection as it was.
    void Read(const std::string& text) override;
    std::string Write() const override;

private:
    ViewLabelGenerator m_Labels;
};

} // namespace Visualization::GraphicObjects
