/*
 * Lets layout tests run without real windows or cut planes, by building layout XML, handing out
 * invented window handles and answering interface calls from public fields. A test sets those
 * fields first, runs the code under test, then reads the counters and lists that the calls left
 * behind. The fakes do not keep their fields consistent with one another: several setters only
 * record their argument, and the matching getter goes on returning what the test put there.
 * FakeCutPlanes and FakeObjectSets register themselves with Visualization::Services when
 * constructed and withdraw when destroyed, so each must live as long as the code that uses it.
 */
#pragma once

#include "FakeGraphicObjectSet.h"
#include "FakeView2D.h"
#include "FakeView3D.h"
#include "FakeViewFactory.h"
#include "QueuedWindowSystem.h"
#include "TestRecorders.h"
#include "VisuCore/Application/CVisuLayoutCallbackHandler.h"
#include "VisuCore/Base/VisuExceptions.h"
#include "VisuCore/Entities/Color.h"
#include "VisuCore/Enums/LayoutType.h"
#include "VisuCore/Enums/ObjectType.h"
#include "VisuCore/Geometry/CVisuPoint.h"
#include "VisuCore/GraphicObjects/CGraphicObjectContainer.h"
#include "Visualization/Context/VisualizationServices.h"
#include "Visualization/CutPlanes/ILayoutCutPlanes.h"
#include "Visualization/CutPlanes/ILayoutPlaneManager.h"
#include "Visualization/CutPlanes/OrientedPlanesState.h"
#include "Visualization/GraphicObjects/IGraphicObjectSet.h"

#include <pugixml.hpp>

#include <array>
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
// windows of a chosen size, and stand-ins of the cut planes, their slicing tool and the graphic-object
// sets.
namespace LayoutTestSupport {

// One view of a layout. Position and size are fractions of the layout window, which
// TestWindows::Place later multiplies by its pixel size; the defaults cover the whole window. The
// type goes into an XML attribute unescaped, so it must hold no quotes or other markup characters.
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
    // The stream keeps its default six significant digits, so 1.0 / 7.0 is written as 0.142857.
    // Compare values read back from the document with a tolerance.
    std::ostringstream text;
    text << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<LayoutDescription version=\"1.000000\">\n"
         << "  <LayoutType type=\"" << layoutType << "\"/>\n";
    // Groups and views keep the order of the input. An empty group still gives a Group element,
    // with nothing inside it.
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
    // The four views tile the window in quarters: PL_3D at (0, 0), PL_Z to its right, PL_Y below
    // it and PL_X diagonally opposite.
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
        // The outer braces make the group, the inner ones its single view.
        groups.push_back({{type, x, 0.0, 1.0 / 7.0, 1.0}});
        // Seven equal columns side by side: x runs 0, 0.142857, 0.285714 and so on up to about
        // 0.857143, where the last column fills the rest of the width.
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
        // Counting before the handle is built makes the first handle 0x1010, the next 0x1020, so
        // handles are distinct and not null. They are only keys and point to no memory, so nothing
        // may dereference them.
        ++created;
        auto* handle =
            reinterpret_cast<VisuUtils::WindowHandle>(static_cast<std::uintptr_t>(0x1000 + 16 * created));
        // The handle has to be set before the view is stored and placed, because Place finds the
        // window by it, both now and on a later Resize.
        view.SetWindowHandle(handle);
        m_Windows.push_back(view);
        Place(view);
        return true;
    }

    // Every window follows a new size of the layout window.
    void Resize(int width, int height) {
        // The new size is stored first because Place reads it from the members.
        m_Width = width;
        m_Height = height;
        for (const VisuViewInfo& view : m_Windows)
            Place(view);
    }

    int created = 0;

private:
    void Place(const VisuViewInfo& view) {
        // Rounds instead of truncating because the fractions are inexact: 0.142857 of 700 pixels
        // is 99.9999, which becomes 100, where a plain cast would give 99.
        m_System.SetClientRect(view.GetWindowHandle(), int(std::lround(view.GetPositionX() * m_Width)),
                               int(std::lround(view.GetPositionY() * m_Height)),
                               int(std::lround(view.GetSizeX() * m_Width)),
                               int(std::lround(view.GetSizeY() * m_Height)));
    }

    // Held by reference, so the window system must outlive this object.
    QueuedWindowSystem& m_System;
    int m_Width;
    int m_Height;
    std::vector<VisuViewInfo> m_Windows;
};

// A cut-plane manager with the values a test gives it.
class FakePlaneManager : public VisuObject, public ILayoutPlaneManager {
public:
    std::int32_t GetAxialPosition() const override { return axial; }
    // Stores and counts the position but emits no signal. A test that needs the change announced
    // calls MoveAxial.
    bool SetAxialPosition(std::int32_t position) override {
        axial = position;
        ++axialSets;
        return true;
    }
    double GetRangeMin() const override { return lower; }
    double GetRangeMax() const override { return upper; }
    VisuSignal<int>& GetAxialPositionChanged() override { return axialChanged; }
    VisuSignal<int>* GetPositionChanged() override { return &positionChanged; }
    double GetScoutValue() const override { return scout; }
    // Only records the request; GetRangeMin and GetRangeMax still return the lower and upper set
    // by the test.
    bool SetRange(double rangeLower, double rangeUpper) override {
        rangesGiven.emplace_back(rangeLower, rangeUpper);
        return true;
    }
    bool HasCurve() const override { return curve; }
    // Keeps the address alone, so a test can check which volume was passed and how often, but must
    // not use the pointer after the volume is gone.
    void ReloadContextTools(ContextVolume& context) override { reloads.push_back(&context); }
    // Two segments exist; an index outside 0 and 1 counts as inactive instead of reading past the
    // array.
    bool IsSegmentActive(int index) const override { return index >= 0 && index < 2 && segments[index]; }
    VisuSignal<>* GetSegmentReset() override { return &segmentReset; }
    VisuSignal<int>* GetSegmentChanged() override { return &segmentChanged; }

    // Gives null for an index outside 0 to 2. The other pointers lead to members, so they last as
    // long as this manager.
    VisuSignal<>* GetChangeSignal(int index) override {
        return index >= 0 && index < 3 ? &changes[index] : nullptr;
    }
    bool IsPreviewingCurve() const override { return previewing; }
    void SetToolMode(int mode, int variant) override {
        toolMode = mode;
        toolVariant = variant;
    }
    // Counts the call and leaves every other field as it was, as do ClearCurve and ResetSegments.
    void Reset() override { ++resets; }
    void ClearCurve() override { ++curveClears; }
    void ResetSegments() override { ++segmentResets; }
    void SetVisible(bool value) override { visible = value; }
    bool IsVisible() const override { return visible; }
    void SetPlanePositions(std::int32_t x, std::int32_t y, std::int32_t z) override {
        positions = {{x, y, z}};
    }
    // Goes to centre, while GetPlaneCentre reads the separate planeCentre, so setting one does not
    // change the other.
    void SetCentre(const std::array<double, 3>& value) override { centre = value; }
    void Rotate(double angle, const std::array<double, 3>& axis) override {
        rotations.push_back({angle, axis});
    }
    // Returns -1 for a type that the test has not paired.
    int GetPairedPipelineType(int pipelineType) const override {
        const auto found = pairs.find(pipelineType);
        return found != pairs.end() ? found->second : -1;
    }
    int GetCurrentSample() const override { return sample; }
    std::array<double, 2> GetCurvePoint(int) const override { return curvePoint; }
    bool ProjectOnCurve(double, double, int& projected, std::array<double, 2>& point,
                        std::array<double, 2>& normalAt) const override {
        // The outputs are filled in even when there is no curve; the result alone tells whether
        // the projection counts. The coordinates passed in play no part.
        projected = projectedSample;
        point = curvePoint;
        normalAt = normal;
        return curve;
    }
    double GetMiddleHeight() const override { return middleHeight; }
    double GetTilt() const override { return tilt; }
    bool SetTilt(double value) override {
        // Recorded before the check, so tilts also lists refused values. With acceptsTilt false
        // the current tilt stays and the caller gets false.
        tilts.push_back(value);
        if (!acceptsTilt)
            return false;
        tilt = value;
        return true;
    }
    double GetMaxTilt() const override { return maxTilt; }
    std::array<double, 3> GetPlaneAxis1() const override { return axis1; }
    std::array<double, 3> GetPlaneCentre() const override { return planeCentre; }
    double GetSecondPlaneWidth() const override { return secondWidth; }
    void SetSecondPlaneWidth(double width) override { secondWidth = width; }
    void SetOffset(int value) override { offset = value; }
    // Hands the height back unchanged and remembers it for the test.
    double TakeHeight(double height) override { return heightTaken = height; }
    // Records the points without setting curve, so HasCurve changes only when the test changes it.
    bool SetCurveFromPoints(const std::vector<CVisuPoint>& points) override {
        curvesGiven.push_back(points);
        return true;
    }
    void SetCrossSectionSample(int value) override { crossSections.push_back(value); }

    // The manager moves its axial plane.
    void MoveAxial(int position) {
        // Stored before the signal, so a handler that calls GetAxialPosition already sees the new
        // position. axialSets is left alone and thus counts only calls to SetAxialPosition.
        axial = position;
        axialChanged.Emit(this, position);
    }

    std::int32_t axial = 0;
    int axialSets = 0;
    double lower = -1.0;
    double upper = -1.0;
    double scout = -1.0;
    bool curve = false;
    std::vector<const ContextVolume*> reloads;
    bool segments[2] = {false, false};
    std::vector<std::pair<double, double>> rangesGiven;
    int toolMode = -1;
    int toolVariant = -1;
    bool previewing = false;
    int resets = 0;
    int curveClears = 0;
    int segmentResets = 0;
    bool visible = true;
    std::array<std::int32_t, 3> positions{{-1, -1, -1}};
    std::array<double, 3> centre{};
    std::vector<std::pair<double, std::array<double, 3>>> rotations;
    std::map<int, int> pairs;
    int sample = 0;
    int projectedSample = 0;
    std::array<double, 2> curvePoint{};
    std::array<double, 2> normal{{0.0, 1.0}};
    double middleHeight = 0.0;
    double tilt = 0.0;
    double maxTilt = 1.0;
    bool acceptsTilt = true;
    std::vector<double> tilts;
    std::array<double, 3> axis1{{1.0, 0.0, 0.0}};
    std::array<double, 3> planeCentre{};
    double secondWidth = 0.0;
    int offset = 0;
    double heightTaken = -1.0;
    std::vector<int> crossSections;
    std::vector<std::vector<CVisuPoint>> curvesGiven;
    VisuSignal<> changes[3];
    VisuSignal<int> axialChanged;
    VisuSignal<int> positionChanged;
    VisuSignal<> segmentReset;
    VisuSignal<int> segmentChanged;
};

// The process-wide cut planes with one fake manager per family; installed for its lifetime.
class FakeCutPlanes : public ILayoutCutPlanes {
public:
    // m_Installation is declared last, so every other member is already constructed when this
    // object is handed to the service.
    FakeCutPlanes() : m_Installation(Visualization::Services::LayoutCutPlanes().Install(this)) {}
    // Releasing in the body withdraws the object while its members still exist; they are destroyed
    // only afterwards.
    ~FakeCutPlanes() override { m_Installation.Release(); }
    // The service was given this object's address, so a copy would not be the installed one.
    FakeCutPlanes(const FakeCutPlanes&) = delete;
    FakeCutPlanes& operator=(const FakeCutPlanes&) = delete;

    // Returns the same manager for a layout type each time, so a test can set it up through the
    // public field. Any type outside these four throws.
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
    // Sets all three scout values at once, whereas SetScoutValue leaves the limits as they are.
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
    // With no matrix for the type, returns false and leaves the caller's matrix untouched.
    bool GetCutPlaneMatrix(int pipelineType, std::array<double, 16>& matrix) override {
        const auto found = planeMatrices.find(pipelineType);
        if (found == planeMatrices.end())
            return false;
        matrix = found->second;
        return true;
    }
    bool IsSlicingReady(const VisuViewInfo&) override { return slicingReady; }
    // Holds the view count of the latest call only; counts are not added up.
    void PrepareSlicing(const std::vector<VisuViewInfo>& views) override { prepared = views.size(); }
    SlicedImages RenderView(const VisuViewInfo& view, const std::vector<VisuViewInfo>& references) override {
        // RenderView and SliceView append to the same list, so its order is that of both kinds of
        // call together.
        referenceCounts.push_back(references.size());
        // Looking up a type the test gave no images for adds a default entry and returns that
        // instead of failing.
        return rendered[view.GetPipelineType()];
    }
    SlicedImages SliceView(const VisuViewInfo& view, const std::vector<VisuViewInfo>& references) override {
        referenceCounts.push_back(references.size());
        std::vector<int> types;
        for (const VisuViewInfo& reference : references)
            types.push_back(reference.GetPipelineType());
        // Slicing a view of type 3 with references of types 5 and 7 appends {3, {5, 7}}.
        slicedReferences.emplace_back(view.GetPipelineType(), types);
        return sliced[view.GetPipelineType()];
    }
    // Both numbering calls share one list, told apart by sign: number 3 is stored as 3 for a main
    // image and as -3 for a plain one. The image itself is not changed.
    void NumberAsMainImage(SlicedImage& image, int number) override { numbering.push_back({&image, number}); }
    void NumberAsImage(SlicedImage& image, int number) override { numbering.push_back({&image, -number}); }
    void MergeImage(SlicedImage& image, SlicedImage& into) override { merges.push_back({&image, &into}); }

    FakePlaneManager ortho;
    FakePlaneManager pano;
    FakePlaneManager orientedManager;
    FakePlaneManager segment;
    OrientedPlanesState orientedState;
    double scoutValue = -2.0;
    double scoutLower = -2.0;
    double scoutUpper = -2.0;
    bool takesScoutRange = true;
    std::map<int, std::array<double, 16>> planeMatrices;
    bool slicingReady = true;
    std::size_t prepared = 0;
    std::vector<std::size_t> referenceCounts;
    // Each view sliced, in order, with the pipeline types of the reference views it was sliced with.
    std::vector<std::pair<int, std::vector<int>>> slicedReferences;
    std::map<int, SlicedImages> rendered;
    std::map<int, SlicedImages> sliced;
    // Main-image numbers as they are, plain numbers negated.
    std::vector<std::pair<SlicedImage*, int>> numbering;
    // Pairs of the merged image and the one it went into, as addresses only; the images must still
    // exist if a test follows them.
    std::vector<std::pair<SlicedImage*, SlicedImage*>> merges;

private:
    Orvane::ServiceToken m_Installation;
};

// An image of the fake slicing tool with the description a test gives it.
class FakeSlicedImage : public ILayoutCutPlanes::SlicedImage {
public:
    // Inside this class, Description means the type inherited from SlicedImage, not the function
    // of that name above.
    explicit FakeSlicedImage(const Description& value) : description(value) {}
    Description GetDescription() const override { return description; }
    // Reports success without drawing, so the image passed in keeps its content.
    bool Render(NxImage&) override { return true; }
    std::string GetAnnotationDocument() const override { return "<Layers/>"; }
    // The flag decides between a document with one measure object and an empty one, which lets a
    // test see from the output which way it was called.
    std::string GetObjectsDocument(bool withMeasuresAndNotes) const override {
        return withMeasuresAndNotes
                   ? "<GraphicObjects><Object id=\"1\" type=\"e_Measure2D_Segment\"/></GraphicObjects>"
                   : "<GraphicObjects/>";
    }

    Description description;
};

// Makes the facade's object sets fake ones for its lifetime; `made` keeps them in creation order (the
// volume's first, then the review's of each facade).
class FakeObjectSets : public IGraphicObjectSet::Factory {
public:
    FakeObjectSets() : m_Installation(Visualization::Services::GraphicObjectSets().Install(this)) {}
    ~FakeObjectSets() override { m_Installation.Release(); }
    FakeObjectSets(const FakeObjectSets&) = delete;
    FakeObjectSets& operator=(const FakeObjectSets&) = delete;

    std::unique_ptr<IGraphicObjectSet> Create() override {
        auto set = std::make_unique<FakeGraphicObjectSet>();
        // The address is noted before ownership passes to the caller. An entry in made is
        // therefore valid only while the caller keeps that set alive.
        made.push_back(set.get());
        return set;
    }

    std::vector<FakeGraphicObjectSet*> made;

private:
    // Declared after made, so the list already exists when the factory is installed and Create can
    // be called.
    Orvane::ServiceToken m_Installation;
};

} // namespace LayoutTestSupport
