#include "resources/ResourceRootSdk.h"

#include "platform/GameJni.h"
#include "platform/WendrelSdkInterface.h"

std::string resource_root_sdk::sdCardPath() { return WendrelSdkInterface::getSdCardPath(); }
int resource_root_sdk::versionCode() { return WendrelSdkInterface::getVersionCode(); }
std::string resource_root_sdk::apkPath() { return getApkPath(); }
std::string resource_root_sdk::packageName() { return getPackageNameJNI(); }
