#pragma once

#include <string>
#include <vector>

// What the realistic renderer knows of the scanner that made the volume, read from the Constructor
// element of a profile text: its name, nine relative intensity thresholds from which the class limits
// are computed, how they are scaled (LutType 2 interpolates, any other value scales proportionally)
// and whether the volume is smoothed before rendering. A missing or unreadable profile is the default
// one; nothing is reported.
class ScannerProfile {
public:
    // The threshold order: skinCenter, BoneFleshLimit, BoneStart, BoneEnd, DentinStart, DentinEnd,
    // EnamelStart, EnamelEnd, AmalgamStart.
    enum Threshold {
        SkinCenter,
        BoneFleshLimit,
        BoneStart,
        BoneEnd,
        DentinStart,
        DentinEnd,
        EnamelStart,
        EnamelEnd,
        AmalgamStart,
        ThresholdCount
    };

    explicit ScannerProfile(const std::string& text = std::string());

    const std::string& GetName() const { return m_Name; }
    const std::vector<double>& GetThresholds() const { return m_Thresholds; }
    int GetLutType() const { return m_LutType; }
    bool GetEnableFilter() const { return m_EnableFilter; }
    // The volume's three reference levels (not owned; null until the owner points them at its own).
    const double* GetReferences() const { return m_References; }
    void SetReferences(const double* references) { m_References = references; }

    // Whether the name holds the former maker's word (case-sensitive): such volumes are normalised by
    // clamping rather than by a linear mapping.
    bool IsFormerMakerProfile() const;

    static const std::vector<std::string>& ThresholdNames();

private:
    void SetDefaults();

    std::string m_Name;
    std::vector<double> m_Thresholds;
    const double* m_References = nullptr;
    bool m_EnableFilter = false;
    int m_LutType = 0;
};
