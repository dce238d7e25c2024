// The welfare windows other folders open: the hub behind the HUD's welfare button, and the
// gift-code dialog of window type 18, and the VIP window under the VIP tab bar.
#pragma once

// Called once at start-up.
void registerWelfareWindows();
