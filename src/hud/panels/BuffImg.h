// One buff icon of a head's buff row, remembering which buff instance it shows.
#pragma once
#include <cstdint>

#include "gfx/CCSprite.h"

class BuffImg : public cocos2d::CCSprite {
public:
    static constexpr const char* kIconPath = "icon/buff/%d.pvr.ccz";

    // Null when the icon's picture is missing.
    static BuffImg* create(int64_t buffId, int iconId);

    virtual int64_t getIid() const { return m_iid; }
    virtual void setIid(int64_t iid) { m_iid = iid; }

private:
    int64_t m_iid = 0;
};
