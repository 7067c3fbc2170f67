#pragma once

#include "Core/Config/VeloParameter.h"

#include <map>
#include <memory>
#include <vector>

// A set of parameter sections keyed by parameter type code, holding copies of its own: the state a
// view hands around, applies as one batch and keeps in the patient's context. Sections of one code
// keep the order in which they were added. A set is itself a section without a name (the payload of
// notification 7) and is written to XML as the element "Parameters" holding its members' elements.
//
// Codes and the classes they hold: 0 image adjustment, 1 3D adjustment, 2 3D classes, 3 interaction
// mode, 4 3D mode, 5 3D angles, 6 visibility, 7 3D filter (by the filter's kind), 8 levels, 9 shown
// planes, 10 view split, 11 medical object, 12 working mode, 13 view integration, 14 measure, 15
// cut-plane mode, 16 crop tool, 17 3D tools, 18 implant, 20 virtual scalpel.
class VeloParameters : public VeloParameter {
public:
    VeloParameters();
    ~VeloParameters() override;
    VeloParameters(const VeloParameters&) = delete;
    VeloParameters& operator=(const VeloParameters&) = delete;

    // The element name of a set.
    static wxString GetXmlName();

    // Adds a copy of the section after those already under the code, the first of them removed
    // first when replace is set. Nothing is added for a code without a class, or a section that is
    // not of the code's class.
    void Add(int code, const VeloParameter& parameter, bool replace);
    // The first section under the code, or null; the set keeps it.
    VeloParameter* Get(int code) const;
    // Every section under the code, in the order they were added.
    std::vector<VeloParameter*> GetAll(int code) const;

    // Each member in code order with the suffix; true only when every member answered true (an
    // empty set: true). A member that fails does not stop the others.
    bool Load(const wxString& suffix) override;
    bool Save(const wxString& suffix) override;
    bool DeleteStored(const wxString& suffix) override;
    // Empties the set.
    void SetDefaults() override;
    // Empties the set, then takes from a "Parameters" element the children of the image adjustment
    // (code 0), levels (8), measure (14) and implant (18) in document order; others are passed over.
    void ReadXml(const wxXmlNode* element) override;
    // "Parameters" with one child per member that has an XML form, in code order.
    std::unique_ptr<wxXmlNode> WriteXml() const override;

private:
    std::multimap<int, std::unique_ptr<VeloParameter>> m_Members;
};
