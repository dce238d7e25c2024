#include "features/activities/FirstPayGuideView.h"

void FirstPayGuideView::onExitView() { removeFromParentAndCleanup(true); }
