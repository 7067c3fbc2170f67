#pragma once

#include <memory>

#include <wx/colour.h>
#include <wx/gdicmn.h>

#include "FcLib/Document/ChangeQueue.h"
#include "FcLib/Document/FC_Container.h"

class TiXmlDocument;
class TiXmlElement;

namespace FcLib {

class DataObjectPool;
class IParameters;
class ParameterFrame;
class ParameterPage;

// The document of a print: its pages, read from a template or added by the page builder, the change
// queue of the tree and the defaults of its texts. GUI thread only.
class ParameterRoot : public FC_Container<ParameterPage, ParameterFrame> {
public:
    // Empty, or with the pages of the template (its "page" elements, any case); frames take their
    // images from the pool (not owned, may be null). The parameters (may be null) reach every text.
    explicit ParameterRoot(const TiXmlDocument* document = nullptr, DataObjectPool* pool = nullptr,
                           IParameters* parameters = nullptr);
    // A new document of one A4 page with one image cell.
    ParameterRoot(DataObjectPool* pool, IParameters* parameters);
    // Deletes the pages before the change queue they post into.
    ~ParameterRoot() override;

    void Accept(ParamProcessor& processor) override;
    // Queues a change notification of the root about the child.
    void OnChildChanged(ParameterFrame* child) override;

    // A new page of one image cell, of the first page's size and colour, in the root's state.
    ParameterPage* AddPage();
    // Deletes the page and tells the watchers; false, keeping it, when it is the only page.
    bool RemovePage(ParameterPage* page);
    int GetState() const { return m_State; }
    // Every page to the state; false, with everything frozen again, when a page cannot be laid out.
    bool SetState(int state);
    // Every page frozen, then the texts refreshed from the images under them.
    void ResetState();
    void SetSplitMode(int mode);

private:
    ParameterPage* NewDefaultPage(const wxRect& rect, const wxColour& colour);

    std::unique_ptr<ChangeQueue> m_Queue;
    DataObjectPool* m_Pool = nullptr;
    int m_State = 2;
};

// Reads the frames below a template element into the parent: by their "type" ("image", "Multi-image",
// "text", any case) and, below an image frame, its untyped "Frame" footer band. Other elements are
// skipped. Nothing for a null element.
void ReadChildFrames(const TiXmlElement* element, ParameterFrame* parent, DataObjectPool* pool);

} // namespace FcLib
