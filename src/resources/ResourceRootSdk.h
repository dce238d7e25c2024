// What the resource root asks of the Java shell and the SDK bridge, which sit above the
// resources; the platform defines these (src/platform/ResourceRootSdk.cpp).
#pragma once
#include <string>

namespace resource_root_sdk {
// The shared storage's folder; "" when unknown.
std::string sdCardPath();
// The installed package's version code.
int versionCode();
// The installed package's file path and its name ("" when missing).
std::string apkPath();
std::string packageName();
}  // namespace resource_root_sdk
