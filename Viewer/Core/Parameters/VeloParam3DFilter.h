#pragma once

#include "Core/Config/VeloParameter.h"

#include <memory>

// The choice of a 3D filter ("3DFilter"; parameter-set code 7): the kind (0 Gauss, 1 none) and what
// that kind needs. Abstract: each kind loads, saves, dumps and resets itself, and says whether
// another filter section is the same filter. No XML form.
class VeloParam3DFilter : public VeloParameter {
public:
    bool Load(const wxString& suffix) override = 0;
    bool Save(const wxString& suffix) override = 0;
    wxString ToString() const override = 0;
    void SetDefaults() override = 0;
    // The same kind with the same values.
    virtual bool IsSameFilter(const VeloParam3DFilter& other) const = 0;
    virtual bool IsOtherFilter(const VeloParam3DFilter& other) const = 0;

    bool operator==(const VeloParam3DFilter& other) const { return IsSameFilter(other); }
    bool operator!=(const VeloParam3DFilter& other) const { return !IsSameFilter(other); }

    // 0 Gauss, 1 none.
    int m_FilterKind = 1;

protected:
    explicit VeloParam3DFilter(int kind);
    explicit VeloParam3DFilter(const VeloParameter& other) : VeloParameter(other) {}
};

// A Gaussian filter with its standard deviation (default 1.2), stored under "StandardDeviation" in
// the group "/3DFilter/Gauss" (followed by the suffix) of the application group.
class VeloParam3DFilterGauss : public VeloParam3DFilter {
public:
    VeloParam3DFilterGauss();
    explicit VeloParam3DFilterGauss(double standardDeviation);
    // The section name of the other; its deviation when it is a Gauss filter, else the default.
    explicit VeloParam3DFilterGauss(const VeloParameter& other);

    // The stored deviation; a missing one leaves the deviation as it was. True when it was there.
    bool Load(const wxString& suffix) override;
    // Writes the deviation unless the stored one is the same.
    bool Save(const wxString& suffix) override;
    wxString ToString() const override;
    void SetDefaults() override;
    bool IsSameFilter(const VeloParam3DFilter& other) const override;
    bool IsOtherFilter(const VeloParam3DFilter& other) const override;

    double m_StandardDeviation = 1.2;
};

// No filter: nothing to store, load or compare but the kind.
class VeloParam3DFilterNone : public VeloParam3DFilter {
public:
    VeloParam3DFilterNone();
    explicit VeloParam3DFilterNone(const VeloParameter& other);

    // Touch no store and answer true.
    bool Load(const wxString& suffix) override;
    bool Save(const wxString& suffix) override;
    wxString ToString() const override;
    void SetDefaults() override;
    bool IsSameFilter(const VeloParam3DFilter& other) const override;
    bool IsOtherFilter(const VeloParam3DFilter& other) const override;
};

// A new default filter of the kind; none for another kind.
std::unique_ptr<VeloParam3DFilter> Create3DFilter(int kind);
// A new copy of the filter by its kind (a Gauss filter keeps its deviation); none for no filter or
// another kind.
std::unique_ptr<VeloParam3DFilter> Clone3DFilter(const VeloParam3DFilter* filter);
