#include "Mesh/MillingParameters.h"

#include <cmath>
#include <limits>

namespace MillingInformation {
namespace {

bool Near(double a, double b) {
    return std::fabs(a - b) <= std::numeric_limits<double>::epsilon();
}

bool Near3(const double (&a)[3], const double (&b)[3]) {
    return Near(a[0], b[0]) && Near(a[1], b[1]) && Near(a[2], b[2]);
}

} // namespace

Parameters::Parameters() = default;
Parameters::~Parameters() = default;

bool Parameters::operator==(const Parameters& other) const {
    return m_Manufacturer == other.m_Manufacturer && m_Brand == other.m_Brand && m_Reference == other.m_Reference &&
           m_Colour == other.m_Colour && Near3(m_CommercialDimension, other.m_CommercialDimension) &&
           Near3(m_RealDimension, other.m_RealDimension) && Near3(m_WorkDimension, other.m_WorkDimension) &&
           Near(m_BaseDimensionH, other.m_BaseDimensionH) && Near(m_VolumeRestoration, other.m_VolumeRestoration) &&
           Near(m_SurfaceRestoration, other.m_SurfaceRestoration) && Near(m_VolumeToExtract, other.m_VolumeToExtract) &&
           Near(m_SurfaceToExtract, other.m_SurfaceToExtract);
}

namespace {

void Get3(const double (&values)[3], double& x, double& y, double& z) {
    x = values[0];
    y = values[1];
    z = values[2];
}

void Set3(double (&values)[3], double x, double y, double z) {
    values[0] = x;
    values[1] = y;
    values[2] = z;
}

} // namespace

void Parameters::GetCommercialDimension(double& x, double& y, double& z) const {
    Get3(m_CommercialDimension, x, y, z);
}

void Parameters::SetCommercialDimension(double x, double y, double z) {
    Set3(m_CommercialDimension, x, y, z);
}

void Parameters::GetRealDimension(double& x, double& y, double& z) const {
    Get3(m_RealDimension, x, y, z);
}

void Parameters::SetRealDimension(double x, double y, double z) {
    Set3(m_RealDimension, x, y, z);
}

void Parameters::GetWorkDimension(double& x, double& y, double& z) const {
    Get3(m_WorkDimension, x, y, z);
}

void Parameters::SetWorkDimension(double x, double y, double z) {
    Set3(m_WorkDimension, x, y, z);
}

void Parameters::GetBlockShift(double& y, double& z) const {
    y = m_BlockShift[0];
    z = m_BlockShift[1];
}

void Parameters::SetBlockShift(double y, double z) {
    m_BlockShift[0] = y;
    m_BlockShift[1] = z;
}

} // namespace MillingInformation
