/*
 * Turns a document tree into the XML of a print template. VisitRoot starts the document afresh and
 * sends a child writer through the root's children; the visits of pages, texts and images build an
 * element, let a further child writer fill it with their children, and only then link it to the
 * parent element. A linked element belongs to its parent, so the top-level writer's document ends
 * up owning the whole tree. The template-only choice goes down unchanged, while the offset carries
 * the place of grouping frames that get no element.
 */
#include "FcLib/Printing/CompositionSerializer.h"

#include <cctype>
#include <clocale>
#include <cstdio>
#include <ctime>
#include <locale>
#include <sstream>

#include <tinyxml.h>

#include "FcLib/Data/ImageContainer.h"
#include "FcLib/Document/ParamImage.h"
#include "FcLib/Document/ParamPage.h"
#include "FcLib/Document/ParamRoot.h"
#include "FcLib/Document/ParamText.h"
#include "TraceLog/TraceLogFormatter.h"
#include "XmlCodec/VantelTiXmlDocument.h"

namespace FcLib {

namespace {

// An image frame whose path is this one is written without a "filePath", as if it had none.
const char* const DefaultImagePath = "DefaultImage.jpg";
const char* const TemplateVersion = "1.1.0.0";
const char* const TemplateNamespace = "urn:vantel-schema-filmcomposer";

// The declaration written by VisitRoot says UTF-8, so texts held as wxString are converted here
// before they become attributes.
std::string Utf8(const wxString& text) {
    return text.utf8_string();
}

const char* Flag(bool value) {
    return value ? "true" : "false";
}

const char* StyleWord(wxFontStyle style) {
    switch (style) {
    case wxFONTSTYLE_NORMAL:
        return "normal";
    case wxFONTSTYLE_ITALIC:
        return "italic";
    case wxFONTSTYLE_SLANT:
        return "slant";
    default:
        return "default";
    }
}

// Weights outside these three, such as medium or semibold, all become "default", so the template
// does not tell them apart.
const char* WeightWord(wxFontWeight weight) {
    switch (weight) {
    case wxFONTWEIGHT_NORMAL:
        return "normal";
    case wxFONTWEIGHT_BOLD:
        return "bold";
    case wxFONTWEIGHT_LIGHT:
        return "light";
    default:
        return "default";
    }
}

// The alignment words by code: Center, Left, Right, Top, Bottom, autoFit.
const char* AlignmentWord(int code) {
    static const char* const words[] = {"Center", "Left", "Right", "Top", "Bottom", "autoFit"};
    // The range check keeps an unknown code from reading past the table: 2 gives "Right", while -1
    // or 6 gives "Center".
    return code >= 0 && code < 6 ? words[code] : "Center";
}

const char* ScaleWord(int mode) {
    switch (mode) {
    case ParameterFrameImage::ScaleTrueSize:
        return "trueSize";
    case ParameterFrameImage::ScaleUserDefined:
        return "userdefined";
    default:
        return "bestFit";
    }
}

// A layer name becomes an element name: one that XML does not take as a name would make the whole
// file unreadable.
bool IsElementName(const std::string& name) {
    // "Layer 1" is refused for its space and "1st" for its leading digit; "_1st" passes. Bytes
    // from 0x80 up, the parts of non-ASCII UTF-8 characters, pass without a closer look.
    if (name.empty())
        return false;
    // The cast matters: the character functions are undefined for a negative char, which a
    // non-ASCII byte can be.
    const auto first = static_cast<unsigned char>(name[0]);
    if (!(std::isalpha(first) || first == '_' || first >= 0x80))
        return false;
    for (const char c : name) {
        const auto u = static_cast<unsigned char>(c);
        if (!(std::isalnum(u) || u == '_' || u == '-' || u == '.' || u >= 0x80))
            return false;
    }
    // Names beginning with "xml" in any case are reserved.
    return !(name.size() >= 3 && std::tolower(static_cast<unsigned char>(name[0])) == 'x' &&
             std::tolower(static_cast<unsigned char>(name[1])) == 'm' &&
             std::tolower(static_cast<unsigned char>(name[2])) == 'l');
}

std::string LocalDate() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // The reentrant form fills our own structure instead of one shared by the process. The date is
    // that of the local time zone, so it can differ from the UTC day.
    localtime_r(&now, &local);
    char text[32] = {};
    std::strftime(text, sizeof text, "%Y-%m-%d", &local);
    return text;
}

// The layers written: every one when "Default" is hidden, otherwise only the hidden ones.
std::unique_ptr<TiXmlElement> LayersElement(const ParameterFrameImage& image) {
    // With "Default" visible, A hidden and B visible, only A is written, as 0. With "Default"
    // hidden and the others the same, all three are written: "Default" 0, A 0, B 1. A map without
    // "Default" counts as "Default" visible.
    const LayerVisibility layers = image.GetLayerVisibility();
    const auto fallback = layers.find("Default");
    const bool all = fallback != layers.end() && !fallback->second;
    auto element = std::make_unique<TiXmlElement>("Layers");
    bool any = false;
    for (const auto& [name, visible] : layers) {
        if (!all && visible)
            continue;
        if (!IsElementName(name)) {
            TraceLog::Formatter(__FILE__, __LINE__, TraceLog::ModuleNone, TraceLog::LevelWarning)(
                "The layer \"%s\" cannot be named in a template: left out", name.c_str());
            continue;
        }
        auto* layer = new TiXmlElement(name.c_str());
        layer->LinkEndChild(new TiXmlText(visible ? "1" : "0"));
        element->LinkEndChild(layer);
        any = true;
    }
    // Also reached when each layer to be written had a refused name. Null tells VisitImage to
    // leave "Layers" out rather than write it empty.
    if (!any)
        return nullptr;
    return element;
}

// Before an image is loaded there are no frames to count, so the frame's own request decides; once
// there is a container, its count wins over the request.
bool ShowsMultiFrameImage(const ParameterFrameImage& image) {
    const std::shared_ptr<ImageContainer> container = image.GetImageContainer();
    if (container == nullptr)
        return image.GetMultiFrameRequest();
    return container->GetSourceFrameCount() > 1;
}

} // namespace

std::string TemplateReal(double value) {
    // Six significant digits, not six decimals: 0.12345678 becomes "0.123457" and 1234567 becomes
    // "1.23457e+06". The classic locale also keeps digit grouping out of the number.
    std::ostringstream stream;
    stream.imbue(std::locale::classic());
    stream.precision(6);
    stream << value;
    return stream.str();
}

CompositionSerializer::CompositionSerializer(bool templateOnly)
    : m_Document(std::make_unique<Orvane::DataModule::DataAdapterModule::VantelTiXmlDocument>()),
      m_TemplateOnly(templateOnly) {}

CompositionSerializer::CompositionSerializer(TiXmlElement* parentElement, ParameterFrame* parentFrame,
                                             bool templateOnly, bool pageLevel, const wxPoint& offset)
    : m_Document(std::make_unique<Orvane::DataModule::DataAdapterModule::VantelTiXmlDocument>()),
      m_TemplateOnly(templateOnly), m_ParentElement(parentElement), m_ParentFrame(parentFrame),
      m_PageLevel(pageLevel), m_Offset(offset) {}

// Defined here because the header only declares the document's class, and the unique_ptr needs the
// complete type to delete it.
CompositionSerializer::~CompositionSerializer() = default;

const TiXmlDocument& CompositionSerializer::GetDocument() const {
    return *m_Document;
}

std::string CompositionSerializer::PrintedText() const {
    return m_Document->PrintedText();
}

// Takes ownership of the element either way. A top-level writer has no parent element, so a page
// or frame visited directly with it is built and then deleted; only VisitRoot fills its document.
void CompositionSerializer::AppendToParent(TiXmlElement* element) {
    if (m_ParentElement != nullptr)
        m_ParentElement->LinkEndChild(element);
    else
        delete element;
}

void CompositionSerializer::VisitRoot(ParameterRoot* root) {
    // Lets the same writer be used again: without it a second visit would add another declaration
    // and "template" after the first.
    m_Document->Clear();
    m_Document->LinkEndChild(new TiXmlDeclaration("1.0", "UTF-8", "yes"));
    auto* top = new TiXmlElement("template");
    top->SetAttribute("xmlns", TemplateNamespace);
    m_Document->LinkEndChild(top);
    auto* header = new TiXmlElement("HEADER");
    auto* date = new TiXmlElement("DATE");
    date->LinkEndChild(new TiXmlText(LocalDate().c_str()));
    header->LinkEndChild(date);
    auto* version = new TiXmlElement("xml_template");
    version->SetAttribute("version", TemplateVersion);
    // The opposite of the template-only choice: a writer that keeps the image paths marks its
    // output as a report.
    version->SetAttribute("reportType", Flag(!m_TemplateOnly));
    header->LinkEndChild(version);
    top->LinkEndChild(header);
    // A null root still leaves a well-formed document, with its header and no page.
    if (root == nullptr)
        return;
    CompositionSerializer pages(top, nullptr, m_TemplateOnly, false, wxPoint(0, 0));
    root->AcceptChildren(pages);
}

void CompositionSerializer::VisitPage(ParameterPage* page) {
    auto* element = new TiXmlElement("page");
    const wxRect rect = page->GetPageRect();
    element->SetAttribute("index", page->GetIndex());
    element->SetAttribute("Dx", rect.width);
    element->SetAttribute("Dy", rect.height);
    element->SetAttribute("xBackgroundColor", ColourText(page->GetBackgroundColour()));
    // Page level is on for the page's children only, so that plain frames directly under the page
    // are dissolved into it. The page serves as parent frame, and positions start from its corner.
    CompositionSerializer frames(element, page, m_TemplateOnly, true, wxPoint(0, 0));
    page->AcceptChildren(frames);
    AppendToParent(element);
}

void CompositionSerializer::AppendFrameAttributes(TiXmlElement& element, ParameterFrame& frame,
                                                  const char* type) const {
    const wxRect rect = frame.GetRect();
    element.SetAttribute("index", frame.GetIndex());
    element.SetAttribute("type", type);
    // The offset is zero except below a dissolved grouping frame, where the frame's own position
    // is relative to that group.
    element.SetAttribute("x", rect.x + m_Offset.x);
    element.SetAttribute("y", rect.y + m_Offset.y);
    element.SetAttribute("w", rect.width);
    element.SetAttribute("h", rect.height);
    element.SetAttribute("modeEditable", Flag(frame.IsModeEditable()));
    element.SetAttribute("xBackgroundColor", ColourText(frame.GetBackgroundColour()));
}

void CompositionSerializer::AppendPlainFrameAttributes(TiXmlElement& element, ParameterFrame& frame) const {
    const wxRect rect = frame.GetRect();
    element.SetAttribute("h", rect.height);
    // Without a parent frame the rectangle is empty, so the pointer is tested again below: a frame
    // of zero width would otherwise match it.
    const wxRect parent = m_ParentFrame != nullptr ? m_ParentFrame->GetRect() : wxRect();
    bool placed = false;
    // A frame exactly as wide as its parent and touching its top or bottom edge is written by edge
    // and height alone. In a parent 200 wide and 300 high, a frame 200 wide and 20 high at y 280
    // is "bottom", as 280 + 20 = 300; at y 270 it gets "w", "x" and "y" instead. A frame filling
    // its parent is "top", the first test.
    if (m_ParentFrame != nullptr && rect.width == parent.width) {
        if (rect.y == 0) {
            element.SetAttribute("alignment", "top");
            placed = true;
        } else if (rect.y + rect.height == parent.height) {
            element.SetAttribute("alignment", "bottom");
            placed = true;
        }
    }
    if (!placed) {
        element.SetAttribute("w", rect.width);
        element.SetAttribute("x", rect.x + m_Offset.x);
        element.SetAttribute("y", rect.y + m_Offset.y);
    }
    element.SetAttribute("xBackgroundColor", ColourText(frame.GetBackgroundColour()));
}

std::unique_ptr<TiXmlElement> CompositionSerializer::WriteTextFrameElement(ParameterFrameText* text) const {
    auto element = std::make_unique<TiXmlElement>("Frame");
    AppendFrameAttributes(*element, *text, "text");
    auto* prop = new TiXmlElement("TextProp");
    if (text->GetTextType() != TextNone)
        prop->SetAttribute("TextType", Utf8(text->GetTextTypeName()));
    // An invalid font must not be asked for its properties, as the toolkit asserts on that; such a
    // text gets an empty name, size 0 and "default" words.
    const wxFont font = text->GetFont();
    prop->SetAttribute("FontName", font.IsOk() ? Utf8(font.GetFaceName()) : std::string());
    prop->SetAttribute("FontSize", font.IsOk() ? font.GetPointSize() : 0);
    prop->SetAttribute("FontStyle", font.IsOk() ? StyleWord(font.GetStyle()) : "default");
    prop->SetAttribute("weight", font.IsOk() ? WeightWord(font.GetWeight()) : "default");
    prop->SetAttribute("Underlined", Flag(font.IsOk() && font.GetUnderlined()));
    const int alignment = text->GetAlignmentCode();
    // Codes other than 2 and 3 count as left.
    prop->SetAttribute("TextAlignment", alignment == 2 ? "center" : alignment == 3 ? "right" : "left");
    prop->SetAttribute("MultiLine", Flag(text->IsMultiLine()));
    prop->SetAttribute("TextColour", ColourText(text->GetTextColour()));
    if (!text->GetText().empty())
        prop->SetAttribute("TextValue", Utf8(text->GetText()));
    element->LinkEndChild(prop);
    return element;
}

void CompositionSerializer::VisitText(ParameterFrameText* text) {
    // Released because AppendToParent takes over the raw pointer at the end; until then the child
    // writer adds to the element.
    TiXmlElement* element = WriteTextFrameElement(text).release();
    CompositionSerializer children(element, text, m_TemplateOnly, false, wxPoint(0, 0));
    text->AcceptChildren(children);
    AppendToParent(element);
}

void CompositionSerializer::VisitImage(ParameterFrameImage* image) {
    auto* element = new TiXmlElement("Frame");
    const bool multi = ShowsMultiFrameImage(*image);
    AppendFrameAttributes(*element, *image, multi ? "multi-image" : "image");
    auto* prop = new TiXmlElement("ImageProp");
    if (image->GetImageType() != 0)
        prop->SetAttribute("imagetype", Utf8(image->GetImageTypeWord()));
    prop->SetAttribute("scale", ScaleWord(image->GetScaleMode()));
    // The zoom has a meaning only for the user-defined scale, so the other modes leave it out.
    if (image->GetScaleMode() == ParameterFrameImage::ScaleUserDefined)
        prop->SetAttribute("zoom", TemplateReal(image->GetStoredZoom()));
    if (!m_TemplateOnly) {
        const wxString& path = image->GetFilePath();
        if (!path.empty() && path != DefaultImagePath)
            prop->SetAttribute("filePath", Utf8(path));
        if (!image->GetOverlayPath().empty())
            prop->SetAttribute("overlaypath", Utf8(image->GetOverlayPath()));
    }
    // Centre is the unwritten case: a missing alignment attribute stands for it, here and for the
    // vertical one.
    if (image->GetHorizontalAlignment() != ParameterFrameImage::Center)
        prop->SetAttribute("HorizontalAlignment", AlignmentWord(image->GetHorizontalAlignment()));
    if (image->GetVerticalAlignment() != ParameterFrameImage::Center)
        prop->SetAttribute("VerticalAlignment", AlignmentWord(image->GetVerticalAlignment()));
    std::string picture;
    // Not tied to the template-only choice: a picture that can be encoded is written in both kinds
    // of output.
    if (image->EncodeEmbeddedImage(0, picture)) {
        auto* data = new TiXmlElement("ObjectData");
        data->LinkEndChild(new TiXmlText(picture.c_str()));
        prop->LinkEndChild(data);
    }
    // The grid is written only when it is fixed and both counts are positive; 3 columns with 0
    // rows writes neither attribute.
    if (multi && image->IsFixedGrid() && image->GetColumns() > 0 && image->GetRows() > 0) {
        prop->SetAttribute("nb_col", image->GetColumns());
        prop->SetAttribute("nb_row", image->GetRows());
    }
    element->LinkEndChild(prop);
    if (std::unique_ptr<TiXmlElement> layers = LayersElement(*image))
        element->LinkEndChild(layers.release());
    CompositionSerializer children(element, image, m_TemplateOnly, false, wxPoint(0, 0));
    image->AcceptChildren(children);
    AppendToParent(element);
}

void CompositionSerializer::VisitFrame(ParameterFrame* frame) {
    if (m_PageLevel) {
        // A grouping frame of a page: its children are written into the page at their place on it.
        const wxRect rect = frame->GetRect();
        // The child writer keeps the same parent element and page level, so nested groups dissolve
        // too and their places add up: a group at (10, 20) holding a group at (5, 5) with an image
        // at (1, 2) puts the image at (16, 27).
        CompositionSerializer children(m_ParentElement, m_ParentFrame, m_TemplateOnly, true,
                                       wxPoint(m_Offset.x + rect.x, m_Offset.y + rect.y));
        frame->AcceptChildren(children);
        return;
    }
    auto* element = new TiXmlElement("Frame");
    AppendPlainFrameAttributes(*element, *frame);
    CompositionSerializer children(element, frame, m_TemplateOnly, false, wxPoint(0, 0));
    frame->AcceptChildren(children);
    AppendToParent(element);
}

bool CompositionSerializer::Save(const std::string& fileName) const {
    if (m_Document->SaveFile(fileName))
        return true;
    // The failure is logged here with its path, and the caller still learns of it from the result.
    TraceLog::Formatter(__FILE__, __LINE__, TraceLog::ModuleNone, TraceLog::LevelError)(
        "The template could not be written to %s", fileName.c_str());
    return false;
}

} // namespace FcLib
