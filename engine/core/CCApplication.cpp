#include "core/CCApplication.h"

#include "core/CCDirector.h"

NS_CC_BEGIN

CCApplication* CCApplication::sm_pSharedApplication = nullptr;

namespace {
CCLaunchOptions& options() {
  static CCLaunchOptions o;
  return o;
}
}  // namespace

CCApplication::CCApplication() { sm_pSharedApplication = this; }

CCApplication::~CCApplication() {
  if (sm_pSharedApplication == this) {
    sm_pSharedApplication = nullptr;
  }
}

CCApplication* CCApplication::sharedApplication() { return sm_pSharedApplication; }

int CCApplication::run() { return applicationDidFinishLaunching() ? 0 : 1; }

void CCApplication::setAnimationInterval(double interval) {
  CCDirector::sharedDirector()->setAnimationInterval(interval);
}

const CCLaunchOptions& CCApplication::launchOptions() { return options(); }

void CCApplication::setLaunchOptions(const CCLaunchOptions& o) { options() = o; }

NS_CC_END
