#pragma once

#include <string>

namespace MillingInformation {

// The block a restoration is milled from: who makes it, its dimensions, shifts, and the volumes and
// surfaces of the restoration and of what is cut away. Stored and moved unchanged.
class Parameters {
public:
    Parameters();
    virtual ~Parameters();

    // Texts compare exactly, numbers within the machine epsilon; the version and the block shifts
    // take no part.
    bool operator==(const Parameters& other) const;
    bool operator!=(const Parameters& other) const { return !(*this == other); }

    const std::string& GetVersion() const { return m_Version; }
    void SetVersion(const std::string& value) { m_Version = value; }
    const std::string& GetManufacturer() const { return m_Manufacturer; }
    void SetManufacturer(const std::string& value) { m_Manufacturer = value; }
    const std::string& GetBrand() const { return m_Brand; }
    void SetBrand(const std::string& value) { m_Brand = value; }
    const std::string& GetReference() const { return m_Reference; }
    void SetReference(const std::string& value) { m_Reference = value; }
    const std::string& GetColour() const { return m_Colour; }
    void SetColour(const std::string& value) { m_Colour = value; }

    void GetCommercialDimension(double& x, double& y, double& z) const;
    void SetCommercialDimension(double x, double y, double z);
    void GetRealDimension(double& x, double& y, double& z) const;
    void SetRealDimension(double x, double y, double z);
    void GetWorkDimension(double& x, double& y, double& z) const;
    void SetWorkDimension(double x, double y, double z);
    double GetBaseDimensionH() const { return m_BaseDimensionH; }
    void SetBaseDimensionH(double value) { m_BaseDimensionH = value; }
    void GetBlockShift(double& y, double& z) const;
    void SetBlockShift(double y, double z);
    double GetVolumeRestoration() const { return m_VolumeRestoration; }
    void SetVolumeRestoration(double value) { m_VolumeRestoration = value; }
    double GetSurfaceRestoration() const { return m_SurfaceRestoration; }
    void SetSurfaceRestoration(double value) { m_SurfaceRestoration = value; }
    double GetVolumeToExtract() const { return m_VolumeToExtract; }
    void SetVolumeToExtract(double value) { m_VolumeToExtract = value; }
    double GetSurfaceToExtract() const { return m_SurfaceToExtract; }
    void SetSurfaceToExtract(double value) { m_SurfaceToExtract = value; }

private:
    std::string m_Version;
    std::string m_Manufacturer;
    std::string m_Brand;
    std::string m_Reference;
    std::string m_Colour;
    double m_CommercialDimension[3] = {0, 0, 0};
    double m_RealDimension[3] = {0, 0, 0};
    double m_WorkDimension[3] = {0, 0, 0};
    double m_BaseDimensionH = 0;
    double m_BlockShift[2] = {0, 0};
    double m_VolumeRestoration = 0;
    double m_SurfaceRestoration = 0;
    double m_VolumeToExtract = 0;
    double m_SurfaceToExtract = 0;
};

} // namespace MillingInformation
