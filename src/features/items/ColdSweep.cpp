/*
 * Draws a mask sprite as a clock-like wedge and animates the size of that wedge. ColdSweepFromTo
 * writes an interpolated percentage into its target, and the next draw turns that number into a
 * fan of triangles around the centre of the sprite's quad. No geometry is kept between frames, so
 * a change of percentage or direction shows at the next draw.
 */
#include "features/items/ColdSweep.h"

#include <algorithm>
#include <cmath>

#include "core/CCActionCopy.h"
#include "core/CCZone.h"
#include "gfx/CCGLProgram.h"
#include "gfx/CCGLRenderer.h"

USING_NS_CC;

ColdSweep* ColdSweep::create() {
    auto* sweep = new ColdSweep();
    if (sweep->initWithSpriteFrameName(kMaskFrame)) {
        sweep->autorelease();
        return sweep;
    }
    // The object joins the autorelease pool only after a successful init, so a failed one is still
    // owned here and must be deleted by hand.
    delete sweep;
    return nullptr;
}

void ColdSweep::setPercentage(float percent) {
    m_percentage = std::clamp(percent, 0.0f, 100.0f);
}

void ColdSweep::draw() {
    if (m_percentage <= 0) return;
    if (m_percentage >= 100) {
        CCSprite::draw();
        return;
    }
    const ccV3F_C4B_T2F_Quad& whole = getQuad();
    const float x1 = whole.bl.x, y1 = whole.bl.y, x2 = whole.tr.x, y2 = whole.tr.y;
    // A quad without width or height would make the vertex helper divide by zero.
    if (x2 <= x1 || y2 <= y1) return;
    const float cx = (x1 + x2) / 2, cy = (y1 + y2) / 2, halfW = (x2 - x1) / 2, halfH = (y2 - y1) / 2;
    const float side = m_reverse ? -1.0f : 1.0f;
    constexpr float kTurn = 6.28318530718f;

    // Where the ray at that angle (clockwise from the top, mirrored when reversed) leaves the mask.
    auto edge = [&](float angle) {
        // The ray leaves the rectangle at whichever side it meets first, hence the smaller of the
        // two distances. A component near zero is skipped, as the ray runs parallel to those
        // sides. With half sizes of 20 and angle 0, dx is 0 and dy is 1, so t is 20 and the point
        // is the middle of the top edge.
        const float dx = side * std::sin(angle), dy = std::cos(angle);
        float t = 1e30f;
        if (std::fabs(dx) > 1e-6f) t = std::min(t, halfW / std::fabs(dx));
        if (std::fabs(dy) > 1e-6f) t = std::min(t, halfH / std::fabs(dy));
        return CCPoint(cx + dx * t, cy + dy * t);
    };
    auto vertex = [&](const CCPoint& p) {
        ccV3F_C4B_T2F v = whole.bl;
        const float fx = (p.x - x1) / (x2 - x1), fy = (p.y - y1) / (y2 - y1);
        v.x = p.x;
        v.y = p.y;
        // Texture coordinates follow the position linearly, so the mask image stays still while
        // the wedge uncovers it.
        v.u = whole.bl.u + (whole.br.u - whole.bl.u) * fx;
        v.v = whole.bl.v + (whole.tl.v - whole.bl.v) * fy;
        return v;
    };

    const float end = kTurn * m_percentage / 100.0f;
    const float corner = std::atan2(halfW, halfH);
    std::vector<CCPoint> rim{edge(0)};
    // Corners already passed must be rim points, or the fan would cut straight across them. On a
    // square mask at 25 percent, end is 90 degrees and the first corner lies at 45, so the rim is
    // top, corner, right middle: two triangles.
    for (float a : {corner, kTurn / 2 - corner, kTurn / 2 + corner, kTurn - corner}) {
        if (a < end) rim.push_back(edge(a));
    }
    rim.push_back(edge(end));

    std::vector<ccV3F_C4B_T2F_Quad> fan;
    const ccV3F_C4B_T2F centre = vertex(CCPoint(cx, cy));
    for (size_t i = 0; i + 1 < rim.size(); ++i) {
        // One triangle per quad: its last corner repeats, so the quad's second half is empty.
        ccV3F_C4B_T2F_Quad q;
        q.bl = centre;
        q.br = vertex(rim[i]);
        q.tl = vertex(rim[i + 1]);
        q.tr = q.tl;
        fan.push_back(q);
    }
    CCGLRenderer::sharedRenderer()->drawQuads(this, "progress", fan.data(), static_cast<unsigned>(fan.size()),
                                              getTexture(), getShaderProgram(), getBlendFunc(), getOpacity());
}

ColdSweepFromTo* ColdSweepFromTo::create(float duration, float fromPercent, float toPercent) {
    auto* action = new ColdSweepFromTo();
    action->initWithDuration(duration, fromPercent, toPercent);
    action->autorelease();
    return action;
}

bool ColdSweepFromTo::initWithDuration(float duration, float fromPercent, float toPercent) {
    if (!CCActionInterval::initWithDuration(duration)) return false;
    m_from = fromPercent;
    m_to = toPercent;
    return true;
}

void ColdSweepFromTo::update(float time) {
    // A target that is not a ColdSweep is ignored. Going from 80 to 0, a time of 0.25 gives 60.
    if (auto* sweep = dynamic_cast<ColdSweep*>(m_pTarget)) sweep->setPercentage(m_from + (m_to - m_from) * time);
}

CCObject* ColdSweepFromTo::copyWithZone(CCZone* zone) {
    ColdSweepFromTo* copy = ccCopyTarget<ColdSweepFromTo>(zone);
    // The inner zone carries the finished copy, so the base class fills in this object instead of
    // allocating one of its own type.
    CCZone inner(copy);
    CCActionInterval::copyWithZone(&inner);
    copy->initWithDuration(m_fDuration, m_from, m_to);
    return copy;
}
