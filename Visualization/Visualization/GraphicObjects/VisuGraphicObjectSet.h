#pragma once

#include "Visualization/GraphicObjects/IGraphicObjectSet.h"
#include "Visualization/GraphicObjects/VisuGraphicObjects.h"

#include <map>
#include <memory>

namespace Visualization::GraphicObjects {

class ClipSurface;

// The facade's object set over a graphic-objects document. The document's signals reach the set's
// (an object completed: ObjectAdded; a value changed: MeasureChanged; clip surfaces changed:
// ObjectsChanged; the active clip surface set and cleared), and what the facade emits on the set
// reaches the document (ObjectInserted: the document's ObjectAdded with the object; ContoursChanged:
// ClipSurfaceCleared; ClippingChanged: ClipApplied). The measures' values reach the set through the
// document's relay of the objects it attached (VisuGraphicObjects::AttachObject). The clip surfaces it
// answers stay valid while the document holds them. GUI thread only.
class VisuGraphicObjectSet : public IGraphicObjectSet {
public:
    VisuGraphicObjectSet();
    ~VisuGraphicObjectSet() override;

    // The set's document (a handle sharing it).
    VisuGraphicObjects GetDocument() const { return m_Document; }

    void SetOwnerKey(int key) override;
    std::string Serialize() const override;
    void Deserialize(const std::string& text, Visualization::IDataImporter* importer) override;
    std::unique_ptr<IGraphicObjectSet> CreateEmpty() const override;
    void SwapObjects(IGraphicObjectSet& other) override;
    void PublishAsCurrent() override;
    void GiveToClipper(VolumeClipper& clipper) override;

    int GetMode() const override;
    int GetMask() const override;
    void SetModeAndMask(int mode, int mask) override;
    int GetMeasureVariant() const override;
    void SetMeasureVariant(int objectType) override;
    int GetNoteVariant() const override;
    void SetNoteVariant(int objectType) override;
    int GetClipSurfaceKind() const override;
    void SetClipSurfaceKind(int kind) override;

    std::vector<std::shared_ptr<CGraphicObjectContainer>> GetObjectDescriptions() const override;
    std::shared_ptr<CGraphicObjectContainer> GetObjectDescription(int id) const override;
    int GetObjectType(int id) const override;
    bool GetMeasureValue(int id, double& value, std::string& text) const override;
    int GetMeasureKind(int id) const override;
    bool IsKindVisible(int objectType) const override;
    void SetKindShown(int objectType, bool shown) override;
    bool IsKindShown(int objectType) const override;
    void SetKindsVisible(int mask, bool visible) override;

    bool Contains(int id) const override;
    void SetObjectColor(int id, const Visualization::Entities::Color& color) override;
    void SetObjectVisible(int id, bool visible) override;
    std::vector<int> GetObjectIds(int objectKind) const override;
    void ClearCollection(int objectKind) override;
    bool DeleteObject(int id) override;

    void RefreshImplants(bool rebuild, bool reload, Visualization::IDataImporter* importer) override;
    int AddImplant(const Visualization::ImplantDescription& model, const Matrix& placement,
                   Visualization::IDataImporter* importer) override;
    void SetImplantPanoramicPosition(int id, const std::array<double, 3>& position, double angle,
                                     const std::array<double, 3>& direction) override;
    bool ReplaceImplant(int id, const Visualization::ImplantDescription& model,
                        Visualization::IDataImporter* importer) override;
    bool GetImplantInfo(int id, Visualization::ImplantDescription& model) const override;
    bool GetImplantPose(int id, std::array<double, 3>& position, std::array<double, 3>& axis) const override;
    int AddMesh(const std::string& source, Visualization::IDataImporter* importer) override;
    bool ImportMeasures(const std::vector<CMeasureObjectContainer>& measures) override;
    bool ImportRootCanals(const std::map<int, CPointsBasedObjectContainer>& canals) override;
    bool ImportPanoramicCurve(const std::vector<CPointsBasedObjectContainer>& curve) override;
    bool SetNote(int id, const std::string& label, const std::string& text) override;
    bool SetRootCanalRadius(int id, double radius) override;
    bool SetMeshParts(int id, const std::vector<MeshPartInfo>& parts) override;
    std::string GetSerializationId(int id) const override;

    bool HasCurrentObject() const override;
    void ClearCurrentObject() override;
    void StoreCurrentClipSurface() override;
    ClipSurface* GetActiveClipSurface() override;
    ClipSurface* GetClipSurface(int id) override;
    int GetActiveClipSurfaceId() const override;
    void SetActiveClipSurfaceId(int id) override;
    void ClearActiveClipSurfaceId() override;
    bool HasShownClipSurface() const override;

    void AddReviewOverlay(const std::string& layers, int sizeValue, int viewType, int stackPosition) override;
    void AddReviewObjects(const std::string& document, int viewType, int stackPosition,
                          int sizeValue) override;
    std::string SerializeImageObjects(int viewType, int stackPosition) const override;
    std::string WriteImageLayer(const std::string& layerName, int viewType, int stackPosition,
                                int sizeValue) const override;
    void SortNotes() override;
    void AnnounceObject(int id) override;

private:
    // Relays from the document.
    void OnObjectCompleted(int id);
    void OnObjectValueChanged(int id);
    void OnClipSurfacesChanged();
    void OnActiveClipSurfaceSet(int id);
    void OnActiveClipSurfaceCleared();
    // Relays to the document.
    void OnObjectInserted(int id);
    void OnContoursChanged();
    void OnClippingChanged();

    // The facade's view of one of the document's clip surfaces.
    class SurfaceEntry;
    // The entry of the surface (made on first asking), after dropping those of surfaces the document
    // no longer holds.
    ClipSurface* EntryOf(const GraphicObjects::ClipSurface& surface);

    VisuGraphicObjects m_Document;
    std::map<int, std::unique_ptr<SurfaceEntry>> m_Surfaces;
};

} // namespace Visualization::GraphicObjects
