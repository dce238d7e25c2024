// Activity records as the server's list would hand them over: one per id, the rest left as made.
#pragma once
#include <initializer_list>
#include <memory>

#include "features/activities/ActiveMgr.h"

namespace activetest {

inline ActiveMgr::Records records(std::initializer_list<int32_t> ids) {
    ActiveMgr::Records out;
    for (int32_t id : ids) {
        out.push_back(std::make_unique<ActiveResData>());
        out.back()->setActiveId(id);
    }
    return out;
}

}  // namespace activetest
