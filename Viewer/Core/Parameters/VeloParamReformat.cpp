/*
 * Carries the four values of a reformat request from sender to receiver, who gets them back from a
 * base reference through the converting constructor. No value is checked here.
 */
#include "Core/Parameters/VeloParamReformat.h"

namespace {
const wxString SectionName = wxS("Reformat");
}

VeloParamReformat::VeloParamReformat() : VeloParameter(SectionName) {}

VeloParamReformat::VeloParamReformat(const wxString& sourceName, double voxelSize, const wxString& volumeName,
                                     const wxString& description)
    : VeloParameter(SectionName), m_SourceName(sourceName), m_VoxelSize(voxelSize), m_VolumeName(volumeName),
      m_Description(description) {}

VeloParamReformat::VeloParamReformat(const VeloParameter& other) : VeloParameter(other) {
    // No else branch is needed: the initialisers in the class already give the empty texts and
    // size 0 that SetDefaults sets.
    if (const auto* same = dynamic_cast<const VeloParamReformat*>(&other)) {
        *this = *same;
    }
}

void VeloParamReformat::SetDefaults() {
    m_SourceName.clear();
    m_VoxelSize = 0.0;
    m_VolumeName.clear();
    m_Description.clear();
}

bool VeloParamReformat::operator==(const VeloParamReformat& other) const {
    return m_SourceName == other.m_SourceName && m_VoxelSize == other.m_VoxelSize &&
           m_VolumeName == other.m_VolumeName && m_Description == other.m_Description;
}
