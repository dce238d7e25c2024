/*
 * Ties four window classes to their loaders by layout name, so it must run before a layout naming
 * one is opened.
 */
#include "roles/RoleWindows.h"

#include "roles/BuffPanel.h"
#include "roles/HangSetting.h"
#include "roles/NewSkillView.h"
#include "ui/ccb/CcbObject.h"

void registerRoleWindows() {
    registerLayoutClass<BuffPanelLoader>(BuffPanel::kClassName);
    registerLayoutClass<HangSettingLoader>(HangSetting::kClassName);
    registerLayoutClass<HangingTipLoader>(HangingTip::kClassName);
    registerLayoutClass<NewSkillViewLoader>(NewSkillView::kClassName);
}
