#include "roles/RoleWindows.h"

#include "roles/BuffPanel.h"
#include "ui/ccb/CcbObject.h"

void registerRoleWindows() {
    registerLayoutClass<BuffPanelLoader>(BuffPanel::kClassName);
}
