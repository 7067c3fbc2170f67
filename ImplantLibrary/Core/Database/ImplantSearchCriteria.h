#pragma once

#include "Mesh/ImplantModelDescription.h"

namespace ImplantLibrary {

// The criteria of a search of the implant database: a description and which of its fields count. An
// ignore flag set drops the condition on its field; an exact flag makes a name condition an equality
// (else: the name contains the text). The favourite flag has no ignore flag: true keeps favourites
// only, false does not look at them. A range search takes two criteria: the first with the text, flag
// and favourite conditions and the lower bounds, the second with the upper bounds.
class ImplantSearchCriteria : public Orvane::DataModule::ImplantModelDescription {
public:
    // A new description; every ignore flag set to the argument, the exact flags clear. Callers mostly
    // match everything (true) and clear the flags of the fields they fill in.
    explicit ImplantSearchCriteria(bool ignoreAll);

    bool ignoreManufacturer;
    bool ignoreBrand;
    bool ignoreModel;
    bool ignoreLength;
    bool ignoreApicalDiameter;
    bool ignoreDiameter;
    bool ignoreIsSystem;
    bool ignoreCatalogLength;
    bool ignoreHeadDiameter;
    bool ignoreHeadLength;
    bool ignoreWithAbutment;
    bool exactManufacturer = false;
    bool exactBrand = false;
    bool exactModel = false;
};

} // namespace ImplantLibrary
