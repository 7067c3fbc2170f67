/*
 * Keeps a panoramic resample's variant and display state in a CutToolObjectPimpl and converts them
 * to and from XML. Reading checks the type, turns an element older than version 2 into a cut tool
 * of the current volume context, and then replaces the handle with a newly built one. The curve is
 * thus never stored in the object: it goes to the context's tool list, from which the panoramic
 * manager reloads it. The collection passes one shared form to the common kind functions for both
 * directions.
 */
#include "Visualization/GraphicObjects/Resample.h"

#include "VisuCore/Base/VisuExceptions.h"
#include "VisuCore/CutPlanes/CCutPlaneResamplesTool.h"
#include "VisuCore/CutPlanes/CutPlaneToolList.h"
#include "VisuCore/Entities/Color.h"
#include "VisuCore/Enums/CutToolType.h"
#include "VisuCore/Enums/ObjectType.h"
#include "VisuCore/GraphicObjects/VisuGOFlags.h"
#include "VisuCore/Xml/VisuPointXml.h"
#include "VisuCore/Xml/XmlAttributeText.h"
#include "VisuCore/Xml/XmlFunctions.h"
#include "VisuCore/Xml/XmlHandler.h"
#include "VisuCore/Xml/XmlHandlerAccessor.h"
#include "Visualization/CutPlanes/ILayoutCutPlanes.h"
#include "Visualization/CutPlanes/ILayoutPlaneManager.h"
#include "Visualization/Documents/ContextVolume.h"
#include "Visualization/GraphicObjects/CutToolObjectPimpl.h"
#include "Visualization/GraphicObjects/KindCollectionXml.h"
#include "Visualization/GraphicObjects/ObjectXml.h"

#include <memory>
#include <vector>

namespace Visualization::GraphicObjects {

namespace {

const KindCollectionForm ResamplesForm{"Resamples", "Resample", 2.0, 2.0, false};
// The inner list follows the variant numbers, arch for 0 and temporal bone for 1, so its order
// must stay as it is.
const CutToolObjectTypes ResampleTypes{ObjectType::e_Resample, {ObjectType::e_Resample_Arch, ObjectType::e_Resample_TemporalBone}};

// Both variants use the panoramic manager. Its getter is passed, not its result, so building a
// resample does not need the manager to be installed yet.
CutToolObjectPimpl* NewResamplePimpl(int variant) {
    return new CutToolObjectPimpl("Resample", GraphicObjectKind::Resample, variant, &ILayoutCutPlanes::GetInstalledPanoManager);
}

// An older resample element carried the panoramic cut itself (its curve, offset, cross-section and
// span); that cut becomes an arch resample tool of the current volume context, which the panoramic
// manager takes again, as if the cut had been saved with the context. Without a context or a
// panoramic manager the element cannot be read; nor without a curve point, which the cut starts from.
void ConvertOlderResample(const pugi::xml_node& element, double version, bool active) {
    // The context and the manager are fetched before anything is parsed or appended, so a failure
    // here leaves the tool list unchanged.
    ContextVolume& context = GetCurrentContextVolume();
    ILayoutPlaneManager* pano = ILayoutCutPlanes::GetInstalledPanoManager();
    if (pano == nullptr)
        throw Visualization::VisuNullPointerException();

    const int crossSection = VisuUtils::ReadIntAttribute(element.attribute("obliquepos"), 0);
    const int offset = VisuUtils::ReadIntAttribute(element.attribute("panopos"), 0);
    const double width = VisuUtils::ReadDoubleAttribute(element.attribute("width"), -1.0);
    const double height = VisuUtils::ReadDoubleAttribute(element.attribute("height"), -1.0);
    // Elements up to version 1.1 take the height from the context's current z position, which also
    // stands in when a later element lacks the attribute.
    double heightPosition = context.orthoPositions.z;
    if (version > 1.1)
        heightPosition = VisuUtils::ReadDoubleAttribute(element.attribute("heightpos"), heightPosition);
    double tilt = 0.0;
    if (version > 1.0)
        tilt = VisuUtils::ReadDoubleAttribute(element.attribute("obliqueangle"), 0.0);
    std::vector<CVisuPoint> points;
    VisuUtils::ReadPointList(element, points);
    // The origin below is taken from the first point, so the list must not be empty by then.
    if (points.empty())
        throw Visualization::VisuException();

    auto tool = std::make_shared<CCutPlaneResamplesTool>();
    tool->type = CutToolType::e_Arch;
    tool->id = 0;
    tool->active = active;
    tool->offset = offset;
    tool->curvePlane.height = 0.0;
    tool->curvePlane.bottom = 0.0;
    tool->curvePlane.points = points;
    // The height position is the middle of the cut, while the origin lies at its lower edge:
    // position 100 with height 40 gives an origin z of 80.
    tool->curvePlane.origin = CVisuPoint(points.front().x, points.front().y, heightPosition - height / 2.0);
    tool->pathPlane.position = crossSection;
    tool->pathPlane.width = width;
    tool->pathPlane.height = height;
    // The tool's angle has the opposite sign to the stored one, so 15 in the element becomes -15
    // here.
    tool->pathPlane.angle = -tilt;
    context.GetToolList().Append(tool);
    // The reload has to follow the append, as the manager takes the tools from the context.
    pano->ReloadContextTools(context);
}

} // namespace

Resample::Resample(int variant) : m_Pimpl(NewResamplePimpl(variant)) {}

Resample::Resample(const Resample& other) = default;

Resample& Resample::operator=(const Resample& other) = default;

Resample::~Resample() = default;

Resample Resample::Create(int variant) {
    Resample made(variant);
    made.m_Pimpl->GetState().SetVisible(true);
    made.m_Pimpl->GetState().SetSelected(true);
    return made;
}

GraphicObjectPimpl& Resample::GetPimpl() const {
    return *m_Pimpl;
}

ObjectInfo Resample::GetObjectInfo() const {
    return DescribeCutToolObject(*m_Pimpl, ResampleTypes, true);
}

void Resample::SetColor(Visualization::Entities::Color) {}

bool Resample::HasActorsIn(vtkRenderer*) const {
    throw Visualization::VisuNotImplementedException();
}

void Resample::RemoveActor(vtkRenderer*, vtkProp*) {
    throw Visualization::VisuNotImplementedException();
}

int Resample::GetVariant() const {
    return m_Pimpl->GetVariant();
}

// The text is made from the object's description, so a variant that GetObjectInfo refuses makes
// writing throw as well.
std::string Resample::Write() const {
    return WriteCutToolObject("Resample", GetObjectInfo());
}

void Resample::Read(const std::string& text) {
    AsVisuException([&] {
        VisuUtils::XmlHandler handler(text);
        const pugi::xml_node element = VisuUtils::XmlHandlerAccessor(handler).GetRootNode();
        if (!element)
            throw Visualization::VisuException();
        // An element without a version counts as 1.0: it is converted, with the context's z as
        // height position and no tilt.
        const double version = VisuUtils::ReadDoubleAttribute(element.attribute("version"), 1.0);
        VisuGOFlags flags;
        VisuGOFlags::Read(element, flags);
        // The type is checked first, so that a refused element leaves no tool behind.
        const int variant = CutToolVariantOf(flags.objectType, ResampleTypes);
        if (version < 2.0)
            ConvertOlderResample(element, version, flags.active);
        Resample read(variant);
        // Visibility is the only flag that reaches the new handle; the active flag goes to a
        // converted tool alone. The assignment comes last, so an exception before it leaves this
        // handle unchanged.
        read.GetState().SetVisible(flags.visibility);
        *this = read;
    });
}

ResampleCollection::ResampleCollection() = default;

ResampleCollection::ResampleCollection(const GraphicObjectCollection& documentCollection)
    : GraphicObjectCollectionOf(documentCollection) {}

ResampleCollection::ResampleCollection(const ResampleCollection& other) = default;

ResampleCollection& ResampleCollection::operator=(const ResampleCollection& other) = default;

ResampleCollection::~ResampleCollection() = default;

std::string ResampleCollection::Write() const {
    return WriteKindCollection<Resample>(*this, ResamplesForm);
}

void ResampleCollection::Read(const std::string& text) {
    ReadKindCollection<Resample>(*this, text, ResamplesForm, GraphicObjectKind::Resample);
}

} // namespace Visualization::GraphicObjects
