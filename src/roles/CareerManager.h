// The four careers: their names, the list the login answers carry, and per career and sex the
// avatar slot table the figures are drawn with (kept with the animation nodes).
#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/Singleton.h"
#include "app/Strings.h"
#include "core/CCArray.h"
#include "core/CCString.h"
#include "net/messages/LoginMessages.h"
#include "resources/AvatarSlots.h"

class CareerManager : public Utility::Singleton<CareerManager> {
public:
    static constexpr int kCareerCount = avatar::kCareerCount;
    static constexpr int kSexCount = avatar::kSexCount;
    static constexpr int kSlotCount = avatar::kSlotCount;
    static constexpr int8_t kUnusedSlot = avatar::kUnusedSlot;
    static constexpr const char* kCareerNamesKey = "careerMgr";

    CareerManager() { setInstance(this); }

    // The 19 entries of a career and sex (slot -> layer, -1 unused); null outside the table.
    const int8_t* getSlotMap(int career, int sex) const { return avatar::SlotTable::shared().slotMap(career, sex); }
    // Career-major, sex 0 then sex 1: entry address career * 38 + sex * 19.
    const int8_t* table() const { return avatar::SlotTable::shared().table(); }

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
    std::vector<Career> m_careers;
};
