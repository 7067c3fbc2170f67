/*
 * Ties the realistic look to the volume pipeline and to its stored form. The parameters hold the
 * state; the model passes their point lists and light values on, and the anisotropic filter works
 * on the same parameter object. Saving goes from parameters to a Rendering, to text and to an XML
 * element, and loading takes the reverse path. Where a stored preset does not apply, the default
 * colour set found in the profile text takes its place.
 */
#include "Visualization/Realist/RealistModel.h"

#include "Visualization/Realist/R3DContainersXml.h"
#include "Visualization/Realist/RealistController.h"
#include "Visualization/Realist/RealistParameters.h"
#include "Visualization/Realist/RealistXmlText.h"
#include "Visualization/Realist/VolumeAnisotropicFilter.h"
#include "Visualization/Volume/VolumeNormalizerFilter.h"

#include <tinyxml.h>

#include <exception>

namespace R3D {

namespace {

using Container::AnatomicClass;
using Container::Rendering;

// Takes the classes in type order and leaves out those without a colour or an upper limit. Without
// a class function the set stays empty, which makes RenderingToXml refuse it.
Rendering RenderingFromParams(const std::string& name, const RealistParameters& params) {
    Rendering rendering;
    const ClassFunction* classes = params.GetClassFunction();
    for (int type : RealistParameters::ClassTypes()) {
        const int index = type - 1;
        std::array<double, 4> hsva;
        if (classes == nullptr || !params.GetClassColor(index, hsva) ||
            static_cast<size_t>(index + 1) >= classes->GetLimitCount())
            continue;
        rendering.Set.Classes.emplace_back(type, hsva[0], hsva[1], hsva[2], hsva[3],
                                           classes->LimitValue(index), classes->LimitValue(index + 1));
    }
    params.FillColorSet(rendering.Set);
    rendering.Name = name;
    return rendering;
}

} // namespace

RealistModel::RealistModel(const std::string& profileText, IModelObserver* parent)
    : BasicModel("Realist", 2, parent) {
    // The parameters come first because the width setting and the filter below both need them.
    m_Params = std::make_unique<RealistParameters>(profileText);
    m_DefaultColorSetText = Container::FindColorSetText(profileText);
    const ScannerProfile profile(profileText);
    // Has to follow the construction of the parameters, whose Rebuild sets the width to 0.
    m_Params->SetGradientWidth(profile.GetEnableFilter() ? 20.0 : 0.0);
    SetPreFilter(std::make_unique<VolumeNormalizerFilter>(!profile.IsFormerMakerProfile(), 12));
    // The filter gets a plain pointer; the parameters stay owned by the model.
    m_Filter = std::make_unique<VolumeAnisotropicFilter>(m_Params.get(), profileText, 1, 1.0f, 1.0f);
}

RealistModel::~RealistModel() = default;

ColorPoints RealistModel::GetColorPoints() const {
    return m_Params->ColorPoints();
}

OpacityPoints RealistModel::GetOpacityPoints() const {
    return m_Params->OpacityPoints();
}

OpacityPoints RealistModel::GetGradientOpacityPoints() const {
    return m_Params->GradientOpacityPoints();
}

bool RealistModel::HasLightValue(int index) const {
    return index >= 0 && index <= 4;
}

double RealistModel::GetLightValue(int index) const {
    const Container::LightParameters light = m_Params->GetLight();
    switch (index) {
    case 0:
        return light.Ambient;
    case 1:
        return light.Diffuse;
    case 2:
        return light.Specular;
    case 3:
        // The one value that does not come from the light parameters.
        return 1.0;
    case 4:
        return light.SuperSpecular;
    default:
        return 0.0;
    }
}

int RealistModel::GetModelFlag() const {
    return 1;
}

std::unique_ptr<TiXmlElement> RealistModel::ToXml() const {
    std::string text;
    if (!Container::RenderingToXml(text, RenderingFromParams(GetName(), *m_Params)))
        return nullptr;
    TiXmlDocument document;
    if (!ParseXmlText(text, document) || document.RootElement() == nullptr)
        return nullptr;
    // The document owns its root and is destroyed on return, so the caller gets a deep copy.
    return std::make_unique<TiXmlElement>(*document.RootElement());
}

void RealistModel::FromXml(const TiXmlElement* models) {
    if (models == nullptr)
        return;
    const auto found = FindModelElements(*models, GetName());
    const auto element = found.find(GetVersion());
    bool applied = false;
    if (element != found.end()) {
        Rendering rendering;
        // The reader takes text, so the element that was found is printed again before it is
        // parsed.
        if (Container::RenderingFromXml(PrintXmlCompact(*element->second), rendering)) {
            try {
                // The colour set goes first because it builds a new class function; limits set
                // before it would be lost.
                applied = m_Params->ApplyColorSet(rendering.Set);
                m_Params->SetClasses(rendering.Set.Classes);
            } catch (const std::exception&) {
                // A refused limit vector leaves the new colours already in place, so the whole
                // preset counts as not applied and the default set replaces it below.
                applied = false;
            }
        } else {
            m_Params->SetOpacity(1.0);
        }
    }
    if (!applied)
        m_Params->ApplyColorSetText(m_DefaultColorSetText);
}

IVolumeFilter* RealistModel::GetFilter() {
    return m_Filter.get();
}

bool RealistModel::AdaptToVolume(vtkImageData* volume, const std::string&) {
    // Success replaces the current colours and limits with the default set, so a stored preset
    // must be loaded after this call. If the analysis fails, the parameters stay unchanged.
    return m_Params->AnalyseAndRebuild(volume, m_DefaultColorSetText);
}

std::shared_ptr<IController> CreateRealistController(RealistModel& model) {
    return std::make_shared<RealistControllerImpl>(model);
}

} // namespace R3D
