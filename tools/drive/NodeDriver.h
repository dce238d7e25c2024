// Finding the running client's nodes by path and pressing them, for the programs that drive the
// desktop client frame by frame (the demo's road, the window tour).
#pragma once
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "core/CCGeometry.h"

namespace cocos2d {
class CCNode;
class CCTouchSimulator;
}  // namespace cocos2d

namespace drive {

// Depth first over the visible nodes from node, node itself first.
void visibleNodes(cocos2d::CCNode* node, std::vector<cocos2d::CCNode*>& out);

// The node PATH names under root: '/'-separated segments, each a layout member name or class
// name (NAME[N] for the N-th, as ccFindNodeByPath takes them) or @TAG for a visible node of that
// tag. Null when there is none.
cocos2d::CCNode* findByPath(cocos2d::CCNode* root, const std::string& path);
// The same under the running scene.
cocos2d::CCNode* findInScene(const std::string& path);

// The node's class name without its namespace.
std::string classOf(cocos2d::CCNode* node);

// The visible tree of the running scene, one node a line (class, member name, @tag), for whoever
// writes a path; false when the file could not be written.
bool writeSceneTree(const std::string& file);

// The node's middle in GL points.
cocos2d::CCPoint middleOf(cocos2d::CCNode* node);

// One finger: a press lifts before the next frame, so each press is one tap.
class Finger {
public:
    explicit Finger(int id);
    ~Finger();
    Finger(const Finger&) = delete;
    Finger& operator=(const Finger&) = delete;

    // Call before each frame: lifts the press of the frame before.
    void beforeFrame();
    void press(const cocos2d::CCPoint& at);
    // Presses the middle of the visible node path names; false when there is none.
    bool tap(const std::string& path);

private:
    int m_id;
    std::unique_ptr<cocos2d::CCTouchSimulator> m_touches;
    bool m_liftPending = false;
};

}  // namespace drive
