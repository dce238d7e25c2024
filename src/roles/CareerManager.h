// The four careers and, per career and sex, which avatar part slot fills which layer of a
// player's figure; the avatar animation node hands the table to the animation manager.
// Header-only, so the resource layer reaches it without linking the roles.
#pragma once
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/Singleton.h"
#include "app/Strings.h"
#include "core/CCArray.h"
#include "core/CCString.h"
#include "net/messages/LoginMessages.h"

class CareerManager : public Utility::Singleton<CareerManager> {
public:
    static constexpr int kCareerCount = 4;
    static constexpr int kSexCount = 2;
    static constexpr int kSlotCount = 19;
    static constexpr int8_t kUnusedSlot = -1;
    static constexpr const char* kCareerNamesKey = "careerMgr";

    CareerManager() {
        std::memset(m_slots, 0xFF, sizeof m_slots);
        for (const Layers& l : kLayers) {
            int8_t* entry = m_slots + (l.career * kSexCount + l.sex) * kSlotCount;
            for (int layer = 0; layer < 7; ++layer) entry[l.slots[layer]] = int8_t(layer);
        }
        setInstance(this);
    }

    // The 19 entries of a career and sex (slot -> layer, -1 unused); null outside the table.
    const int8_t* getSlotMap(int career, int sex) const {
        if (career < 0 || career >= kCareerCount || sex < 0 || sex >= kSexCount) return nullptr;
        return m_slots + (career * kSexCount + sex) * kSlotCount;
    }
    // Career-major, sex 0 then sex 1: entry address career * 38 + sex * 19.
    const int8_t* table() const { return m_slots; }

    // The display name: element index of the UI string array "careerMgr"; "" outside it.
    std::string getCareerName(int index) const {
        cocos2d::CCArray* names = Utility::Singleton<Strings>::Instance()->strArrayForKey(kCareerNamesKey);
        if (!names || index < 0 || unsigned(index) >= names->count()) return "";
        auto* name = dynamic_cast<cocos2d::CCString*>(names->objectAtIndex(unsigned(index)));
        return name ? name->getCString() : "";
    }

    // The career list the login answers carry; replaces the one held.
    void setCareers(std::vector<Career> careers) { m_careers = std::move(careers); }
    const std::vector<Career>& getAllCareers(int& count) const {
        count = int(m_careers.size());
        return m_careers;
    }
    // Throws std::out_of_range outside the list.
    const Career& getCareer(int index) const {
        if (index < 0) throw std::out_of_range("career index");
        return m_careers.at(size_t(index));
    }

private:
    struct Layers {
        int career;
        int sex;
        int slots[7];  // the part slots filling layers 0 to 6
    };
    static constexpr Layers kLayers[] = {
        {0, 0, {2, 7, 6, 17, 11, 10, 12}},
        {1, 1, {1, 5, 6, 17, 11, 10, 12}},
        {2, 1, {3, 8, 6, 17, 11, 10, 12}},
        {3, 0, {0, 4, 6, 17, 11, 10, 12}},
    };

    int8_t m_slots[kCareerCount * kSexCount * kSlotCount];
    std::vector<Career> m_careers;
};
