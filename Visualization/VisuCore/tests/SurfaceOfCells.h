#pragma once

#include <string>

namespace VisuCoreTest {

// A toolkit XML surface of three points and one cell list of the kind ("Verts", "Lines", "Strips",
// "Polys") announcing that many cells, its point ids and offsets as text, written as the text gives them.
inline std::string SurfaceOfCells(const std::string& list, int cells, const std::string& ids,
                                  const std::string& offsets) {
    return "<VTKFile type=\"PolyData\" version=\"0.1\" byte_order=\"LittleEndian\"><PolyData>"
           "<Piece NumberOfPoints=\"3\" NumberOf" +
           list + "=\"" + std::to_string(cells) +
           "\"><Points><DataArray type=\"Float32\" NumberOfComponents=\"3\" format=\"ascii\">"
           "0 0 0 1 0 0 0 1 0</DataArray></Points><" +
           list + "><DataArray type=\"Int64\" Name=\"connectivity\" format=\"ascii\">" + ids +
           "</DataArray><DataArray type=\"Int64\" Name=\"offsets\" format=\"ascii\">" + offsets +
           "</DataArray></" + list + "></Piece></PolyData></VTKFile>";
}

} // namespace VisuCoreTest
