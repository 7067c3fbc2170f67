#pragma once

#include "Core/Config/VeloParameter.h"

#include <string>
#include <vector>

// The images shown in the review layout ("Review", notification 72): one entry per image with the
// XML document that goes with it and the view type that shows it (Stack, Localizer1, Localizer2). A
// payload only.
class VeloParamReview : public VeloParameter {
public:
    struct Entry {
        std::string imagePath;
        // The image's XML document, as text.
        std::string document;
        int viewType = 0;
    };

    VeloParamReview();
    // The section name of the other; its entries when it is a review section, else none.
    explicit VeloParamReview(const VeloParameter& other);

    // Appends one entry at the end.
    void AddEntry(const std::string& imagePath, const std::string& document, int viewType);

    std::vector<Entry> m_Entries;
};
