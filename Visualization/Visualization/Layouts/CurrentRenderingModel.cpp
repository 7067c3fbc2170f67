/*
 * Each getter asks the manager for its current model anew and keeps nothing between calls, so a
 * change of model shows at the next call. Without a model the lists come back empty.
 */
#include "Visualization/Layouts/CurrentRenderingModel.h"

#include "Visualization/Context/CVisuManager.h"
#include "Visualization/Realist/IModel.h"

#include <vtkMath.h>

#include <memory>

namespace {

// The manager's instance is requested only after Exists has confirmed it. The shared pointer keeps
// the model alive while the caller reads it.
std::shared_ptr<R3D::IModel> CurrentModel() {
    return CVisuManager::Exists() ? CVisuManager::Instance()->GetCurrentModel() : nullptr;
}

} // namespace

std::vector<std::array<double, 4>> CurrentRenderingModel::GetColorPoints() const {
    std::vector<std::array<double, 4>> points;
    if (const std::shared_ptr<R3D::IModel> model = CurrentModel())
        for (const std::array<double, 4>& point : model->GetColorPoints()) {
            // The first number passes through unchanged and the other three are converted: {p, 0,
            // 1, 1} becomes {p, 1, 0, 0}.
            std::array<double, 4> rgb{{point[0], 0.0, 0.0, 0.0}};
            vtkMath::HSVToRGB(point[1], point[2], point[3], &rgb[1], &rgb[2], &rgb[3]);
            points.push_back(rgb);
        }
    return points;
}

std::vector<std::array<double, 2>> CurrentRenderingModel::GetOpacityPoints() const {
    const std::shared_ptr<R3D::IModel> model = CurrentModel();
    return model ? model->GetOpacityPoints() : std::vector<std::array<double, 2>>();
}

std::vector<std::array<double, 2>> CurrentRenderingModel::GetGradientOpacityPoints() const {
    const std::shared_ptr<R3D::IModel> model = CurrentModel();
    return model ? model->GetGradientOpacityPoints() : std::vector<std::array<double, 2>>();
}

bool CurrentRenderingModel::GetLightParameter(int index, double& value) const {
    const std::shared_ptr<R3D::IModel> model = CurrentModel();
    // On false the caller's value is left untouched, so the result must be checked before it is
    // used.
    if (!model || !model->HasLightValue(index))
        return false;
    value = model->GetLightValue(index);
    return true;
}

bool CurrentRenderingModel::IsAvailable() const {
    return CurrentModel() != nullptr;
}
