// The member names layouts gave their nodes, kept beside the nodes so tools can find a node the
// way a layout names it (the desktop program's --tap).
#pragma once
#include <string>

#include "core/CCNode.h"

NS_CC_EXT_BEGIN

// The member name the node was read under; empty for a node no layout named (or one long gone
// whose address a newer node took).
std::string ccbMemberNameOf(CCNode* node);
void ccbRememberMemberName(CCNode* node, const std::string& name);

NS_CC_EXT_END
