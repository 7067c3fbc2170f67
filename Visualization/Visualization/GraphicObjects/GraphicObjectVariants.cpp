/*
 * Translates between object types and variant numbers through three constant tables. The public
 * functions only choose a table; two templates search it row by row, one in each direction, and
 * throw when no row matches.
 */
#include "Visualization/GraphicObjects/GraphicObjectVariants.h"

#include "VisuCore/Base/VisuExceptions.h"
#include "VisuCore/Enums/ObjectType.h"

#include <iterator>

namespace Visualization::GraphicObjects {

namespace {

struct VariantRow {
    int objectType;
    int variant;
};

// The first matching row wins, so a type or a variant must not occur twice within a table. The
// same variant number may recur in different tables: 1 is a polyline here and a captioned note in
// NoteRows.
constexpr VariantRow MeasureRows[] = {{ObjectType::e_Measure2D_Angle, 0},
                                      {ObjectType::e_Measure2D_Polyline, 1},
                                      {ObjectType::e_Measure2D_Segment, 2}};
constexpr VariantRow NoteRows[] = {{ObjectType::e_Note_SimpleArrow, 0}, {ObjectType::e_Note_WithCaption, 1}};
constexpr VariantRow ClipSurfaceRows[] = {{ObjectType::e_ClipSurface_2D, 0},
                                          {ObjectType::e_ClipSurface_3D, 1}};

// The array reference lets the compiler deduce the row count, so adding a row needs no other
// change.
template <std::size_t N> int VariantOf(const VariantRow (&rows)[N], int objectType) {
    for (const VariantRow& row : rows) {
        if (row.objectType == objectType)
            return row.variant;
    }
    throw Visualization::VisuException();
}

template <std::size_t N> int ObjectTypeOfVariant(const VariantRow (&rows)[N], int variant) {
    for (const VariantRow& row : rows) {
        if (row.variant == variant)
            return row.objectType;
    }
    throw Visualization::VisuException();
}

} // namespace

int ObjectTypeToMeasureVariant(int objectType) {
    return VariantOf(MeasureRows, objectType);
}

int MeasureVariantToObjectType(int variant) {
    return ObjectTypeOfVariant(MeasureRows, variant);
}

int ObjectTypeToNoteVariant(int objectType) {
    return VariantOf(NoteRows, objectType);
}

int NoteVariantToObjectType(int variant) {
    return ObjectTypeOfVariant(NoteRows, variant);
}

int ObjectTypeToClipSurfaceKind(int objectType) {
    return VariantOf(ClipSurfaceRows, objectType);
}

} // namespace Visualization::GraphicObjects
