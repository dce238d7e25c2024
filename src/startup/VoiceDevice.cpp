/*
 * Hands the voice manager four bridge functions by position: start and end recording, play, stop.
 */
#include "startup/VoiceDevice.h"

#include "features/social/TalkingRecordeManager.h"
#include "platform/GameJni.h"

void connectVoiceDevice() {
    TalkingRecordeManager::installVoiceHooks();
    TalkingRecordeManager::setVoiceDevice({&startTalkRecordJNI, &endTalkRecordJNI, &playSoundJNI, &stopPlaySoundJNI});
}
