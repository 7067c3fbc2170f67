/*
 * Keeps which model a guide uses and the sixteen doubles that place it, and carries both through
 * XML as an ID and a base64 text. Write takes the matrix from the Pimpl and the other values from
 * the record made by GetObjectInfo. Read goes back through SetModel, so stored values pass the
 * same checks as new ones. SetModel asks for the loading context, so an importer must be set in
 * GraphicObjectsSource before a guide is read or given a model.
 */
#include "Visualization/GraphicObjects/Guide.h"

#include "Security/Data.h"
#include "VisuCore/Base/NotCopyable.h"
#include "VisuCore/Base/VisuExceptions.h"
#include "VisuCore/Entities/Color.h"
#include "VisuCore/Enums/ObjectType.h"
#include "VisuCore/Events/VisuObject.h"
#include "VisuCore/GraphicObjects/MeshContainer.h"
#include "VisuCore/GraphicObjects/VisuGOFlags.h"
#include "VisuCore/Xml/XmlAttributeText.h"
#include "VisuCore/Xml/XmlFunctions.h"
#include "VisuCore/Xml/XmlHandler.h"
#include "VisuCore/Xml/XmlHandlerAccessor.h"
#include "Visualization/GraphicObjects/GraphicObjectKind.h"
#include "Visualization/GraphicObjects/GraphicObjectPimpl.h"
#include "Visualization/GraphicObjects/GraphicObjectsSource.h"
#include "Visualization/GraphicObjects/ImplantCollection.h"
#include "Visualization/GraphicObjects/KindCollectionXml.h"
#include "Visualization/GraphicObjects/ObjectInfo.h"
#include "Visualization/GraphicObjects/ObjectXml.h"
#include "Visualization/GraphicObjects/TypeState.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <mutex>

namespace Visualization::GraphicObjects {

namespace {

const KindCollectionForm GuidesForm{"Guides", "Guide", 1.1, 1.1, false};
constexpr double OldestVersion = 1.1;
constexpr std::size_t MatrixBytes = 16 * sizeof(double);

// The sixteen doubles as little-endian IEEE 754 bytes, whatever the processor's order.
Security::Data MatrixBytesOf(const Guide::Matrix& matrix) {
    std::uint8_t bytes[MatrixBytes];
    for (std::size_t k = 0; k < 16; ++k) {
        std::uint64_t bits = 0;
        std::memcpy(&bits, &matrix[k], sizeof(bits));
        // Byte 0 takes the lowest eight bits. For 1.0, whose bits are 0x3FF0000000000000, bytes 0
        // to 5 are 0x00, byte 6 is 0xF0 and byte 7 is 0x3F.
        for (std::size_t b = 0; b < 8; ++b)
            bytes[k * 8 + b] = static_cast<std::uint8_t>(bits >> (8 * b));
    }
    Security::Data data;
    data.Assign(bytes, sizeof(bytes));
    return data;
}

Guide::Matrix MatrixOfBytes(const Security::Data& data) {
    std::uint8_t bytes[MatrixBytes];
    data.CopyTo(bytes, sizeof(bytes));
    Guide::Matrix matrix{};
    for (std::size_t k = 0; k < 16; ++k) {
        std::uint64_t bits = 0;
        // Each byte is widened before the shift: shifted as an int, the bytes from the fifth on
        // would be moved by 32 bits or more, which C++ leaves undefined.
        for (std::size_t b = 0; b < 8; ++b)
            bits |= static_cast<std::uint64_t>(bytes[k * 8 + b]) << (8 * b);
        std::memcpy(&matrix[k], &bits, sizeof(bits));
    }
    return matrix;
}

// The placement of the guide model.
class GuideSurgical : public VisuObject, public Visualization::NotCopyable {
public:
    ~GuideSurgical() override = default;
    // Sixteen zeros, not an identity, until SetModel stores a placement.
    Guide::Matrix matrix{};
};

} // namespace

class Guide::Pimpl : public GraphicObjectPimpl {
public:
    Pimpl() : GraphicObjectPimpl("Guide") {}

    TypeState& GetTypeState() const override { return KindTypeState(GraphicObjectKind::Guide); }
    // A guide draws nothing of its own.
    void BuildActors(const ObjectViewDescription&) override {}

    // Recursive, because SetColor holds it while Changed is emitted: a slot may set the colour
    // again on the same thread, which a plain mutex does not allow.
    std::recursive_mutex lock;
    GuideSurgical surgical;
    ImplantCollection implants;
    Visualization::Entities::Color colour;
    std::string key;
};

Guide::Guide() : m_Pimpl(new Pimpl) {}

Guide::Guide(const Guide& other) = default;

Guide& Guide::operator=(const Guide& other) = default;

Guide::~Guide() = default;

// Sets the visible and the selected state on top of plain construction; Read uses the plain
// constructor and sets only the visible one.
Guide Guide::Create() {
    Guide made;
    made.m_Pimpl->GetState().SetVisible(true);
    made.m_Pimpl->GetState().SetSelected(true);
    return made;
}

GraphicObjectPimpl& Guide::GetPimpl() const {
    return *m_Pimpl;
}

ObjectInfo Guide::GetObjectInfo() const {
    auto* record = new MeshContainer;
    ObjectInfo info(record);
    record->id = GetId();
    record->objectType = ObjectType::e_Guide;
    record->visible = m_Pimpl->GetState().IsVisible();
    m_Pimpl->colour.GetRGB(record->red, record->green, record->blue);
    record->reference = m_Pimpl->key;
    return info;
}

void Guide::SetColor(Visualization::Entities::Color color) {
    m_Pimpl->colour = color;
    std::lock_guard<std::recursive_mutex> hold(m_Pimpl->lock);
    m_Pimpl->GetSignals().Changed.Emit(m_Pimpl.Get());
}

bool Guide::HasActorsIn(vtkRenderer* renderer) const {
    return m_Pimpl->HasActorsIn(renderer);
}

void Guide::RemoveActor(vtkRenderer* renderer, vtkProp* prop) {
    m_Pimpl->RemovePropIfOwned(renderer, prop);
}

// Key and matrix are both checked before either is stored, so a refused argument leaves the model
// as it was.
void Guide::SetModel(const std::string& key, const Matrix& matrix) {
    if (key.empty())
        throw Visualization::VisuException();
    // A placement that is not a number would spread NaN through everything placed by it.
    for (const double value : matrix) {
        if (!std::isfinite(value))
            throw Visualization::VisuException();
    }
    m_Pimpl->key = key;
    // The result is dropped: the call only makes sure that an importer is lent, and throws
    // VisuNullPointerException when there is none.
    GraphicObjectsSource::Instance().GetLoadingContext();
    m_Pimpl->surgical.matrix = matrix;
}

const std::string& Guide::GetKey() const {
    return m_Pimpl->key;
}

Guide::Matrix Guide::GetMatrix() const {
    return m_Pimpl->surgical.matrix;
}

// Held in memory only: Write stores no implants, so a guide that has just been read has none set.
void Guide::SetImplants(const ImplantCollection& implants) {
    m_Pimpl->implants = implants;
}

const ImplantCollection& Guide::GetImplants() const {
    return m_Pimpl->implants;
}

std::string Guide::Write() const {
    std::string text;
    AsVisuException([&] {
        const ObjectInfo info = GetObjectInfo();
        const auto& record = dynamic_cast<const MeshContainer&>(*info.GetContainer());
        VisuUtils::XmlHandler handler;
        pugi::xml_node element = AppendFlaggedElement(handler, "Guide", record);
        element.append_attribute("ID").set_value(record.reference.c_str());
        // The 128 bytes become 172 base64 characters, four for each three bytes, with padding at
        // the end.
        element.append_attribute("mat").set_value(MatrixBytesOf(m_Pimpl->surgical.matrix).ToBase64().c_str());
        text = VisuUtils::NodeToString(element);
    });
    return text;
}

void Guide::Read(const std::string& text) {
    try {
        VisuUtils::XmlHandler handler(text);
        const pugi::xml_node element = VisuUtils::XmlHandlerAccessor(handler).GetRootNode();
        if (!element)
            throw Visualization::VisuException();
        // An element without a version counts as 1.0, which is below 1.1 and so is refused.
        if (VisuUtils::ReadDoubleAttribute(element.attribute("version"), 1.0) < OldestVersion)
            throw Visualization::VisuVersionSerializationException();
        VisuGOFlags flags;
        VisuGOFlags::Read(element, flags);
        Security::Data bytes;
        bytes.FromBase64(element.attribute("mat").as_string(""));
        // Sixteen doubles exactly: a shorter or longer text is not a placement of this system's.
        if (bytes.GetLength() != MatrixBytes)
            throw Visualization::VisuException();
        Guide read;
        read.SetModel(element.attribute("ID").as_string(""), MatrixOfBytes(bytes));
        read.GetState().SetVisible(flags.visibility);
        read.SetColor(Visualization::Entities::Color(flags.red, flags.green, flags.blue));
        *this = read;
    } catch (const Visualization::VisuVersionSerializationException&) {
        // Caught ahead of the general handler, so a caller can tell an outdated document from a
        // damaged one.
        throw;
    } catch (...) {
        // Everything else, from a matrix of the wrong length to an importer that is not set,
        // reaches the caller as this one type.
        throw Visualization::VisuUnknownException();
    }
}

GuideCollection::GuideCollection() = default;

GuideCollection::GuideCollection(const GraphicObjectCollection& documentCollection)
    : GraphicObjectCollectionOf(documentCollection) {}

GuideCollection::GuideCollection(const GuideCollection& other) = default;

GuideCollection& GuideCollection::operator=(const GuideCollection& other) = default;

GuideCollection::~GuideCollection() = default;

std::string GuideCollection::Write() const {
    return WriteKindCollection<Guide>(*this, GuidesForm);
}

// Uses the same form as Write, so both agree on the element names.
void GuideCollection::Read(const std::string& text) {
    ReadKindCollection<Guide>(*this, text, GuidesForm, GraphicObjectKind::Guide);
}

} // namespace Visualization::GraphicObjects
