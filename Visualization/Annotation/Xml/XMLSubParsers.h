/*
 * Declares the readers that build annotation objects from XML, each adding just a Parse override
 * to the constructors inherited from XMLSubParserBase. A reader is tied to one element when it is
 * constructed; Parse then receives the values common to all types together with the layer that is
 * to take the object.
 */
#pragma once

#include "Annotation/Xml/XMLSubParserBase.h"

// The readers of the GraphicObject elements, one per annotation class (the two note types share one).
namespace Annotation {

// Takes its position from the first Point child alone.
class XMLSubParserPoint : public XMLSubParserBase {
public:
    using XMLSubParserBase::XMLSubParserBase;
    // Returns true only after the layer has accepted the finished object. After false the layer
    // holds nothing new and the caller has nothing to delete. The other Parse overrides keep the
    // same contract.
    bool Parse(const int& type, const double& version, const bool& visibility, const int& unit,
               const GraphicObjectColor& color, GraphicObjectContainerSorted* layer) override;
};

// The order of the Point children gives the line its direction: the first is the start, the second
// the end.
class XMLSubParserLine : public XMLSubParserBase {
public:
    using XMLSubParserBase::XMLSubParserBase;
    bool Parse(const int& type, const double& version, const bool& visibility, const int& unit,
               const GraphicObjectColor& color, GraphicObjectContainerSorted* layer) override;
};

// Runs the same two steps as XMLSubParserSpline, pen and vertices; only the class of the object
// differs.
class XMLSubParserPolyLine : public XMLSubParserBase {
public:
    using XMLSubParserBase::XMLSubParserBase;
    bool Parse(const int& type, const double& version, const bool& visibility, const int& unit,
               const GraphicObjectColor& color, GraphicObjectContainerSorted* layer) override;
};

class XMLSubParserPolygon : public XMLSubParserBase {
public:
    using XMLSubParserBase::XMLSubParserBase;
    bool Parse(const int& type, const double& version, const bool& visibility, const int& unit,
               const GraphicObjectColor& color, GraphicObjectContainerSorted* layer) override;
};

class XMLSubParserSpline : public XMLSubParserBase {
public:
    using XMLSubParserBase::XMLSubParserBase;
    bool Parse(const int& type, const double& version, const bool& visibility, const int& unit,
               const GraphicObjectColor& color, GraphicObjectContainerSorted* layer) override;
};

// Has no pen step, unlike the shapes: a text consists of its text attributes and a position.
class XMLSubParserText : public XMLSubParserBase {
public:
    using XMLSubParserBase::XMLSubParserBase;
    bool Parse(const int& type, const double& version, const bool& visibility, const int& unit,
               const GraphicObjectColor& color, GraphicObjectContainerSorted* layer) override;
};

// The document holds two opposite corners, while the object keeps a position and a size.
class XMLSubParserRectangle : public XMLSubParserBase {
public:
    using XMLSubParserBase::XMLSubParserBase;
    bool Parse(const int& type, const double& version, const bool& visibility, const int& unit,
               const GraphicObjectColor& color, GraphicObjectContainerSorted* layer) override;
};

// Read like a rectangle, from two corners and an angle.
class XMLSubParserEllipse : public XMLSubParserBase {
public:
    using XMLSubParserBase::XMLSubParserBase;
    bool Parse(const int& type, const double& version, const bool& visibility, const int& unit,
               const GraphicObjectColor& color, GraphicObjectContainerSorted* layer) override;
};

// Needs three integer points, where rectangle and ellipse need two.
class XMLSubParserArc : public XMLSubParserBase {
public:
    using XMLSubParserBase::XMLSubParserBase;
    bool Parse(const int& type, const double& version, const bool& visibility, const int& unit,
               const GraphicObjectColor& color, GraphicObjectContainerSorted* layer) override;
};

class XMLSubParserGrid : public XMLSubParserBase {
public:
    using XMLSubParserBase::XMLSubParserBase;
    bool Parse(const int& type, const double& version, const bool& visibility, const int& unit,
               const GraphicObjectColor& color, GraphicObjectContainerSorted* layer) override;
};

// Calls none of the grid readers and shares only the position step with them.
class XMLSubParserRuler : public XMLSubParserBase {
public:
    using XMLSubParserBase::XMLSubParserBase;
    bool Parse(const int& type, const double& version, const bool& visibility, const int& unit,
               const GraphicObjectColor& color, GraphicObjectContainerSorted* layer) override;
};

class XMLSubParserGridOrient : public XMLSubParserBase {
public:
    using XMLSubParserBase::XMLSubParserBase;
    bool Parse(const int& type, const double& version, const bool& visibility, const int& unit,
               const GraphicObjectColor& color, GraphicObjectContainerSorted* layer) override;
};

// The only grid reader that takes vertices and a pen instead of a box position.
class XMLSubParserGridCurved : public XMLSubParserBase {
public:
    using XMLSubParserBase::XMLSubParserBase;
    bool Parse(const int& type, const double& version, const bool& visibility, const int& unit,
               const GraphicObjectColor& color, GraphicObjectContainerSorted* layer) override;
};

// Serves notes and note positioners alike, and reads two points: anchor and label point.
class XMLSubParserNote : public XMLSubParserBase {
public:
    using XMLSubParserBase::XMLSubParserBase;
    bool Parse(const int& type, const double& version, const bool& visibility, const int& unit,
               const GraphicObjectColor& color, GraphicObjectContainerSorted* layer) override;
};

} // namespace Annotation
