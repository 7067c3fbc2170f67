#pragma once

#include "FakeView2D.h"
#include "FakeView3D.h"
#include "FakeViewFactory.h"
#include "QueuedWindowSystem.h"
#include "TestRecorders.h"
#include "VisuCore/CGraphicObjectContainer.h"
#include "VisuCore/CVisuLayoutCallbackHandler.h"
#include "VisuCore/Color.h"
#include "VisuCore/LayoutType.h"
#include "VisuCore/ObjectType.h"
#include "VisuCore/VisuExceptions.h"
#include "Visualization/IGraphicObjectSet.h"
#include "Visualization/ILayoutCutPlanes.h"
#include "Visualization/ILayoutPlaneManager.h"
#include "Visualization/OrientedPlanesState.h"

#include <pugixml.hpp>

#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

// What the tests of layouts, their synchronisation and the facade share: layout descriptions, native
// windows of a chosen size, and stand-ins of the cut planes and of the graphic-object sets.
namespace LayoutTestSupport {

struct ViewSpec {
    std::string type;
    double x = 0.0;
    double y = 0.0;
    double width = 1.0;
    double height = 1.0;
};
using GroupSpec = std::vector<ViewSpec>;

// A layout description document as the application writes it.
inline std::string Description(const std::string& layoutType, const std::vector<GroupSpec>& groups) {
    std::ostringstream text;
    text << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<LayoutDescription version=\"1.000000\">\n"
         << "  <LayoutType type=\"" << layoutType << "\"/>\n";
    for (const GroupSpec& group : groups) {
        text << "  <Group>\n";
        for (const ViewSpec& view : group)
            text << "    <View type=\"" << view.type << "\" posX=\"" << view.x << "\" posY=\"" << view.y
                 << "\" sizeX=\"" << view.width << "\" sizeY=\"" << view.height << "\"/>\n";
        text << "  </Group>\n";
    }
    text << "</LayoutDescription>\n";
    return text.str();
}

// The application's four-view orthogonal layout: three planes in one group, the 3D view in another.
inline std::string FourViews() {
    return Description(
        "LYT_3DACS",
        {{{"PL_X", 0.5, 0.5, 0.5, 0.5}, {"PL_Y", 0.0, 0.5, 0.5, 0.5}, {"PL_Z", 0.5, 0.0, 0.5, 0.5}},
         {{"PL_3D", 0.0, 0.0, 0.5, 0.5}}});
}

// The segment layout, each view in a group of its own.
inline std::string SegmentLayout() {
    std::vector<GroupSpec> groups;
    const char* types[] = {"PL_SEG1", "PL_PATH1", "PL_Z", "PL_3D1", "PL_SEG2", "PL_PATH2", "PL_3D2"};
    double x = 0.0;
    for (const char* type : types) {
        groups.push_back({{type, x, 0.0, 1.0 / 7.0, 1.0}});
        x += 1.0 / 7.0;
    }
    return Description("LYT_SEGMENT", groups);
}

// Makes a native window for each view, placed in a layout window of width x height pixels, known to the
// test's window system.
class TestWindows : public CVisuLayoutCallbackHandler {
public:
    TestWindows(QueuedWindowSystem& system, int width, int height)
        : m_System(system), m_Width(width), m_Height(height) {}

    bool CreateViewWindow(VisuViewInfo view, int) override {
        ++created;
        auto* handle =
            reinterpret_cast<VisuUtils::WindowHandle>(static_cast<std::uintptr_t>(0x1000 + 16 * created));
        view.SetWindowHandle(handle);
        m_Windows.push_back(view);
        Place(view);
        return true;
    }

    // Every window follows a new size of the layout window.
    void Resize(int width, int height) {
        m_Width = width;
        m_Height = height;
        for (const VisuViewInfo& view : m_Windows)
            Place(view);
    }

    int created = 0;

private:
    void Place(const VisuViewInfo& view) {
        m_System.SetClientRect(view.GetWindowHandle(), int(std::lround(view.GetPositionX() * m_Width)),
                               int(std::lround(view.GetPositionY() * m_Height)),
                               int(std::lround(view.GetSizeX() * m_Width)),
                               int(std::lround(view.GetSizeY() * m_Height)));
    }

    QueuedWindowSystem& m_System;
    int m_Width;
    int m_Height;
    std::vector<VisuViewInfo> m_Windows;
};

// A cut-plane manager with the values a test gives it.
class FakePlaneManager : public VisuObject, public ILayoutPlaneManager {
public:
    std::int32_t GetAxialPosition() const override { return axial; }
    void SetAxialPosition(std::int32_t position) override {
        axial = position;
        ++axialSets;
    }
    double GetRangeMin() const override { return lower; }
    double GetRangeMax() const override { return upper; }
    VisuSignal<int>& GetAxialPositionChanged() override { return axialChanged; }
    VisuSignal<int>* GetPositionChanged() override { return &positionChanged; }
    double GetScoutValue() const override { return scout; }
    bool SetRange(double rangeLower, double rangeUpper) override {
        rangesGiven.emplace_back(rangeLower, rangeUpper);
        return true;
    }
    bool HasCurve() const override { return curve; }
    bool IsSegmentActive(int index) const override { return index >= 0 && index < 2 && segments[index]; }
    VisuSignal<>* GetSegmentReset() override { return &segmentReset; }
    VisuSignal<int>* GetSegmentChanged() override { return &segmentChanged; }

    // The manager moves its axial plane.
    void MoveAxial(int position) {
        axial = position;
        axialChanged.Emit(this, position);
    }

    std::int32_t axial = 0;
    int axialSets = 0;
    double lower = -1.0;
    double upper = -1.0;
    double scout = -1.0;
    bool curve = false;
    bool segments[2] = {false, false};
    std::vector<std::pair<double, double>> rangesGiven;
    VisuSignal<int> axialChanged;
    VisuSignal<int> positionChanged;
    VisuSignal<> segmentReset;
    VisuSignal<int> segmentChanged;
};

// The process-wide cut planes with one fake manager per family; installed for its lifetime.
class FakeCutPlanes : public ILayoutCutPlanes {
public:
    FakeCutPlanes() { ILayoutCutPlanes::Install(this); }
    ~FakeCutPlanes() override { ILayoutCutPlanes::Install(nullptr); }
    FakeCutPlanes(const FakeCutPlanes&) = delete;
    FakeCutPlanes& operator=(const FakeCutPlanes&) = delete;

    ILayoutPlaneManager& GetManager(int layoutType) override {
        switch (layoutType) {
        case LayoutType::LYT_3DACS:
            return ortho;
        case LayoutType::LYT_PANORAMIC:
            return pano;
        case LayoutType::LYT_ORIENTED:
            return orientedManager;
        case LayoutType::LYT_SEGMENT:
            return segment;
        default:
            throw Visualization::CustomException("Invalid layout type");
        }
    }
    ILayoutPlaneManager* GetPanoManager() override { return &pano; }
    ILayoutPlaneManager* GetSegmentManager() override { return &segment; }
    void SetScoutValue(double value) override { scoutValue = value; }
    void SetScoutRange(double lower, double upper, double value) override {
        scoutLower = lower;
        scoutUpper = upper;
        scoutValue = value;
    }
    double GetScoutLower() const override { return scoutLower; }
    double GetScoutUpper() const override { return scoutUpper; }
    bool TakeScoutRange(int) override { return takesScoutRange; }
    void GetOrientedState(OrientedPlanesState& state) override { state = orientedState; }
    void SetOrientedState(const OrientedPlanesState& state) override { orientedState = state; }

    FakePlaneManager ortho;
    FakePlaneManager pano;
    FakePlaneManager orientedManager;
    FakePlaneManager segment;
    OrientedPlanesState orientedState;
    double scoutValue = -2.0;
    double scoutLower = -2.0;
    double scoutUpper = -2.0;
    bool takesScoutRange = true;
};

// One object of a fake set.
struct FakeObject {
    FakeObject(int objectId = 0, int objectType = 0) : id(objectId), type(objectType) {}
    int id = 0;
    int type = 0;
    double value = 0.0;
    Visualization::Entities::Color color;
};

// A set of graphic objects read from and written to <GraphicObjects><Object id type value/></...>; an
// element <Broken/> makes reading fail at that point.
class FakeGraphicObjectSet : public IGraphicObjectSet {
public:
    void SetOwnerKey(int key) override { ownerKey = key; }
    std::string Serialize() const override {
        if (failSerialize)
            throw Visualization::VisuException();
        std::ostringstream text;
        text << "<GraphicObjects>";
        for (const FakeObject& object : objects)
            text << "<Object id=\"" << object.id << "\" type=\"" << ObjectType::ToString(object.type)
                 << "\"/>";
        text << "</GraphicObjects>";
        return text.str();
    }
    void Deserialize(const std::string& text, Visualization::IDataImporter*) override {
        pugi::xml_document document;
        document.load_string(text.c_str());
        for (const pugi::xml_node node : document.child("GraphicObjects").children()) {
            if (std::string(node.name()) == "Broken")
                throw Visualization::VisuException();
            FakeObject object;
            object.id = node.attribute("id").as_int();
            object.type = ObjectType::FromString(node.attribute("type").as_string());
            object.value = node.attribute("value").as_double();
            objects.push_back(object);
        }
    }
    int GetMode() const override { return mode; }
    int GetMask() const override { return mask; }
    void SetModeAndMask(int newMode, int newMask) override {
        mode = newMode;
        mask = newMask;
    }
    std::vector<std::shared_ptr<CGraphicObjectContainer>> GetObjectDescriptions() const override {
        std::vector<std::shared_ptr<CGraphicObjectContainer>> descriptions;
        for (const FakeObject& object : objects) {
            auto description = std::make_shared<CGraphicObjectContainer>();
            description->id = object.id;
            description->objectType = object.type;
            descriptions.push_back(description);
        }
        return descriptions;
    }
    bool GetMeasureValue(int id, double& value, std::string& text) const override {
        for (const FakeObject& object : objects) {
            if (object.id == id && ObjectType::IsKindOf(object.type, ObjectType::e_Measure2D)) {
                value = object.value;
                text = std::to_string(object.value);
                return true;
            }
        }
        return false;
    }
    bool IsKindVisible(int objectType) const override { return hiddenKinds.count(objectType) == 0; }
    void SetKindShown(int objectType, bool shown) override { kindsShown[objectType] = shown; }
    bool Contains(int id) const override {
        for (const FakeObject& object : objects) {
            if (object.id == id)
                return true;
        }
        return false;
    }
    void SetObjectColor(int id, const Visualization::Entities::Color& color) override {
        for (FakeObject& object : objects) {
            if (object.id == id)
                object.color = color;
        }
    }
    void RefreshImplants(bool rebuild, bool reload, Visualization::IDataImporter*) override {
        refreshes.push_back({rebuild, reload});
    }
    bool HasShownClipSurface() const override { return shownClipSurface; }

    int ownerKey = -1;
    int mode = 0;
    int mask = 0;
    bool failSerialize = false;
    bool shownClipSurface = false;
    std::vector<FakeObject> objects;
    std::set<int> hiddenKinds;
    std::map<int, bool> kindsShown;
    std::vector<std::pair<bool, bool>> refreshes;
};

// Makes the facade's object sets fake ones for its lifetime; `made` keeps them in creation order (the
// volume's first, then the review's of each facade).
class FakeObjectSets {
public:
    FakeObjectSets() {
        IGraphicObjectSet::SetFactory([this] {
            auto set = std::make_unique<FakeGraphicObjectSet>();
            made.push_back(set.get());
            return set;
        });
    }
    ~FakeObjectSets() { IGraphicObjectSet::SetFactory(nullptr); }
    FakeObjectSets(const FakeObjectSets&) = delete;
    FakeObjectSets& operator=(const FakeObjectSets&) = delete;

    std::vector<FakeGraphicObjectSet*> made;
};

} // namespace LayoutTestSupport
