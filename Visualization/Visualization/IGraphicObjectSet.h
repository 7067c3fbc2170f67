#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

class CGraphicObjectContainer;

namespace Visualization {
// The application's supplier of derived data that objects need while they are built or read.
class IDataImporter;
namespace Entities {
class Color;
}
} // namespace Visualization

// What the facade uses of one set of graphic objects (the volume's or the review's): the document it
// reads and writes, the interaction mode, the descriptions it reports, and the object operations of
// its life cycle. The graphic-objects library installs the factory that makes its document; without
// one the facade holds no object sets. Failures are thrown as library exceptions. GUI thread only.
class IGraphicObjectSet {
public:
    using Factory = std::function<std::unique_ptr<IGraphicObjectSet>()>;

    virtual ~IGraphicObjectSet();

    // The set tag the notifications carry: 0 the volume's objects, 1 the review's.
    virtual void SetOwnerKey(int key) = 0;

    // The graphic-objects document with every object of the set.
    virtual std::string Serialize() const = 0;
    // Adds the objects of the document to the set; the importer (possibly none) supplies their derived
    // data while they are read. Objects read before a failure stay.
    virtual void Deserialize(const std::string& text, Visualization::IDataImporter* importer) = 0;

    // Interaction mode (0 none, 1 edit, 2 create) and the mask of object kinds it applies to.
    virtual int GetMode() const = 0;
    virtual int GetMask() const = 0;
    virtual void SetModeAndMask(int mode, int mask) = 0;

    // The descriptions of every object, in the set's order.
    virtual std::vector<std::shared_ptr<CGraphicObjectContainer>> GetObjectDescriptions() const = 0;
    // The value and value text of a 2D measure; false for any other object.
    virtual bool GetMeasureValue(int id, double& value, std::string& text) const = 0;
    // The visibility flag of a kind's collection (ObjectType row of the kind).
    virtual bool IsKindVisible(int objectType) const = 0;
    // Sets the process-wide display state of a kind: whether objects of that kind are drawn.
    virtual void SetKindShown(int objectType, bool shown) = 0;

    virtual bool Contains(int id) const = 0;
    virtual void SetObjectColor(int id, const Visualization::Entities::Color& color) = 0;
    // Every implant rebuilds its model (rebuild), else reloads it (reload), else re-reads its
    // description; the importer supplies their data meanwhile.
    virtual void RefreshImplants(bool rebuild, bool reload, Visualization::IDataImporter* importer) = 0;
    // Some clip surface is visible while clip surfaces are, or some clip surface is selected.
    virtual bool HasShownClipSurface() const = 0;

    // The factory of the object sets (none removes it), and a new set from it (none without factory).
    static void SetFactory(Factory factory);
    static std::unique_ptr<IGraphicObjectSet> Create();
};
