#pragma once

#include <memory>
#include <string>

#include <wx/gdicmn.h>

#include "FcLib/Document/ParamProcessor.h"

class TiXmlDocument;
class TiXmlElement;

namespace Orvane::DataModule::DataAdapterModule {
class VantelTiXmlDocument;
}

namespace FcLib {

class ParameterFrame;

// The writer of print templates: one visit of a document's root makes the whole XML document (the
// "template" element with its "HEADER" and one "page" per page), which Save writes as a whole file.
// A plain frame held directly by a page is not written: its children go into the page with the plain
// frame's place added to theirs. A template-only writer leaves out the image and overlay paths.
// GUI thread only.
class CompositionSerializer : public ParamProcessor {
public:
    // A top-level writer, with a document of its own.
    explicit CompositionSerializer(bool templateOnly);
    // A child writer appending to the parent element (not owned); `parentFrame` (may be null) is the
    // node whose children it writes; `offset` is added to the positions written.
    CompositionSerializer(TiXmlElement* parentElement, ParameterFrame* parentFrame, bool templateOnly,
                          bool pageLevel, const wxPoint& offset);
    ~CompositionSerializer() override;

    void VisitRoot(ParameterRoot* root) override;
    void VisitPage(ParameterPage* page) override;
    void VisitText(ParameterFrameText* text) override;
    void VisitImage(ParameterFrameImage* image) override;
    void VisitFrame(ParameterFrame* frame) override;

    // The "Frame" element of the text frame with its "TextProp", its children not visited; the caller
    // owns it.
    std::unique_ptr<TiXmlElement> WriteTextFrameElement(ParameterFrameText* text) const;
    // Writes the document whole (temporary file and rename); false when it could not be written. A
    // failed save leaves a previous file as it was.
    bool Save(const std::string& fileName) const;
    // The document as it would be saved.
    std::string PrintedText() const;
    const TiXmlDocument& GetDocument() const;

private:
    void AppendFrameAttributes(TiXmlElement& element, ParameterFrame& frame, const char* type) const;
    void AppendPlainFrameAttributes(TiXmlElement& element, ParameterFrame& frame) const;
    void AppendToParent(TiXmlElement* element);

    std::unique_ptr<Orvane::DataModule::DataAdapterModule::VantelTiXmlDocument> m_Document;
    bool m_TemplateOnly = false;
    TiXmlElement* m_ParentElement = nullptr;
    ParameterFrame* m_ParentFrame = nullptr;
    bool m_PageLevel = false;
    wxPoint m_Offset;
};

// "%g" of the value with "." as decimal separator, whatever the locale.
std::string TemplateReal(double value);

} // namespace FcLib
