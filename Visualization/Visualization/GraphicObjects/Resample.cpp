#include "Visualization/GraphicObjects/Resample.h"

#include "VisuCore/Base/VisuExceptions.h"
#include "VisuCore/Entities/Color.h"
#include "VisuCore/Enums/ObjectType.h"
#include "VisuCore/GraphicObjects/VisuGOFlags.h"
#include "VisuCore/Xml/XmlAttributeText.h"
#include "VisuCore/Xml/XmlHandler.h"
#include "VisuCore/Xml/XmlHandlerAccessor.h"
#include "Visualization/CutPlanes/ILayoutCutPlanes.h"
#include "Visualization/GraphicObjects/CutToolObjectPimpl.h"
#include "Visualization/GraphicObjects/KindCollectionXml.h"
#include "Visualization/GraphicObjects/ObjectXml.h"

namespace Visualization::GraphicObjects {

namespace {

const KindCollectionForm ResamplesForm{"Resamples", "Resample", 2.0, 2.0, false};
const CutToolObjectTypes ResampleTypes{ObjectType::e_Resample, {ObjectType::e_Resample_Arch, ObjectType::e_Resample_TemporalBone}};

CutToolObjectPimpl* NewResamplePimpl(int variant) {
    return new CutToolObjectPimpl("Resample", GraphicObjectKind::Resample, variant, &ILayoutCutPlanes::GetInstalledPanoManager);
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

std::string Resample::Write() const {
    return WriteCutToolObject("Resample", GetObjectInfo());
}

void Resample::Read(const std::string& text) {
    AsVisuException([&] {
        VisuUtils::XmlHandler handler(text);
        const pugi::xml_node element = VisuUtils::XmlHandlerAccessor(handler).GetRootNode();
        if (!element)
            throw Visualization::VisuException();
        // An older resample carried the panoramic cut itself; its conversion into the volume context's
        // resample tools is not done here, so it is not read rather than read without its cut.
        if (VisuUtils::ReadDoubleAttribute(element.attribute("version"), 1.0) < 2.0)
            throw Visualization::VisuException();
        VisuGOFlags flags;
        VisuGOFlags::Read(element, flags);
        Resample read(CutToolVariantOf(flags.objectType, ResampleTypes));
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
