#pragma once

#include <map>
#include <string>

class vtkXMLDataElement;

class vtkPolyData;

// What the in-memory surface reader checks of a text before the toolkit reads it, and of the surface
// the toolkit made of it: the toolkit's reader trusts both more than outside text allows.
namespace Visualization::PolyDataChecks {

// Whether a piece of a toolkit XML poly-data text holds the data it declares: the toolkit's reader sizes
// its buffers from the declared counts and the compression headers before it reads any data, so a
// crafted document could make it allocate without limit. A valid document holds its data; compressed
// blocks expand at most CompressionRatio times.

constexpr unsigned long long CompressionRatio = 16384;

// The most values each array of a piece can hold, as far as its text tells.
using HeldValues = std::map<vtkXMLDataElement*, unsigned long long>;

// `text` is the whole document, `root` and `piece` its parsed elements, `appendedPosition` where the
// appended data starts in the text (after "_"). False with the reason in `problem` when an array
// declares more than the document holds. Fills `held` (when given) with the values of each array whose
// data it could size.
bool HoldsDeclaredData(const std::string& text, vtkXMLDataElement* root, vtkXMLDataElement* piece,
                       long long appendedPosition, std::string& problem, HeldValues* held = nullptr);

// The cells of a cell list ("Verts", "Lines", "Strips", "Polys") of the piece; whether an array is a
// list's offsets (an entry per cell at least, the last one the count of the list's point ids).
unsigned long long CellsOfList(vtkXMLDataElement* piece, const char* list);
bool IsOffsets(vtkXMLDataElement* array);

// Whether a surface read from outside text can be used: valid cell arrays of cells with the points their
// kind needs (a vertex one, a line two, a strip or a polygon three) whose ids all name points of the
// surface, and attribute arrays with a value per point or cell. The toolkit's filters and writers crash
// on less.
bool IsConsistent(vtkPolyData* surface, std::string& problem);

} // namespace Visualization::PolyDataChecks
