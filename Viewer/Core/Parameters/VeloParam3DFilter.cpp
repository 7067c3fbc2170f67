/*
 * Implements two filter kinds behind one abstract section, with a factory and a cloner that pick
 * the class from the kind number. The Gauss kind keeps one number in the configuration store; the
 * other has no values and leaves the store alone. The kind number and the dynamic type have to
 * agree, because cloning goes by the number while comparing goes by the type.
 */
#include "Core/Parameters/VeloParam3DFilter.h"

#include "Core/Config/NumberForms.h"
#include "Core/Config/VeloConfigPaths.h"
#include "Core/Vocabulary/ParameterKeys.h"

using namespace VeloKeys::Filter3DGauss;

namespace {

constexpr int GaussKind = 0;
constexpr int NoneKind = 1;

// The suffix is appended as it is, with no separator added: "_A" gives "/3DFilter/Gauss_A".
wxString GaussPath(const wxString& suffix) {
    return wxString::FromUTF8(Path) + suffix;
}

} // namespace

VeloParam3DFilter::VeloParam3DFilter(int kind) : VeloParameter(wxS("3DFilter")), m_FilterKind(kind) {}

VeloParam3DFilterGauss::VeloParam3DFilterGauss() : VeloParam3DFilter(GaussKind) {}

VeloParam3DFilterGauss::VeloParam3DFilterGauss(double standardDeviation)
    : VeloParam3DFilter(GaussKind), m_StandardDeviation(standardDeviation) {}

VeloParam3DFilterGauss::VeloParam3DFilterGauss(const VeloParameter& other) : VeloParam3DFilter(other) {
    // The base constructor used here leaves the kind at its class default of 1, so it must be set;
    // otherwise Clone3DFilter would turn a copied Gauss filter into the other kind.
    m_FilterKind = GaussKind;
    if (const auto* same = dynamic_cast<const VeloParam3DFilterGauss*>(&other)) {
        m_StandardDeviation = same->m_StandardDeviation;
    }
}

bool VeloParam3DFilterGauss::Load(const wxString& suffix) {
    VeloConfigPaths& paths = VeloConfigPaths::GetInstance();
    paths.SetPath(GaussPath(suffix), false);
    return paths.ReadDouble(StandardDeviation.GetKey(), m_StandardDeviation, true);
}

bool VeloParam3DFilterGauss::Save(const wxString& suffix) {
    // Starts at 1.2 and keeps that when nothing is stored. Saving 1.2 into an empty store
    // therefore writes nothing and answers false, while saving 2.0 goes on to the write.
    VeloParam3DFilterGauss stored;
    stored.Load(suffix);
    if (!stored.IsOtherFilter(*this)) {
        return false;
    }
    VeloConfigPaths& paths = VeloConfigPaths::GetInstance();
    paths.SetPath(GaussPath(suffix), false);
    return FinishSave(paths.WriteDouble(StandardDeviation.GetKey(), m_StandardDeviation, true));
}

wxString VeloParam3DFilterGauss::ToString() const {
    return wxS("Standard deviation : ") + FormatNumber(m_StandardDeviation);
}

void VeloParam3DFilterGauss::SetDefaults() {
    m_StandardDeviation = 1.2;
}

bool VeloParam3DFilterGauss::IsSameFilter(const VeloParam3DFilter& other) const {
    const auto* gauss = dynamic_cast<const VeloParam3DFilterGauss*>(&other);
    // The deviations are compared exactly, so even a tiny difference makes Save write.
    return gauss != nullptr && gauss->m_StandardDeviation == m_StandardDeviation;
}

bool VeloParam3DFilterGauss::IsOtherFilter(const VeloParam3DFilter& other) const {
    return !IsSameFilter(other);
}

VeloParam3DFilterNone::VeloParam3DFilterNone() : VeloParam3DFilter(NoneKind) {}

VeloParam3DFilterNone::VeloParam3DFilterNone(const VeloParameter& other) : VeloParam3DFilter(other) {
    m_FilterKind = NoneKind;
}

bool VeloParam3DFilterNone::Load(const wxString&) {
    return true;
}

bool VeloParam3DFilterNone::Save(const wxString&) {
    // True here does not mean that something was written, unlike the Gauss filter's Save.
    return true;
}

wxString VeloParam3DFilterNone::ToString() const {
    return wxS("No parameter");
}

void VeloParam3DFilterNone::SetDefaults() {}

bool VeloParam3DFilterNone::IsSameFilter(const VeloParam3DFilter& other) const {
    // There are no values to compare, so two filters of this type are always the same.
    return dynamic_cast<const VeloParam3DFilterNone*>(&other) != nullptr;
}

bool VeloParam3DFilterNone::IsOtherFilter(const VeloParam3DFilter& other) const {
    return !IsSameFilter(other);
}

std::unique_ptr<VeloParam3DFilter> Create3DFilter(int kind) {
    switch (kind) {
    case GaussKind:
        return std::make_unique<VeloParam3DFilterGauss>();
    case NoneKind:
        return std::make_unique<VeloParam3DFilterNone>();
    default:
        // A kind such as 2 gives a null pointer, which callers must test for before use.
        return nullptr;
    }
}

std::unique_ptr<VeloParam3DFilter> Clone3DFilter(const VeloParam3DFilter* filter) {
    if (filter == nullptr) {
        return nullptr;
    }
    // The number picks the class, and the chosen constructor then checks the real type. If the
    // number of a VeloParam3DFilterNone were changed to 0, the result would be a Gauss filter with
    // the default 1.2.
    switch (filter->m_FilterKind) {
    case GaussKind:
        return std::make_unique<VeloParam3DFilterGauss>(*filter);
    case NoneKind:
        return std::make_unique<VeloParam3DFilterNone>(*filter);
    default:
        return nullptr;
    }
}
