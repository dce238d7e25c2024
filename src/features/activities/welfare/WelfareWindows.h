// The welfare windows other folders open: the hub behind the HUD's welfare button, and the
// gift-code dialog of window type 18, the VIP window under the VIP tab bar, the first-recharge
// window, the bonus hub, worship (window type 27), the golden eggs (type 28) and the recharge
// centre (type 22); the first-pay guide the new-item message of kind 2 raises; and the sign-in
// check when the hero's record arrives at login.
#pragma once

// Called once at start-up.
void registerWelfareWindows();
