// The native side of the Java shell's static methods. Each call asks the shell in use and gives
// the fallback of a missing Java method when the shell has none.
#pragma once
#include <cstdint>
#include <string>

int toGetSystemSecondTimeJNI();           // 0 when missing
std::string toGetSystemMillisecondJNI();  // "" when missing
std::string getFreeStorageJNI();   // decimal bytes; "9223372036854775807" when missing
std::string getSdCardPathJNI();    // "" when missing
int getVersionCodeJNI();           // 0 when missing
bool isNetworkOnlineJNI();         // true when missing
std::string getDeviceInfoJNI();    // "" when missing
std::string getDeviceParamJNI();   // JSON text; "" when missing
std::string getDeceiveFreeMemoryJNI();  // decimal bytes; "0" when missing
std::string getAppUsedMemorySizeJNI();  // decimal bytes; "0" when missing
void toGetMessageJNI(const char* json);  // a null text sends nothing
void copyGameLibraryJNI(const std::string& sourcePath, const std::string& libraryName,
                        const std::string& versionName);
void restartApplicationJNI();
// The installed package's file path and the package name ("" when missing).
std::string getApkPath();
std::string getPackageNameJNI();
void addLocalNotifyJNI(int8_t repeat, int8_t code, const std::string& message, int daysLater, int hour, int minute,
                       int8_t weekMask);
void cancleAlarmNotifyJNI(int8_t repeat, int8_t code);
// The SDK kit's JavaLogic.cToJavaCallBack; false when the shell has no such method.
bool cToJavaCallBackJNI(const std::string& json);
// Voice: the microphone's clip as 16-bit mono PCM at 8000 samples per second ("" when none), and
// the speaker, which takes a whole WAV byte block (an empty one plays nothing).
void startTalkRecordJNI();
std::string endTalkRecordJNI();
void playSoundJNI(const std::string& wav);
void stopPlaySoundJNI();
