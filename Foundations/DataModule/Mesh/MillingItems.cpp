#include "Mesh/MillingItems.h"

namespace MillingInformation {
namespace {

MillingItemGroup Triple(const char* x, const char* y, const char* z, const char* since,
                        void (Parameters::*get)(double&, double&, double&) const,
                        void (Parameters::*set)(double, double, double)) {
    MillingItemGroup group{{x, y, z}, false, since, nullptr, nullptr, nullptr, nullptr};
    group.getNumbers = [get](const Parameters& p) {
        double a = 0;
        double b = 0;
        double c = 0;
        (p.*get)(a, b, c);
        return std::vector<double>{a, b, c};
    };
    group.setNumbers = [set](Parameters& p, const std::vector<double>& v) { (p.*set)(v[0], v[1], v[2]); };
    return group;
}

MillingItemGroup Single(const char* name, const char* since, double (Parameters::*get)() const,
                        void (Parameters::*set)(double)) {
    MillingItemGroup group{{name}, false, since, nullptr, nullptr, nullptr, nullptr};
    group.getNumbers = [get](const Parameters& p) { return std::vector<double>{(p.*get)()}; };
    group.setNumbers = [set](Parameters& p, const std::vector<double>& v) { (p.*set)(v[0]); };
    return group;
}

} // namespace

const std::vector<MillingItemGroup>& MillingItemGroups() {
    static const std::vector<MillingItemGroup> groups = [] {
        std::vector<MillingItemGroup> list;
        auto text = [&list](const char* name, std::function<std::string(const Parameters&)> get,
                            std::function<void(Parameters&, const std::string&)> set) {
            list.push_back(MillingItemGroup{{name}, true, "", nullptr, nullptr, std::move(get), std::move(set)});
        };
        text("manufacturer", [](const Parameters& p) { return p.GetManufacturer(); }, [](Parameters& p, const std::string& v) { p.SetManufacturer(v); });
        text("brand", [](const Parameters& p) { return p.GetBrand(); },
             [](Parameters& p, const std::string& v) { p.SetBrand(v); });
        text("reference", [](const Parameters& p) { return p.GetReference(); },
             [](Parameters& p, const std::string& v) { p.SetReference(v); });
        text("colour", [](const Parameters& p) { return p.GetColour(); },
             [](Parameters& p, const std::string& v) { p.SetColour(v); });
        list.push_back(Triple("commercialDimensionX", "commercialDimensionY", "commercialDimensionZ", "",
                              &Parameters::GetCommercialDimension, &Parameters::SetCommercialDimension));
        list.push_back(Triple("realDimensionX", "realDimensionY", "realDimensionZ", "", &Parameters::GetRealDimension,
                              &Parameters::SetRealDimension));
        list.push_back(Triple("workDimensionX", "workDimensionY", "workDimensionZ", "1.2", &Parameters::GetWorkDimension,
                              &Parameters::SetWorkDimension));
        list.push_back(Single("baseDimensionH", "1.2", &Parameters::GetBaseDimensionH, &Parameters::SetBaseDimensionH));
        MillingItemGroup shift{{"blockShiftY", "blockShiftZ"}, false, "1.2", nullptr, nullptr, nullptr, nullptr};
        shift.getNumbers = [](const Parameters& p) {
            double y = 0;
            double z = 0;
            p.GetBlockShift(y, z);
            return std::vector<double>{y, z};
        };
        shift.setNumbers = [](Parameters& p, const std::vector<double>& v) { p.SetBlockShift(v[0], v[1]); };
        list.push_back(shift);
        list.push_back(Single("volumeRestoration", "1.1", &Parameters::GetVolumeRestoration,
                              &Parameters::SetVolumeRestoration));
        list.push_back(Single("surfaceRestoration", "1.1", &Parameters::GetSurfaceRestoration,
                              &Parameters::SetSurfaceRestoration));
        list.push_back(Single("volumeToExtract", "1.1", &Parameters::GetVolumeToExtract, &Parameters::SetVolumeToExtract));
        list.push_back(Single("surfaceToExtract", "1.1", &Parameters::GetSurfaceToExtract,
                              &Parameters::SetSurfaceToExtract));
        return list;
    }();
    return groups;
}

} // namespace MillingInformation
