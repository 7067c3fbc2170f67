/*
 * Gives a user read and write access to the parameters of one RealistModel and holds nothing but
 * the reference to that model. Class types count from 1 here while colours are indexed from 0, so
 * type - 1 is what goes on to the parameters. Edits of colours, limits, light values, name and id
 * send no notification from here. A caller can therefore make several of them and then call Update
 * once.
 */
#include "Visualization/Realist/RealistController.h"

#include "Visualization/Realist/RealistModel.h"
#include "Visualization/Realist/RealistParameters.h"

#include <algorithm>

namespace R3D {

namespace {

// A result code, not a class type, although 6 is also the highest valid type.
constexpr int InvalidType = 6;

bool IsValidType(int type) {
    return type >= 1 && type <= 6;
}

} // namespace

RealistControllerImpl::RealistControllerImpl(RealistModel& model) : m_Model(model) {}

// Only the opacity goes back to its start value; colours, limits and gradient stay as they are.
void RealistControllerImpl::Reset(bool flag) {
    m_Model.GetParameters().SetOpacity(1.0);
    m_Model.Notify(0, flag);
}

// Places a class limit within the parameters' intensity range. With a range of 10 to 4086, a limit
// at sample 2048 gives (2048 - 10) / 4076 = 0.5. Without a class function the answer is the
// caller's `without`.
double RealistControllerImpl::NormalisedLimit(int limit, double without) const {
    const RealistParameters& p = m_Model.GetParameters();
    const ClassFunction* f = p.GetClassFunction();
    if (f == nullptr)
        return without;
    return (f->LimitSample(limit) - p.GetRangeLow()) / (p.GetRangeHigh() - p.GetRangeLow());
}

double RealistControllerImpl::GetLowThreshold() const {
    // Limit 2 is the upper limit of type 2 and the lower limit of type 3.
    return NormalisedLimit(2, 0.0);
}

void RealistControllerImpl::SetLowThreshold(double, bool flag) {
    m_Model.Notify(1, flag);
}

double RealistControllerImpl::GetHighThreshold() const {
    return NormalisedLimit(5, 1.0);
}

void RealistControllerImpl::SetHighThreshold(double, bool flag) {
    m_Model.Notify(1, flag);
}

double RealistControllerImpl::GetGradient() const {
    const RealistParameters& p = m_Model.GetParameters();
    return p.GetGradientThreshold() / p.GetGradientMax();
}

void RealistControllerImpl::SetGradient(double value, bool flag) {
    RealistParameters& p = m_Model.GetParameters();
    // The parameters hold an absolute threshold, so the fraction is clamped first: 1.4 counts as
    // 1.0 and gives exactly the maximum.
    p.SetGradientThreshold(p.GetGradientMax() * std::clamp(value, 0.0, 1.0));
    m_Model.Notify(2, flag);
}

double RealistControllerImpl::GetOpacity() const {
    return m_Model.GetParameters().GetOpacity();
}

void RealistControllerImpl::SetOpacity(double value, bool flag) {
    m_Model.GetParameters().SetOpacity(value);
    m_Model.Notify(3, flag);
}

void RealistControllerImpl::GetClassColor(int type, std::array<double, 4>& hsva) const {
    if (!IsValidType(type))
        return;
    // Read into a local array so that the caller's values survive a refusal by the parameters.
    std::array<double, 4> read;
    if (m_Model.GetParameters().GetClassColor(type - 1, read))
        hsva = read;
}

bool RealistControllerImpl::SetClassColor(int type, const std::array<double, 4>& hsva) {
    return IsValidType(type) && m_Model.GetParameters().SetClassColor(type - 1, hsva);
}

void RealistControllerImpl::GetClassLimits(int type, double& low, double& high) const {
    const ClassFunction* f = m_Model.GetParameters().GetClassFunction();
    if (!IsValidType(type) || f == nullptr) {
        low = high = -1;
        return;
    }
    // Class `type` lies between limits type - 1 and type, so type 3 is read from limits 2 and 3.
    low = f->LimitValue(type - 1);
    high = f->LimitValue(type);
}

int RealistControllerImpl::SetClassLimits(int type, double low, double high) {
    ClassFunction* f = m_Model.GetParameters().GetClassFunction();
    if (!IsValidType(type) || f == nullptr)
        return InvalidType;
    // Neighbouring classes share a limit: setting type 3 moves limits 2 and 3, and with them the
    // top of type 2 and the bottom of type 4.
    f->MoveLimit(type - 1, low);
    f->MoveLimit(type, high);
    return 0;
}

void RealistControllerImpl::SetClasses(const std::vector<Container::AnatomicClass>& classes) {
    m_Model.GetParameters().SetClasses(classes);
}

void RealistControllerImpl::Update() {
    m_Model.Notify(0, true);
}

std::vector<int> RealistControllerImpl::GetClassTypes() const {
    return RealistParameters::ClassTypes();
}

std::string RealistControllerImpl::GetColorSetName() const {
    return m_Model.GetParameters().GetName();
}

std::string RealistControllerImpl::GetColorSetId() const {
    return m_Model.GetParameters().GetId();
}

void RealistControllerImpl::SetColorSetId(const std::string& id) {
    m_Model.GetParameters().SetId(id);
}

void RealistControllerImpl::SetColorSetName(const std::string& name) {
    m_Model.GetParameters().SetName(name);
}

void RealistControllerImpl::SetLightParameters(const Container::LightParameters& light) {
    m_Model.GetParameters().SetLight(light);
}

Container::LightParameters RealistControllerImpl::GetLightParameters() const {
    return m_Model.GetParameters().GetLight();
}

} // namespace R3D
