/*
 * Builds and changes the page list of a print document and turns template XML into its tree of
 * frames. Construction connects the change queue and the parameters first and creates pages
 * afterwards; later calls alter the pages and then post what happened into the queue.
 * ReadChildFrames creates the frame for each element it knows and calls itself for the footer band
 * of an image frame. The state kept here is handed to new pages, so it has to agree with the state
 * of the existing ones.
 */
#include "FcLib/Document/ParamRoot.h"

#include <tinyxml.h>

#include "FcLib/Data/FCException.h"
#include "FcLib/Document/ImageInformation.h"
#include "FcLib/Document/ParamImage.h"
#include "FcLib/Document/ParamPage.h"
#include "FcLib/Document/ParamText.h"
#include "TraceLog/TraceLogFormatter.h"

namespace FcLib {

namespace {

// The value of the attribute whose name matches ignoring case; null without one.
const char* AttributeIgnoringCase(const TiXmlElement* element, const char* name) {
    // TinyXML's own lookup by name is case-sensitive, hence this walk. Of "Type" and "type" on one
    // element, the one written first wins.
    for (const TiXmlAttribute* attribute = element->FirstAttribute(); attribute != nullptr;
         attribute = attribute->Next())
        if (SameWordIgnoringCase(attribute->Name(), name))
            return attribute->Value();
    return nullptr;
}

} // namespace

ParameterRoot::ParameterRoot(const TiXmlDocument* document, DataObjectPool* pool, IParameters* parameters)
    : m_Queue(std::make_unique<ChangeQueue>()), m_Pool(pool) {
    // Both must be set before a page is built: a text frame already consults its parameters for
    // the font face and for its value while it is being constructed.
    SetChangeQueue(m_Queue.get());
    SetParameters(parameters);
    // The top element may have any name; only its direct children are looked at for pages.
    const TiXmlElement* layout = document != nullptr ? document->FirstChildElement() : nullptr;
    if (layout == nullptr)
        return;
    for (const TiXmlElement* element = layout->FirstChildElement(); element != nullptr;
         element = element->NextSiblingElement())
        if (SameWordIgnoringCase(element->Value(), "page"))
            AppendChild(new ParameterPage(element, pool, this));
}

// Delegating with a null document connects the queue and the parameters and returns before any
// page is read.
ParameterRoot::ParameterRoot(DataObjectPool* pool, IParameters* parameters)
    : ParameterRoot(nullptr, pool, parameters) {
    AppendChild(NewDefaultPage(wxRect(0, 0, 210, 297), *wxWHITE));
}

// Members are destroyed after this body but before the base class, so a page that survived the
// body would outlive m_Queue.
ParameterRoot::~ParameterRoot() {
    DeleteChildren();
    SetChangeQueue(nullptr);
}

void ParameterRoot::Accept(ParamProcessor& processor) {
    processor.VisitRoot(this);
}

void ParameterRoot::OnChildChanged(ParameterFrame* child) {
    PostChanged(this, child);
}

// Both callers append the page themselves. The cell keeps 5 free on every side: a 210 by 297 page
// gets a cell of 200 by 287 at (5, 5).
ParameterPage* ParameterRoot::NewDefaultPage(const wxRect& rect, const wxColour& colour) {
    auto* page = new ParameterPage(this, m_Pool);
    page->SetRectFields(rect.x, rect.y, rect.width, rect.height);
    page->SetBackgroundColour(colour);
    page->CreateItem(wxPoint(5, 5), wxSize(rect.width - 10, rect.height - 10), rect.GetSize());
    return page;
}

ParameterPage* ParameterRoot::AddPage() {
    if (m_Children.empty())
        throw FCException("A document without pages cannot add one");
    // Taking the rectangle from the first page also takes its orientation: if that page is 297 by
    // 210, so is the new one.
    const ParameterPage* first = m_Children.front();
    ParameterPage* page = NewDefaultPage(first->GetPageRect(), first->GetBackgroundColour());
    AppendChild(page);
    page->SetState(m_State);
    PostChildAdded(this, page);
    return page;
}

bool ParameterRoot::RemovePage(ParameterPage* page) {
    if (m_Children.size() < 2)
        return false;
    delete page;
    // The page is already deleted here, so the notification names only the root.
    PostRefresh(this);
    return true;
}

bool ParameterRoot::SetState(int state) {
    try {
        // Looping over a copy keeps the iteration valid even if the child list changes meanwhile.
        for (ParameterPage* page : std::vector<ParameterPage*>(m_Children))
            page->SetState(state);
    } catch (const FCException&) {
        // One failing page undoes the change for the whole document: if the second of three
        // throws, the first is frozen again too and m_State ends as 2.
        ResetState();
        return false;
    }
    m_State = state;
    return true;
}

void ParameterRoot::ResetState() {
    m_State = 2;
    for (ParameterPage* page : std::vector<ParameterPage*>(m_Children))
        page->ResetState();
    FillTextFramesFromImages(*this);
}

void ParameterRoot::SetSplitMode(int mode) {
    for (ParameterPage* page : std::vector<ParameterPage*>(m_Children))
        page->SetSplitMode(mode);
    FillTextFramesFromImages(*this);
}

void ReadChildFrames(const TiXmlElement* element, ParameterFrame* parent, DataObjectPool* pool) {
    if (element == nullptr || parent == nullptr)
        return;
    // The qualified call takes the frame's own rectangle; for a page, its GetRect override would
    // give the smaller layout area.
    const wxSize parentSize = parent->ParameterFrame::GetRect().GetSize();
    for (const TiXmlElement* child = element->FirstChildElement(); child != nullptr;
         child = child->NextSiblingElement()) {
        if (const char* type = AttributeIgnoringCase(child, "type")) {
            ParameterFrame* frame = nullptr;
            std::string offending;
            const bool image = SameWordIgnoringCase(type, "image") || SameWordIgnoringCase(type, "Multi-image");
            // Checked before construction, so a rejected element leaves nothing to undo and its
            // siblings are still read.
            if (image && !LayersAreWholeNumbers(child, offending)) {
                TraceLog::Formatter(__FILE__, __LINE__, TraceLog::ModuleNone, TraceLog::LevelWarning)(
                    "An image frame is left out: its layer visibility %s is not a whole number", offending.c_str());
                continue;
            }
            if (SameWordIgnoringCase(type, "image"))
                frame = new ParameterFrameImage(child, pool, parent, parentSize, false);
            else if (SameWordIgnoringCase(type, "Multi-image"))
                frame = new ParameterFrameImage(child, pool, parent, parentSize, true);
            else if (SameWordIgnoringCase(type, "text"))
                frame = new ParameterFrameText(child, pool, parent);
            if (frame != nullptr)
                parent->AppendChild(frame);
        } else if (auto* image = dynamic_cast<ParameterFrameImage*>(parent);
                   image != nullptr && SameWordIgnoringCase(child->Value(), "Frame")) {
            // The band is filled and appended before LayoutGrid runs, so the grid is laid out with
            // the band in place. The band itself is no image frame, so an untyped "Frame" nested
            // in it is skipped.
            auto* band = new ParameterFrame(parent);
            band->ReadFrameAttributes(child, parentSize);
            ReadChildFrames(child, band, pool);
            parent->AppendChild(band);
            image->LayoutGrid();
        }
    }
}

} // namespace FcLib
