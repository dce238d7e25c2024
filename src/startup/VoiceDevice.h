// Connects the voice manager to the device bridge's microphone and speaker.
#pragma once

void connectVoiceDevice();
