/*
 * Collects review images in the order they are added and hands the list on through a base
 * reference.
 */
#include "Core/Parameters/VeloParamReview.h"

VeloParamReview::VeloParamReview() : VeloParameter(wxS("Review")) {}

VeloParamReview::VeloParamReview(const VeloParameter& other) : VeloParameter(other) {
    if (const auto* same = dynamic_cast<const VeloParamReview*>(&other)) {
        // Copies the whole list, so later additions to either section leave the other unchanged.
        m_Entries = same->m_Entries;
    }
}

void VeloParamReview::AddEntry(const std::string& imagePath, const std::string& document, int viewType) {
    m_Entries.push_back(Entry{imagePath, document, viewType});
}
