/*
 * Builds the generated parts of an image overlay, rulers and short texts, and puts them in a
 * layer. Each object takes the same path: made by the factory, given unit and colour, given its
 * remaining settings, then handed to the layer. Until the layer accepts it, the object belongs to
 * the code here, which deletes it when a step is refused; after a false answer the caller has no
 * object to delete. Results of the setters after unit and colour are not looked at.
 */
#include "Annotation/Overlays/OverlayDecorations.h"

#include "Annotation/Containers/GraphicObjectContainerSorted.h"
#include "Annotation/Model/GraphicObjectChain.h"
#include "Annotation/Scales/GraphicObjectRuler.h"
#include "Annotation/Texts/GraphicObjectText.h"
#include "Annotation/Xml/GraphicObjectFactory.h"

namespace Annotation {

namespace {
// The origin is a GraphicObjectTextOrigin code, kept as the int that SetTextOrigin is given.
struct Side {
    int x;
    int y;
    int origin;
};

// By side key 0..3: where the label's corner lies, in percent of the view, and which corner it is.
const Side Sides[] = {
    {3, 50, TextOriginTopLeft},
    {98, 50, TextOriginTopRight},
    {50, 98, TextOriginTopLeft},
    {50, 3, TextOriginBottomLeft},
};

// A new object of the class, or null (nothing left over) when the factory makes another one.
template <typename T> T* Create(int type) {
    // The base pointer is kept apart from the cast one: after a failed cast, object is null and
    // only made still leads to what must be deleted.
    GraphicObjectBase* made = CreateGraphicObject(type);
    T* object = dynamic_cast<T*>(made);
    if (object == nullptr)
        DeleteChain(made);
    return object;
}

// Hands the object to the layer; deletes it when the layer does not take it.
bool AddTo(GraphicObjectContainerSorted* layer, GraphicObjectBase* object) {
    // A null layer counts as a refusal. AddRuler relies on this, as it makes its ruler without
    // looking at the layer first.
    if (layer != nullptr && layer->Add(object))
        return true;
    DeleteChain(object);
    return false;
}
} // namespace

bool AddRuler(GraphicObjectContainerSorted* layer, const int& placement, const bool& labelled) {
    GraphicObjectRuler* ruler = Create<GraphicObjectRuler>(GraphicObjectTypeRuler);
    if (ruler == nullptr)
        return false;
    GraphicObjectBase* object = ruler;
    if (!ruler->SetUnit(GraphicObjectUnitPixel) || !ruler->SetColor(OpaqueWhite())) {
        DeleteChain(object);
        return false;
    }
    ruler->SetPlacement(placement);
    ruler->SetShowSecondaryLabels(true);
    ruler->SetShowBaseline(false);
    ruler->SetShowZero(false);
    ruler->SetFontSize(8);
    // Only the bottom ruler can carry labels; for other placements `labelled` has no effect.
    // SetUnits gives the word for the labels and is separate from SetUnit above, which keeps the
    // ruler in pixels.
    if (placement == PlacementBottom) {
        if (labelled) {
            ruler->SetUnits("mm");
            ruler->SetShowFirstUnitOnly(true);
        }
        ruler->SetShowLabels(labelled);
    } else {
        ruler->SetShowLabels(false);
    }
    return AddTo(layer, object);
}

bool AddOrientationLabel(const std::string& text, const int& side, GraphicObjectContainerSorted* layer) {
    // Tested before anything is made, so this return has nothing to delete.
    if (layer == nullptr)
        return false;
    GraphicObjectText* label = Create<GraphicObjectText>(GraphicObjectTypeText);
    if (label == nullptr)
        return false;
    GraphicObjectBase* object = label;
    if (!label->SetUnit(GraphicObjectUnitDisplay) || !label->SetColor(GraphicObjectColor(255, 158, 64, 255))) {
        DeleteChain(object);
        return false;
    }
    label->SetValue(text);
    label->SetFontWeight(FontWeightBold);
    label->SetFontSize(8);
    // The key indexes a table of four and must be checked first. Side 1 puts the text's top-right
    // corner at (98, 50), so it extends inwards from the right border. Any other key keeps the
    // text origin the object was made with.
    if (side >= 0 && side < 4) {
        label->SetTextOrigin(Sides[side].origin);
        label->SetX(Sides[side].x);
        label->SetY(Sides[side].y);
    } else {
        label->SetX(50);
        label->SetY(50);
    }
    return AddTo(layer, object);
}

bool AddOrientationLabels(GraphicObjectContainerSorted* layer, const std::map<int, std::string>& labels) {
    if (labels.size() != 4)
        return false;
    for (int side = 0; side < 4; ++side) {
        // Four entries need not have the keys 0 to 3. With 0, 1, 2 and 7, side 3 gets an empty
        // text and the entry of 7 is not used.
        const auto found = labels.find(side);
        // Labels added before a failure stay in the layer, so a caller that wants all or none must
        // drop the layer on false, as OverlayLayers does.
        if (!AddOrientationLabel(found != labels.end() ? found->second : std::string(), side, layer))
            return false;
    }
    return true;
}

bool AddFrameNumberText(GraphicObjectContainerSorted* layer, const int& number) {
    if (layer == nullptr)
        return false;
    GraphicObjectText* text = Create<GraphicObjectText>(GraphicObjectTypeText);
    if (text == nullptr)
        return false;
    GraphicObjectBase* object = text;
    if (!text->SetUnit(GraphicObjectUnitDisplay) || !text->SetColor(OpaqueWhite())) {
        DeleteChain(object);
        return false;
    }
    text->SetAngle(0.0f);
    text->SetValue(std::to_string(number));
    text->SetFontSize(8);
    text->SetTextOrigin(TextOriginTopRight);
    text->SetX(98);
    text->SetY(98);
    return AddTo(layer, object);
}

} // namespace Annotation
