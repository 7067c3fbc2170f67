#pragma once

#include <string>

#include "Annotation/Model/GraphicObjectColor.h"
#include "Annotation/Model/GraphicObjectEnumerations.h"
#include "Annotation/Model/GraphicObjectType.h"

namespace Annotation {

class Dumper;
class GraphicProcessor;

// The root of the annotation classes, always inherited virtually. An object may head a chain of
// further objects through its child link, each naming its predecessor as parent; neither link is
// owned by the object (containers own the heads of chains, DeleteChain frees a whole chain). Setters
// take their value by const reference and answer whether they took it; a refused value leaves the
// object unchanged.
class GraphicObjectBase {
public:
    virtual ~GraphicObjectBase() = default;

    virtual void SetParent(GraphicObjectBase* parent);
    virtual void SetChild(GraphicObjectBase* child);
    virtual bool SetVersion(const double& version);
    virtual bool SetVisibility(const bool& visibility);
    // False for a colour that is not valid.
    virtual bool SetColor(const GraphicObjectColor& color);
    // False unless 0 (pixel) or 1 (display).
    virtual bool SetUnit(const int& unit);
    virtual GraphicObjectBase* GetParent() const;
    virtual GraphicObjectBase* GetChild() const;
    // The upper-case name of GetType.
    virtual std::string GetTypeName() const;
    // Hands this object to the visitor's operation of its class and answers what that answers; false
    // for a null visitor.
    virtual bool Accept(GraphicProcessor* processor) const = 0;
    virtual bool Accept(Dumper* dumper) const = 0;
    virtual int GetType() const = 0;
    virtual double GetVersion() const;
    virtual bool GetVisibility() const;
    virtual const GraphicObjectColor& GetColor() const;
    virtual int GetUnit() const;

protected:
    // Unit 0 and opaque white: what a virtual base starts with before the most derived class's
    // constructor gives its own values.
    GraphicObjectBase();
    // The unit is stored unchecked.
    GraphicObjectBase(const int& unit, const GraphicObjectColor& color);
    // Copies every field, the two links included.
    GraphicObjectBase(const GraphicObjectBase& other) = default;
    GraphicObjectBase& operator=(const GraphicObjectBase& other) = default;

    double m_Version = 1.0;
    bool m_Visibility = true;
    int m_Unit = GraphicObjectUnitPixel;
    GraphicObjectColor m_Color;
    GraphicObjectBase* m_Parent = nullptr;
    GraphicObjectBase* m_Child = nullptr;
};

} // namespace Annotation
