/*
 * Turns a 3D camera into one line of eleven words and back. Write formats ten numbers through
 * Number and adds the projection flag; Read splits the text at white space and takes numbers
 * through ReadNumber until one fails. Both rely on the same order of words, so they have to change
 * together.
 */
#include "Visualization/Documents/CameraText.h"

#include <charconv>
#include <cmath>
#include <locale>
#include <sstream>
#include <system_error>
#include <vector>

namespace CameraText {

namespace {

// General notation with six significant digits; the exponent widened to three digits.
std::string Number(double value) {
    std::ostringstream stream;
    // A global locale could otherwise put a decimal comma into the text, and Read would stop
    // there.
    stream.imbue(std::locale::classic());
    stream.precision(6);
    stream << value;
    std::string text = stream.str();
    const std::size_t exponent = text.find_first_of("eE");
    if (exponent != std::string::npos && exponent + 1 < text.size()) {
        const std::size_t digits = exponent + 2;
        // Zeros go in behind the sign: 1e+06 becomes 1e+006, while 1e-100 stays.
        while (text.size() - digits < 3)
            text.insert(digits, "0");
    }
    return text;
}

// The whole word, "." as separator whatever the locale; infinities and NaN are no camera values.
bool ReadNumber(const std::string& word, double& value) {
    double read = 0.0;
    const char* end = word.data() + word.size();
    // Comparing the end pointer refuses words with a tail, such as 1.5x; the output then stays
    // untouched.
    const std::from_chars_result result = std::from_chars(word.data(), end, read);
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(read))
        return false;
    value = read;
    return true;
}

} // namespace

std::string Write(const View3D::Camera& camera) {
    std::string text;
    for (const std::array<double, 3>* vector : {&camera.position, &camera.focalPoint, &camera.viewUp}) {
        for (const double value : *vector)
            text += Number(value) + " ";
    }
    text += Number(camera.parallelScale) + " ";
    text += camera.parallelProjection ? "1" : "0";
    return text;
}

View3D::Camera Read(const std::string& text) {
    std::istringstream stream(text);
    std::vector<std::string> words;
    for (std::string word; stream >> word;)
        words.push_back(word);

    double values[10] = {};
    std::size_t read = 0;
    while (read < 10 && read < words.size() && ReadNumber(words[read], values[read]))
        ++read;
    for (std::size_t i = read; i < 10; ++i)
        values[i] = 0.0;

    View3D::Camera camera;
    for (int i = 0; i < 3; ++i) {
        camera.position[i] = values[i];
        camera.focalPoint[i] = values[3 + i];
        camera.viewUp[i] = values[6 + i];
    }
    camera.parallelScale = values[9];
    // The flag counts only after ten readable numbers, so a damaged text gives no parallel
    // projection.
    camera.parallelProjection = read == 10 && words.size() > 10 && words[10] == "1";
    return camera;
}

} // namespace CameraText
