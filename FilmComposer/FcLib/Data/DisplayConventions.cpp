/*
 * Turns the direction cosines of a frame and three process-wide viewing flags into a treatment,
 * which is a code of Mirror and Flip bits, and into letters for the four sides of the picture.
 * ComputeOrientationLabels gives the letters of the picture as stored, and ApplyTreatmentToLabels
 * swaps them to match what ApplyTreatmentToImage does to the pixels. ComputeConventionLabels takes
 * the letters from the flags instead. SetGlobalDisplayConventions has to run before the flag
 * getters, which throw until then.
 */
#include "FcLib/Data/DisplayConventions.h"

#include <cmath>
#include <cstdio>
#include <utility>

#include "BufferTools/BufferToolsSingleton.h"
#include "FcLib/Data/FCException.h"
#include "FcLib/Data/ImageDataInfo.h"
#include "Image/NxBuffer2DTools.h"
#include "Image/NxImage.h"
#include "TraceLog/TraceLogFormatter.h"

namespace FcLib {

namespace {

namespace DirectionCosines = Orvane::DataModule::DirectionCosines;
namespace DirectionAxes = Orvane::DataModule::DirectionAxes;
using namespace LabelPositions;

// The defaults of the three flags are not seen through the getters, since those throw while m_Set
// is false.
struct Conventions {
    bool m_Set = false;
    bool m_FrontToBack = true;
    bool m_HeadToFeet = false;
    bool m_LeftToRight = true;
};

Conventions& Global() {
    static Conventions conventions;
    return conventions;
}

// Cosine indices: row X, Y, Z, then column X, Y, Z.
enum : int { Xr = 0, Yr = 1, Zr = 2, Xc = 3, Yc = 4, Zc = 5 };

// The value is there and exactly v.
bool Is(const ImageOrientation::Cosines& cosines, int i, double v) {
    // The local indices are cast straight to the enum, so their order must agree with that of
    // DirectionCosines.
    const auto& element = cosines.GetValue(static_cast<DirectionCosines::Enum>(i));
    // The comparison is exact, so only frames lying along a patient axis match; a cosine of 0.999
    // counts as no axis at all.
    return !element.IsNull() && element.GetValue() == v;
}

// The stored value, null or not.
double Stored(const ImageOrientation::Cosines& cosines, int i) {
    return cosines.GetValue(static_cast<DirectionCosines::Enum>(i)).GetValue();
}

void Set(OrientationLabels& labels, int first, const char* a, int second, const char* b) {
    labels[first] = a;
    labels[second] = b;
}

// The sides of one direction of the frame: the first axis it runs along.
void DirectionLabels(OrientationLabels& labels, const ImageOrientation::Cosines& c, int x, int first, int second) {
    // Each pair holds the side a cosine of 1 comes from and the side it runs to. A row of (1, 0,
    // 0) puts R on the left and L on the right; a column of (0, 0, -1) puts H on top and F at the
    // bottom. An oblique direction matches nothing and leaves its two sides without letters.
    static const char* const letters[3][2] = {{"R", "L"}, {"A", "P"}, {"F", "H"}};
    for (int axis = 0; axis < 3; ++axis) {
        if (Is(c, x + axis, 1.0)) {
            Set(labels, first, letters[axis][0], second, letters[axis][1]);
            return;
        }
        if (Is(c, x + axis, -1.0)) {
            Set(labels, first, letters[axis][1], second, letters[axis][0]);
            return;
        }
    }
}

// Runs after the axis letters because it replaces those on the left and right; top and bottom
// stay. A quadrant outside 1 to 4 changes nothing.
void QuadrantRule(OrientationLabels& labels, const ImageOrientation& orientation) {
    if (!orientation.m_QuadrantKnown)
        return;
    if (orientation.m_Quadrant == 1 || orientation.m_Quadrant == 2)
        Set(labels, Left, "B", Right, "L");
    else if (orientation.m_Quadrant == 3 || orientation.m_Quadrant == 4)
        Set(labels, Left, "L", Right, "B");
}

// The codes name where the row and the column run to, so they go to the right and the bottom: row
// L and column F give L right, R left, F bottom and H top. If either code has no opposite, no side
// gets a letter.
OrientationLabels LettersFromPatientOrientation(const ImageOrientation& orientation) {
    OrientationLabels labels;
    const std::string row = orientation.m_PatientOrientation.GetValue(DirectionAxes::Row).ToString();
    const std::string column = orientation.m_PatientOrientation.GetValue(DirectionAxes::Column).ToString();
    std::string rowOpposite, columnOpposite;
    if (OppositeOrientationCode(row, rowOpposite) && OppositeOrientationCode(column, columnOpposite)) {
        labels[Right] = row;
        labels[Left] = rowOpposite;
        labels[Bottom] = column;
        labels[Top] = columnOpposite;
    }
    return labels;
}

char OppositeLetter(char letter) {
    switch (letter) {
    case 'R':
        return 'L';
    case 'L':
        return 'R';
    case 'A':
        return 'P';
    case 'P':
        return 'A';
    case 'H':
        return 'F';
    case 'F':
        return 'H';
    default:
        return '\0';
    }
}

// Every letter other than R, L, A and P falls to axis 2, so the caller has to rule out unknown
// letters first.
int Axis(char letter) {
    return letter == 'R' || letter == 'L' ? 0 : letter == 'A' || letter == 'P' ? 1 : 2;
}

// Looks up without operator[], so asking for a missing side adds no entry.
std::string LabelAt(const OrientationLabels& labels, int position) {
    const auto found = labels.find(position);
    return found == labels.end() ? std::string() : found->second;
}

} // namespace

// May be called again to change the flags; only the log text differs.
void SetGlobalDisplayConventions(bool frontToBack, bool headToFeet, bool leftToRight) {
    Conventions& conventions = Global();
    conventions.m_FrontToBack = frontToBack;
    conventions.m_HeadToFeet = headToFeet;
    conventions.m_LeftToRight = leftToRight;
    TraceLog::Formatter(__FILE__, __LINE__, TraceLog::ModuleNone, TraceLog::LevelInformation)(
        "%s", conventions.m_Set ? "Display conventions have been reinitialized" : "Display conventions have been initialized");
    conventions.m_Set = true;
}

bool AreGlobalDisplayConventionsSet() {
    return Global().m_Set;
}

void CheckGlobalDisplayConventions() {
    if (!Global().m_Set)
        throw FCException("Global display conventions not set!");
}

bool IsFrontToBack() {
    CheckGlobalDisplayConventions();
    return Global().m_FrontToBack;
}

bool IsHeadToFeet() {
    CheckGlobalDisplayConventions();
    return Global().m_HeadToFeet;
}

bool IsLeftToRight() {
    CheckGlobalDisplayConventions();
    return Global().m_LeftToRight;
}

// With the default flags (front to back, not head to feet, left to right) a row of (1, 0, 0) and a
// column of (0, 1, 0) give 0, while a row of (0, -1, 0) and a column of (0, 0, 1) give Mirror and
// Flip together. Unknown orientation gives 0.
int ComputeTreatment(const ImageDataInfo& info, bool frontToBack, bool headToFeet, bool leftToRight) {
    const ImageOrientation& orientation = info.m_Orientation;
    if (!orientation.m_Known)
        return 0;
    const ImageOrientation::Cosines& c = orientation.m_Cosines;
    // A quadrant settles the code without the viewing flags. Quadrant 3 with a column Z of 1 gives
    // Flip and Mirror, but Flip alone when the quadrant is a legacy one.
    if (orientation.m_Quadrant != 0) {
        const int z = Is(c, Zc, 1.0) ? Treatments::Flip : 0;
        if (orientation.m_LegacyQuadrant)
            return z;
        return z | (orientation.m_Quadrant == 3 || orientation.m_Quadrant == 4 ? Treatments::Mirror : 0);
    }
    int code = 0;
    if ((Is(c, Xr, 1.0) && !frontToBack) || (Is(c, Xr, -1.0) && frontToBack))
        code = Treatments::Mirror;
    // Changing either frontToBack or headToFeet reverses which sign of the column's Y is flipped;
    // changing both leaves it as it was.
    if ((Is(c, Yc, -1.0) && (frontToBack ? !headToFeet : headToFeet)) ||
        (Is(c, Yc, 1.0) && (frontToBack ? headToFeet : !headToFeet)))
        code |= Treatments::Flip;
    switch (info.m_ImageType) {
    // The two ear lateral types want a fixed row direction, Y of 1 for the left and -1 for the
    // right, whatever leftToRight says. Any other value, an oblique one included, is mirrored.
    case FcImageTypes::TmjEarLateralLeft:
        if (Stored(c, Yr) != 1.0)
            code |= Treatments::Mirror;
        break;
    case FcImageTypes::TmjEarLateralRight:
        if (Stored(c, Yr) != -1.0)
            code |= Treatments::Mirror;
        break;
    case FcImageTypes::TmjEarLateral:
        // Drops what the X and Y tests above found; the Z test after the switch still applies.
        code = 0;
        break;
    default:
        if ((Is(c, Yr, 1.0) && !leftToRight) || (Is(c, Yr, -1.0) && leftToRight))
            code |= Treatments::Mirror;
        break;
    }
    // A column running towards the head has H at the bottom, and the flip brings it to the top.
    if (Is(c, Zc, 1.0))
        code |= Treatments::Flip;
    return code;
}

// These are the letters before any treatment. Those taken from the patient orientation text are
// returned as they are, without the quadrant rule.
OrientationLabels ComputeOrientationLabels(const ImageOrientation& orientation) {
    if (!orientation.m_Known)
        return {};
    if (orientation.m_FromPatientOrientation)
        return LettersFromPatientOrientation(orientation);
    OrientationLabels labels;
    DirectionLabels(labels, orientation.m_Cosines, Xr, Left, Right);
    DirectionLabels(labels, orientation.m_Cosines, Xc, Top, Bottom);
    QuadrantRule(labels, orientation);
    return labels;
}

// The axis letters are set first and then overwritten wherever a direction lies along an axis, so
// the signs of the cosines no longer matter there. The quadrant rule comes last and has the final
// word on left and right.
OrientationLabels ComputeConventionLabels(const ImageOrientation& orientation, bool frontToBack, bool headToFeet,
                                          bool leftToRight) {
    if (!orientation.m_Known)
        return {};
    if (orientation.m_FromPatientOrientation)
        return LettersFromPatientOrientation(orientation);
    const ImageOrientation::Cosines& c = orientation.m_Cosines;
    OrientationLabels labels;
    DirectionLabels(labels, c, Xr, Left, Right);
    DirectionLabels(labels, c, Xc, Top, Bottom);
    if (std::fabs(Stored(c, Xr)) == 1.0) {
        if (frontToBack)
            Set(labels, Left, "R", Right, "L");
        else
            Set(labels, Left, "L", Right, "R");
    }
    if (std::fabs(Stored(c, Yc)) != 1.0) {
        if (Is(c, Yr, 1.0) || Is(c, Yr, -1.0)) {
            if (leftToRight)
                Set(labels, Left, "A", Right, "P");
            else
                Set(labels, Left, "P", Right, "A");
        }
    } else {
        // The letters the treatment gives the picture, whatever the column's sign.
        const int e = (headToFeet ? 1 : -1) * (frontToBack ? 1 : -1);
        // With headToFeet false and frontToBack true the product is -1, which puts A on top and P
        // at the bottom.
        if (e == 1)
            Set(labels, Top, "P", Bottom, "A");
        else
            Set(labels, Top, "A", Bottom, "P");
    }
    if (std::fabs(Stored(c, Zc)) == 1.0)
        Set(labels, Top, "H", Bottom, "F");
    QuadrantRule(labels, orientation);
    return labels;
}

OrientationLabels FrameOrientationLabels(int frame, const FrameCosinesList& frameCosines, int treatment,
                                         int quadrant, bool legacyQuadrant) {
    if (frame < 0 || static_cast<size_t>(frame) >= frameCosines.size())
        return {};
    ImageOrientation orientation(frameCosines[static_cast<size_t>(frame)]);
    // The quadrant has to be set before the letters are computed, because both the quadrant rule
    // and the swapping of sides read it.
    orientation.SetQuadrant(quadrant, legacyQuadrant);
    OrientationLabels labels = ComputeOrientationLabels(orientation);
    ApplyTreatmentToLabels(labels, treatment, orientation);
    return labels;
}

// Works back from the letters of an untreated picture to the treatment it needs. With frontToBack
// and leftToRight both true, L or P on the left asks for Mirror, and F on top asks for Flip. Whole
// labels are compared, so a missing side or a two-letter one asks for nothing.
int TreatmentFromLabels(const OrientationLabels& labels, bool frontToBack, bool /*headToFeet*/, bool leftToRight) {
    int code = 0;
    const std::string left = LabelAt(labels, Left);
    if (left == (frontToBack ? "L" : "R") || left == (leftToRight ? "P" : "A"))
        code |= Treatments::Mirror;
    if (LabelAt(labels, Top) == "F")
        code |= Treatments::Flip;
    return code;
}

void ApplyTreatmentToLabels(OrientationLabels& labels, int treatment, const ImageOrientation& orientation) {
    if (!orientation.m_Known)
        return;
    // Letters of a known legacy quadrant keep their sides even when the treatment mirrors. In the
    // other cases operator[] adds an empty entry for a side without a letter, and
    // FormatOrientationLabels then counts it.
    if ((treatment & Treatments::Mirror) != 0 && !(orientation.m_LegacyQuadrant && orientation.m_QuadrantKnown))
        std::swap(labels[Left], labels[Right]);
    if ((treatment & Treatments::Flip) != 0)
        std::swap(labels[Top], labels[Bottom]);
}

// AR gives PL, while RL is refused because both letters lie on one axis. An empty code, more than
// two letters or an unknown letter is refused too, and opposite is written only on success.
bool OppositeOrientationCode(const std::string& code, std::string& opposite) {
    if (code.empty() || code.size() > 2)
        return false;
    std::string result;
    for (const char letter : code) {
        const char other = OppositeLetter(letter);
        if (other == '\0')
            return false;
        result += other;
    }
    if (code.size() == 2 && Axis(code[0]) == Axis(code[1]))
        return false;
    opposite = result;
    return true;
}

void ApplyTreatmentToImage(NxImage& picture, int treatment) {
    if ((treatment & (Treatments::Flip | Treatments::Mirror)) != 0)
        MirrorImage(picture, treatment);
}

// A treatment without either bit is a success that leaves the picture alone. Otherwise the result
// is built in a second picture and copied back only once the mirroring has succeeded.
bool MirrorImage(NxImage& picture, int treatment) {
    const bool mirror = (treatment & Treatments::Mirror) != 0;
    const bool flip = (treatment & Treatments::Flip) != 0;
    if (treatment == 0 || (!mirror && !flip))
        return true;
    NxImage mirrored;
    if (!mirrored.NxImageMemory::Create(picture, 0))
        return false;
    BufferTools* tools = BufferToolsSingleton::GetInstance(3);
    const bool done = mirror && flip ? MirrorBufferBoth(tools, &picture, &mirrored)
                      : mirror       ? MirrorBufferLeftRight(tools, &picture, &mirrored)
                                     : MirrorBufferTopBottom(tools, &picture, &mirrored);
    return done && mirrored.CopyPixelsTo(picture);
}

wxString FormatOrientationVectors(const ImageOrientation::Cosines& cosines) {
    int values[6];
    // The cast cuts off the fraction, so 1.0 is shown as 1 and 0.7 as 0.
    for (int i = 0; i < 6; ++i)
        values[i] = static_cast<int>(Stored(cosines, i));
    char text[160];
    std::snprintf(text, sizeof text, "{[Xr]=%d, [Yr]=%d, [Zr]=%d} \t\t {[Xc]=%d, [Yc]=%d, [Zc]=%d} ", values[0],
                  values[1], values[2], values[3], values[4], values[5]);
    return wxString::FromUTF8(text);
}

wxString FormatOrientationLabels(const OrientationLabels& labels) {
    // Indexed by the label position, so the names must stay in the order of the LabelPositions
    // values; a position outside 0 to 3 is shown as NONE.
    static const char* const names[] = {"LEFT", "RIGHT", "TOP", "BOTTOM"};
    std::string text = "Vector Orientation has " + std::to_string(labels.size()) + " components";
    for (const auto& entry : labels)
        text += std::string("\tPOS[") + (entry.first >= 0 && entry.first < 4 ? names[entry.first] : "NONE") +
                "] = " + entry.second;
    return wxString::FromUTF8(text);
}

} // namespace FcLib
