/*
 * Builds an OpenJPEG image from component descriptions and a sample callback, then compresses it
 * into a file. The layout goes into the component parameters first, the samples are filled in
 * next, and the codec and the stream are created last. Image, codec and stream belong to the one
 * function, which releases them before it returns.
 */
#pragma once

// Streams written by OpenJPEG itself, for the layouts and sample kinds our encoder never writes (signed
// components, sub-sampling, image offsets).
#include <openjpeg.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct RawComponent {
    uint32_t dx = 1, dy = 1, precision = 8;
    bool isSigned = false;
};

// A lossless stream of `components`, sample values from value(component, x, y), into the file `path`.
inline bool WriteRaw(const std::string& path, OPJ_CODEC_FORMAT format, int width, int height,
                     const std::vector<RawComponent>& components,
                     const std::function<int(int, int, int)>& value, uint32_t x0 = 0) {
    std::vector<opj_image_cmptparm_t> parameters(components.size());
    for (size_t i = 0; i < components.size(); ++i) {
        parameters[i] = opj_image_cmptparm_t{};
        parameters[i].dx = components[i].dx;
        parameters[i].dy = components[i].dy;
        // Rounded up so that a partly covered last column still has a sample: width 45 with dx 2
        // gives 23.
        parameters[i].w = (uint32_t(width) + components[i].dx - 1) / components[i].dx;
        parameters[i].h = (uint32_t(height) + components[i].dy - 1) / components[i].dy;
        parameters[i].x0 = x0;
        parameters[i].prec = components[i].precision;
        parameters[i].sgnd = components[i].isSigned;
    }
    opj_image_t* image = opj_image_create(OPJ_UINT32(components.size()), parameters.data(),
                                          components.size() == 3 ? OPJ_CLRSPC_SRGB : OPJ_CLRSPC_GRAY);
    if (image == nullptr)
        return false;
    image->x0 = x0;
    image->y0 = 0;
    image->x1 = x0 + uint32_t(width);
    image->y1 = uint32_t(height);
    // The callback gets positions in the component's own grid, so x of a component with dx 2 runs
    // to about half the image width.
    for (size_t i = 0; i < components.size(); ++i)
        for (uint32_t y = 0; y < parameters[i].h; ++y)
            for (uint32_t x = 0; x < parameters[i].w; ++x)
                image->comps[i].data[y * parameters[i].w + x] = value(int(i), int(x), int(y));
    opj_cparameters_t cp;
    opj_set_default_encoder_parameters(&cp);
    cp.tcp_numlayers = 1;
    // A rate of 0 sets no size limit, which together with the default reversible transform keeps
    // the single layer lossless.
    cp.tcp_rates[0] = 0;
    cp.cp_disto_alloc = 1;
    cp.numresolution = 2;
    cp.image_offset_x0 = int(x0);
    opj_codec_t* codec = opj_create_compress(format);
    opj_stream_t* stream = opj_stream_create_default_file_stream(path.c_str(), OPJ_FALSE);
    // The chain stops at the first failure, and the clean-up below still runs because a failure
    // only clears `ok`.
    const bool ok = codec && stream && opj_setup_encoder(codec, &cp, image) &&
                    opj_start_compress(codec, image, stream) && opj_encode(codec, stream) &&
                    opj_end_compress(codec, stream);
    if (stream)
        opj_stream_destroy(stream);
    if (codec)
        opj_destroy_codec(codec);
    opj_image_destroy(image);
    return ok;
}
