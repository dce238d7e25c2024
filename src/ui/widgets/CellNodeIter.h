// A row of StrokeLabels built from the placeholders of a layout row: the layout gives the
// places, copyCelleNodeIter makes a row of labels at them, initName fills them in order.
#pragma once
#include <cstdint>
#include <string>

#include "core/CCArray.h"
#include "core/CCNode.h"
#include "ext/CCNodeLoader.h"
#include "ui/ccb/CcbObject.h"

class StrokeLabel;

class CellNodeIter : public cocos2d::CCNode {
public:
    CellNodeIter();
    ~CellNodeIter() override;
    static CellNodeIter* create();

    virtual const std::string& get_default_font() const { return m_defaultFont; }
    virtual void set_default_font(const std::string& font) { m_defaultFont = font; }
    virtual int32_t get_default_size() const { return m_defaultSize; }
    virtual void set_default_size(int32_t size) { m_defaultSize = size; }
    virtual int32_t getID() const { return m_id; }
    virtual void setID(int32_t id) { m_id = id; }

    // A label at the node's place, tagged with its index in the row.
    StrokeLabel* addLabelTTF(cocos2d::CCNode* node);
    CellNodeIter* copyCelleNodeIter();
    // Texts ended by a null pointer, one per label, until either runs out.
    void initName(const char* first, ...);
    void set_all_color(const cocos2d::ccColor3B& colour);
    void isSel(cocos2d::CCNode* node, const cocos2d::ccColor3B& colour);

    unsigned labelCount() const { return m_labels->count(); }
    StrokeLabel* labelAt(unsigned i) const;
    cocos2d::CCNode* getSelection() { return m_selection; }

    void draw() override;

private:
    std::string m_defaultFont = "Arial";
    int32_t m_defaultSize = 20;
    int32_t m_id = 0;
    cocos2d::CCArray* m_labels;
    cocos2d::CCNode* m_selection = nullptr;
};

class CellNodeIterLoader : public ccbClassLoader<CellNodeIter, CellNodeIterLoader, cocos2d::extension::CCNodeLoader> {};
