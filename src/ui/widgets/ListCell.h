// A row of a ListView: its place in the list, a description and what its owner attaches.
#pragma once
#include <string>
#include <vector>

#include "core/CCNode.h"

class ListCell : public cocos2d::CCNode {
public:
    CREATE_FUNC(ListCell)
    bool init() override {
        CCNode::init();
        return true;
    }

    virtual int getIndex() const { return m_index; }
    virtual void setIndex(int index) { m_index = index; }
    virtual const std::string& getDescription() const { return m_description; }
    virtual void setDescription(const std::string& text) { m_description = text; }
    // Borrowed pointers; the row's owner keeps what they point to alive.
    virtual const std::vector<void*>& getArguments() const { return m_arguments; }
    virtual void setArguments(const std::vector<void*>& arguments) { m_arguments = arguments; }

protected:
    int m_index = 0;
    std::string m_description;
    std::vector<void*> m_arguments;
};
