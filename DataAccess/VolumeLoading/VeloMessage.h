#pragma once

#include <string>

// A status and progress message of the application: a category bit (1 status and progress), a text,
// and a progress fraction from 0 to 1, negative for none.
struct VeloMessage {
    static constexpr int StatusCategory = 1;

    int category = StatusCategory;
    std::string text;
    double progress = -1.0;
};
