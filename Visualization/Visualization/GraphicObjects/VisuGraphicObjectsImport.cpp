// The document's objects made from the application's descriptions, and the panoramic curve from its
// points.
#include "Visualization/GraphicObjects/VisuGraphicObjects.h"
#include "Visualization/GraphicObjects/VisuGraphicObjectsPimpl.h"

#include "VisuCore/Diagnostics/Log.h"
#include "VisuCore/Entities/Color.h"
#include "VisuCore/Enums/ObjectType.h"
#include "VisuCore/Geometry/CVisuPoint.h"
#include "VisuCore/GraphicObjects/CMeasureObjectContainer.h"
#include "VisuCore/GraphicObjects/CPointsBasedObjectContainer.h"
#include "Visualization/CutPlanes/ILayoutCutPlanes.h"
#include "Visualization/CutPlanes/ILayoutPlaneManager.h"
#include "Visualization/GraphicObjects/Measure2D.h"
#include "Visualization/GraphicObjects/ObjectState.h"
#include "Visualization/GraphicObjects/RootCanal.h"

#include <cmath>

namespace Visualization::GraphicObjects {

namespace {

using K = GraphicObjectKind;

// At least two points, every coordinate a number: a point that is none would put the object nowhere
// and poison the cuts through it (a stored document may hold anything).
void RequireUsablePoints(const CPointsBasedObjectContainer& description) {
    // The throw is how a caller skips one description: both imports call this inside their
    // per-item try block, before any object is created, so a rejected description leaves nothing
    // behind in the document.
    if (description.points.size() < 2)
        throw Visualization::CustomException("Invalid number of points");
    // Infinities are refused as well as NaN, and a single bad coordinate rejects the whole
    // description rather than just that point.
    for (const CVisuPoint& point : description.points)
        if (!std::isfinite(point.x) || !std::isfinite(point.y) || !std::isfinite(point.z))
            throw Visualization::CustomException("Invalid point");
}

} // namespace

// The objects are finished before the document attaches them, so that their own completion reaches no
// relay and each is announced once, by the import.
bool VisuGraphicObjects::CreateMeasures(const std::vector<CMeasureObjectContainer>& measures) {
    for (const CMeasureObjectContainer& description : measures) {
        // The try block sits inside the loop so that a failure costs one description only; with
        // three descriptions and a bad second one, the first and third are still imported.
        try {
            // This accepts the whole family of measure types, whereas the canal import compares
            // for one exact type. A description of another kind is passed over without a log
            // entry.
            if (!ObjectType::IsKindOf(description.objectType, ObjectType::e_Measure2D))
                continue;
            RequireUsablePoints(description);
            const int variant = description.objectType == ObjectType::e_Measure2D_Angle ? Measure2D::Angle
                                                                                        : Measure2D::Segment;
            Measure2D measure = Measure2D::Create(variant, description.view, description.labelOffset);
            measure.GetState().SetVisible(true);
            measure.GetState().SetSelected(true);
            measure.SetColor(
                Visualization::Entities::Color(description.red, description.green, description.blue));
            measure.GetState().SetVisible(description.visible);
            for (const CVisuPoint& point : description.points)
                measure.AddPoint(Vector3d(point.x, point.y, point.z));
            measure.Complete();
            const GraphicObjectRef entry(new Measure2D(measure));
            // Append comes before the signal, so a listener that looks up the announced id with
            // GetObjectById finds the object.
            m_Pimpl->Collection(K::Measure2D).GetList().Append(entry);
            AttachObject(entry);
            // Emitted by hand because Complete ran before AttachObject had connected the relay.
            // Moving the attachment above Complete would let the relay announce the measure as
            // well.
            m_Pimpl->signals.ObjectCompleted.Emit(&m_Pimpl->signals, measure.GetId());
        } catch (...) {
            Visualization::LogCaughtException("a measure description that cannot be imported is left out");
        }
    }
    // The result does not tell whether anything was imported; skipped descriptions show up in the
    // log at most.
    return true;
}

bool VisuGraphicObjects::CreateRootCanals(const std::vector<CPointsBasedObjectContainer>& canals) {
    for (const CPointsBasedObjectContainer& description : canals) {
        try {
            if (description.objectType != ObjectType::e_RootCanal)
                continue;
            RequireUsablePoints(description);
            RootCanal canal = RootCanal::Create();
            canal.SetColor(
                Visualization::Entities::Color(description.red, description.green, description.blue));
            canal.GetState().SetVisible(description.visible);
            for (const CVisuPoint& point : description.points)
                canal.AddPoint(point.x, point.y, point.z);
            // As with measures, creation must end before AttachObject connects the relays.
            canal.EndCreation();
            const GraphicObjectRef entry(new RootCanal(canal));
            m_Pimpl->Collection(K::RootCanal).GetList().Append(entry);
            AttachObject(entry);
            m_Pimpl->signals.ObjectCompleted.Emit(&m_Pimpl->signals, canal.GetId());
        } catch (...) {
            Visualization::LogCaughtException("a root canal description that cannot be imported is left out");
        }
    }
    return true;
}

bool VisuGraphicObjects::SetPanoramicCurve(const std::vector<std::vector<CVisuPoint>>& curves) {
    // The empty test must come first, since front() on an empty vector is undefined. The size test
    // also guarantees that points.back() exists below. Curves after the first are ignored.
    if (curves.empty() || curves.front().size() < 2)
        return false;
    ILayoutPlaneManager* manager = ILayoutCutPlanes::GetInstalledPanoManager();
    if (manager == nullptr)
        return false;
    const double lower = manager->GetRangeMin();
    const double upper = manager->GetRangeMax();
    double height = (upper - lower) / 2.0;
    std::vector<CVisuPoint> points;
    for (const CVisuPoint& point : curves.front()) {
        points.push_back(point);
        // Both bounds are exclusive. With a range of 0 to 80 the height starts at 40 and no
        // point's z is used. With a range of 0 to 0 nothing lies strictly inside, so each point
        // replaces the height and the last z wins.
        if (!(height > lower && height < upper))
            height = point.z;
    }
    // The manager takes the curve's height from its last point.
    points.back().z = height;
    return manager->SetCurveFromPoints(points);
}

} // namespace Visualization::GraphicObjects
