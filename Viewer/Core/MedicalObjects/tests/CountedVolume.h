#pragma once

#include "Core/MedicalObjects/VeloMedicalObject3DInfo.h"

#include <set>

// A 3D volume for the registry's tests that keeps only its description and records, in the set it is
// given, which volumes are alive.
class CountedVolume : public VeloMedicalObject3DInfo {
public:
    explicit CountedVolume(std::set<const void*>& alive) : m_Alive(alive) { m_Alive.insert(this); }
    ~CountedVolume() override { m_Alive.erase(this); }
    bool HoldsVolume() const override { return true; }

private:
    std::set<const void*>& m_Alive;
};
