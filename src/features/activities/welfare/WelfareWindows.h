// The welfare windows other folders open: the hub behind the HUD's welfare button, and the
// gift-code dialog of window type 18, the VIP window under the VIP tab bar, the first-recharge
// window, the bonus hub, worship (window type 27) and the golden eggs (type 28); and the first-pay
// guide the new-item message of kind 2 raises.
#pragma once

// Called once at start-up.
void registerWelfareWindows();
