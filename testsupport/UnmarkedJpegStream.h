#pragma once

// Baseline JPEG streams of RGB pixels as some writers make them for a DICOM data set labelled RGB: no
// JFIF or Adobe marker and component ids 0, 1, 2. A test that includes this links the JPEG library.
#include <cstdio>
#include <cstdlib>
#include <jpeglib.h>
#include <string>

namespace OrvaneTest {

// The interleaved RGB pixels (rows x columns x 3 bytes) coded as they are, or as YCbCr with its chroma
// at half the size both ways, at quality 95.
inline std::string UnmarkedBaselineJpeg(const std::string& rgb, unsigned rows, unsigned columns,
                                        bool subsampledYcbcr) {
    jpeg_compress_struct c{};
    jpeg_error_mgr errors{};
    c.err = jpeg_std_error(&errors);
    jpeg_create_compress(&c);
    unsigned char* out = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&c, &out, &size);
    c.image_width = columns;
    c.image_height = rows;
    c.input_components = 3;
    c.in_color_space = JCS_RGB;
    jpeg_set_defaults(&c);
    jpeg_set_colorspace(&c, subsampledYcbcr ? JCS_YCbCr : JCS_RGB);
    jpeg_set_quality(&c, 95, TRUE);
    for (int k = 0; k < 3; ++k) {
        c.comp_info[k].component_id = k;
        c.comp_info[k].h_samp_factor = subsampledYcbcr && k == 0 ? 2 : 1;
        c.comp_info[k].v_samp_factor = subsampledYcbcr && k == 0 ? 2 : 1;
    }
    c.write_JFIF_header = FALSE;
    c.write_Adobe_marker = FALSE;
    jpeg_start_compress(&c, TRUE);
    while (c.next_scanline < c.image_height) {
        JSAMPROW row =
            reinterpret_cast<JSAMPROW>(const_cast<char*>(rgb.data()) + c.next_scanline * columns * 3);
        jpeg_write_scanlines(&c, &row, 1);
    }
    jpeg_finish_compress(&c);
    jpeg_destroy_compress(&c);
    std::string stream(reinterpret_cast<const char*>(out), size);
    std::free(out);
    return stream;
}

} // namespace OrvaneTest
