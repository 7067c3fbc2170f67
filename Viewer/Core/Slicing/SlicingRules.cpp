/*
 * Computes the values the slicing tool offers and picks the one nearest to a wish. The choices are
 * ordered sets, so the two nearest-value searches walk upwards and the later, larger entry wins a
 * tie. Spacings are fixed steps cut off at the minimum, slice counts are fractions of the maximum.
 * The last functions build print template paths from the settings.
 */
#include "Core/Slicing/SlicingRules.h"

#include "Core/Config/VeloConfigPaths.h"
#include "Core/Parameters/VeloParamTemplates.h"
#include "Core/Vocabulary/KeywordSets.h"

#include <cmath>

namespace VeloCore::SlicingTool {

namespace {

constexpr double Tolerance = 0.001;

// Whether the slice type cuts along the arch or its segments (the counts are fifths of the maximum).
bool IsCurvedSliceType(int sliceType) {
    return sliceType >= 4 && sliceType <= 8;
}

} // namespace

bool IsSameValue(double a, double b) {
    return std::fabs(a - b) < Tolerance;
}

bool IsNotAbove(double a, double b) {
    return a - b < Tolerance;
}

int RoundUpToOdd(double value) {
    // An odd floor is kept, so 5.9 gives 5 and not 7.
    const int whole = static_cast<int>(std::floor(value));
    return whole % 2 == 0 ? whole + 1 : whole;
}

std::set<double> SpacingChoices(double minimum) {
    std::set<double> choices;
    // Written as a negation so that NaN is turned away as well.
    if (!(minimum > 0.0)) {
        return choices;
    }
    choices.insert(minimum);
    for (const double value : {0.1, 0.2, 0.3, 0.4, 0.5, 1.0, 2.0, 3.0, 4.0}) {
        // The minimum itself stands for a choice that equals it.
        if (IsNotAbove(minimum, value) && !IsSameValue(minimum, value)) {
            // With a minimum of 0.2996 the step 0.3 is left out, and the choices run 0.2996, 0.4,
            // 0.5 and on.
            choices.insert(value);
        }
    }
    return choices;
}

double NearestSpacing(double minimum, double wanted) {
    const std::set<double> choices = SpacingChoices(minimum);
    if (choices.empty()) {
        return -1.0;
    }
    double answer = *choices.begin();
    for (const double choice : choices) {
        // A tie passes this test: for a wanted 0.45 between 0.4 and 0.5 the answer moves on to
        // 0.5.
        if (std::fabs(choice - wanted) - std::fabs(answer - wanted) < Tolerance) {
            answer = choice;
        }
    }
    return answer;
}

std::set<int> AngleStepChoices() {
    return {1, 5, 10, 20, 30};
}

std::set<unsigned> SliceCountChoices(int sliceType, unsigned maximum) {
    std::set<unsigned> choices;
    for (const unsigned small : {1u, 3u, 5u, 7u}) {
        if (maximum > small - 1) {
            choices.insert(small);
        }
    }
    const double m = static_cast<double>(maximum);
    const auto add = [&choices](double value) { choices.insert(static_cast<unsigned>(RoundUpToOdd(value))); };
    if (IsCurvedSliceType(sliceType)) {
        const double f = m / 5.0;
        // A maximum of 25 makes f 5 and the finished set 1, 3, 5, 7, 11, 15, 21, 25.
        for (const double factor : {0.1, 0.2, 0.3, 0.4, 0.5, 1.0, 1.5, 2.0, 3.0, 4.0}) {
            add(f * factor);
        }
    } else {
        const double q = m / 4.0;
        // A maximum of 41 makes q 10.25 and the finished set 1, 3, 5, 7, 9, 11, 21, 41.
        for (int tenth = 1; tenth <= 9; ++tenth) {
            add(q * tenth / 10.0);
        }
        add(q);
        add(m / 2.0);
    }
    add(m);
    return choices;
}

unsigned NearestSliceCount(double extent, double unit, int sliceType, unsigned maximum) {
    const std::set<unsigned> choices = SliceCountChoices(sliceType, maximum);
    if (choices.empty()) {
        return 0;
    }
    unsigned answer = *choices.begin();
    for (const unsigned count : choices) {
        // With a unit of 0.5 and an extent of 10, count 21 is 0.5 off and count 11 is 4.5 off, so
        // 21 wins.
        if (std::fabs(unit * count - extent) - std::fabs(unit * answer - extent) < Tolerance) {
            answer = count;
        }
    }
    return answer;
}

std::set<int> IntegrationModeChoices() {
    return {0, 1};
}

wxFileName SharedPrintTemplateFolder() {
    VeloConfigPaths& paths = VeloConfigPaths::GetInstance();
    paths.SetRootPath("Shared");
    wxString folder;
    if (!paths.ReadString("TemplateDir", folder, false) || folder.empty()) {
        return wxFileName();
    }
    // The empty second argument makes the whole text a folder, to which a file name can be added
    // later.
    return wxFileName(folder, wxString());
}

wxFileName DefaultPrintTemplate(int tabKind) {
    VeloParamTemplates templates;
    templates.Load(wxString());
    wxString name;
    const auto entry = templates.m_PrintTemplates.find(TabKindToTemplateKey(tabKind));
    if (entry != templates.m_PrintTemplates.end()) {
        name = entry->second;
    }
    // Without a shared folder the result is only a name with its extension.
    wxFileName file = SharedPrintTemplateFolder();
    file.SetName(name);
    file.SetExt("rpt");
    return file;
}

} // namespace VeloCore::SlicingTool
