/*
 * Creates plain nodes and applies the standard layout properties to them from a JSON object.
 * parseProperties passes each member to the virtual onHandleProp, whose return value says whether
 * the name is known, not whether the value was good. Unknown names and malformed values are logged
 * through the reader, and loading goes on.
 */
#include "ext/CCNodeLoader.h"

#include "core/CCDictionary.h"
#include "core/CCNode.h"
#include "ext/CCBProperties.h"
#include "ext/CCBReader.h"

NS_CC_EXT_BEGIN

CCNodeLoader::CCNodeLoader() : m_pCustomProperties(new CCDictionary()) {}

CCNodeLoader::~CCNodeLoader() { CC_SAFE_RELEASE(m_pCustomProperties); }

// Goes through the virtual createCCNode, so a derived loader can change the node's class by
// overriding that alone.
CCNode* CCNodeLoader::loadCCNode(CCNode* pParent, CCBReader* pCCBReader) { return createCCNode(pParent, pCCBReader); }

CCNode* CCNodeLoader::createCCNode(CCNode* pParent, CCBReader* pCCBReader) { return CCNode::create(); }

// Hands out the loader's own dictionary, not a copy, so a key removed by the caller is gone for
// later callers too.
CCDictionary* CCNodeLoader::getCustomProperties() { return m_pCustomProperties; }

void CCNodeLoader::parseProperties(CCNode* pNode, CCNode* pParent, CCBReader* pCCBReader, const Json::Value& props) {
    // Member names can be listed just for an object; an array or a number here sets nothing and
    // logs nothing.
    if (!props.isObject()) return;
    for (const std::string& name : props.getMemberNames()) {
        if (!onHandleProp(pNode, pParent, name.c_str(), props[name], pCCBReader))
            pCCBReader->logLine("unknown property \"" + name + "\" for class " + pCCBReader->getCurrentClassName());
    }
}

// For a bad "tag" on a CCSprite the line reads: bad value for property "tag" of class CCSprite
// (expected an integer).
void CCNodeLoader::badValue(CCBReader* pCCBReader, const char* name, const char* expected) {
    pCCBReader->logLine(std::string("bad value for property \"") + name + "\" of class " +
                        pCCBReader->getCurrentClassName() + " (expected " + expected + ")");
}

bool CCNodeLoader::onHandleProp(CCNode* pNode, CCNode* pParent, const char* name, const Json::Value& value,
                                CCBReader* pCCBReader) {
    using namespace ccbprop;
    // The copy makes the == tests below compare text; on two C strings they would compare
    // addresses.
    const std::string n = name;
    if (n == "position") {
        CCPoint p;
        // The setter runs after a successful conversion only, so a bad value leaves the node as it
        // was. The other branches keep to this too.
        if (point(value, p)) pNode->setPosition(p);
        else badValue(pCCBReader, name, "[x, y]");
    } else if (n == "anchor") {
        CCPoint p;
        if (point(value, p)) pNode->setAnchorPoint(p);
        else badValue(pCCBReader, name, "[x, y]");
    } else if (n == "contentSize") {
        CCSize s;
        if (size(value, s)) pNode->setContentSize(s);
        else badValue(pCCBReader, name, "[width, height]");
    } else if (n == "scale") {
        float sx = 1, sy = 1;
        if (scale(value, sx, sy)) {
            pNode->setScaleX(sx);
            pNode->setScaleY(sy);
        } else {
            badValue(pCCBReader, name, "a number or [sx, sy]");
        }
    } else if (n == "rotation") {
        float r = 0;
        if (number(value, r)) pNode->setRotation(r);
        else badValue(pCCBReader, name, "degrees");
    } else if (n == "tag") {
        int t = 0;
        if (integer(value, t)) pNode->setTag(t);
        else badValue(pCCBReader, name, "an integer");
    } else if (n == "zOrder") {
        int z = 0;
        if (integer(value, z)) pNode->setZOrder(z);
        else badValue(pCCBReader, name, "an integer");
    } else if (n == "visible") {
        bool b = true;
        if (boolean(value, b)) pNode->setVisible(b);
        else badValue(pCCBReader, name, "true or false");
    } else if (n == "ignoreAnchor") {
        bool b = false;
        if (boolean(value, b)) pNode->ignoreAnchorPointForPosition(b);
        else badValue(pCCBReader, name, "true or false");
    } else {
        // Makes parseProperties log the name as unknown. A bad value must not end here, or it
        // would be logged twice.
        return false;
    }
    return true;
}

NS_CC_EXT_END
