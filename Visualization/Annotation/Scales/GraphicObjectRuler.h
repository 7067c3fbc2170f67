#pragma once

#include <string>

#include "Annotation/Scales/GraphicObjectBaseAxis.h"

namespace Annotation {

// A scale (type 10) along one border of the view. The unit text is kept and written with it; the
// drawing labels in millimetres whatever it holds.
class GraphicObjectRuler : public GraphicObjectBaseAxis {
public:
    // The placement is stored unchecked.
    GraphicObjectRuler(const int& unit, const GraphicObjectColor& color, const int& placement, const bool& showLabels,
                       const bool& showSecondaryLabels, const bool& showFirstUnitOnly, const bool& showBaseline,
                       const bool& showZero, const std::string& units);
    GraphicObjectRuler(const GraphicObjectRuler& other) = default;
    ~GraphicObjectRuler() override = default;

    // False above 3 (bottom).
    virtual bool SetPlacement(const int& placement);
    virtual void SetUnits(const std::string& units);
    virtual void SetShowBaseline(const bool& show);
    virtual void SetShowZero(const bool& show);
    virtual int GetPlacement() const;
    virtual std::string GetUnits() const;
    virtual bool GetShowBaseline() const;
    virtual bool GetShowZero() const;
    virtual bool GetShowFirstUnitOnly() const;
    virtual void SetShowFirstUnitOnly(const bool& show);

    bool Accept(GraphicProcessor* processor) const override;
    bool Accept(Dumper* dumper) const override;
    int GetType() const override;

private:
    int m_Placement;
    bool m_ShowBaseline;
    bool m_ShowZero;
    bool m_ShowFirstUnitOnly;
    std::string m_Units;
};

} // namespace Annotation
