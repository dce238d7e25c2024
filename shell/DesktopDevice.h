// What the desktop knows of the machine it runs on, in the forms the Java shell hands over, and
// the desktop's way of opening an address.
#pragma once
#include <functional>
#include <string>

namespace shell {

// {"deviceBrand","deviceName","deviceVersion","deviceModel","deviceId"} of this machine. The id is a
// digest of the machine id, never the machine id itself.
std::string machineDeviceParam();
// "<system> <release> <machine>", as uname tells.
std::string machineDeviceInfo();
// Decimal bytes; empty when the system does not tell.
std::string machineFreeMemory();
std::string processUsedMemory();

// True for an absolute http or https address without spaces or control characters.
bool isOpenableUrl(const std::string& url);
// Opens the address in the desktop's browser through xdg-open, found on PATH and started without a
// shell with the address as its one argument. False (and logged) when the address is refused or
// there is no opener.
bool openWithDesktop(const std::string& url);

using LinkOpener = std::function<bool(const std::string& url)>;

}  // namespace shell
