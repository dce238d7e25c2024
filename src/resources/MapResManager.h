// Whether the second resource package is in the resource root, kept in the settings store.
#pragma once
#include "app/Singleton.h"

class MapResManager : public Utility::Singleton<MapResManager> {
    friend class Utility::Singleton<MapResManager>;

public:
    static constexpr const char* k2ndResPackageKey = "CB_2ND_RES_PACKAGE_KEY";
    static constexpr int kNotInLocal = 2;
    static constexpr int kInLocal = 3;

    bool is2ndResInLocal();
    void set2ndResInLocal();

private:
    MapResManager() = default;
};
