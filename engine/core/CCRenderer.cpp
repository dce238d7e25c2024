/*
 * Holds the installed renderer and a process-wide stack of world transforms whose top is the
 * current one.
 */
#include "core/CCRenderer.h"

NS_CC_BEGIN

namespace {
CCRenderer* s_renderer = nullptr;
std::vector<CCAffineTransform>& transformStack() {
  static std::vector<CCAffineTransform> stack;
  return stack;
}
}  // namespace

CCRenderer* CCRenderer::current() { return s_renderer; }

void CCRenderer::install(CCRenderer* renderer) { s_renderer = renderer; }

const CCAffineTransform& CCRenderer::currentTransform() {
  auto& stack = transformStack();
  // The reference may point into the vector, so copy the value before pushing or popping.
  return stack.empty() ? CCAffineTransformIdentity : stack.back();
}

void CCRenderer::pushTransform(const CCAffineTransform& world) { transformStack().push_back(world); }

void CCRenderer::popTransform() {
  // pop_back() on an empty vector is undefined, so a surplus pop is ignored.
  auto& stack = transformStack();
  if (!stack.empty()) {
    stack.pop_back();
  }
}

unsigned int CCRenderer::transformDepth() { return static_cast<unsigned int>(transformStack().size()); }

NS_CC_END
