// The application object the game's AppDelegate derives from, and the options the desktop
// program was started with.
#pragma once

#include <string>

#include "core/CCGeometry.h"

NS_CC_BEGIN

typedef enum {
  kLanguageEnglish = 0,
  kLanguageChinese,
  kLanguageFrench,
  kLanguageItalian,
  kLanguageGerman,
  kLanguageSpanish,
  kLanguageRussian,
  kLanguageKorean,
  kLanguageJapanese,
  kLanguageHungarian,
  kLanguagePortuguese,
  kLanguageArabic
} ccLanguageType;

enum TargetPlatform {
  kTargetWindows,
  kTargetLinux,
  kTargetMacOS,
  kTargetAndroid,
  kTargetIphone,
  kTargetIpad,
  kTargetBlackBerry,
  kTargetNaCl,
  kTargetEmscripten,
  kTargetTizen,
  kTargetWinRT,
  kTargetWP8
};

class CCApplicationProtocol {
 public:
  virtual ~CCApplicationProtocol() = default;
  // Return true to start the frame loop.
  virtual bool applicationDidFinishLaunching() = 0;
  virtual void applicationDidEnterBackground() = 0;
  virtual void applicationWillEnterForeground() = 0;
  virtual void setAnimationInterval(double interval) = 0;
  virtual ccLanguageType getCurrentLanguage() = 0;
  virtual TargetPlatform getTargetPlatform() = 0;
};

// What the program was started with; empty texts mean "not given".
struct CCLaunchOptions {
  std::string resourceRoot;
  std::string writablePath;
  std::string outputDir;
  CCSize frameSize{960, 640};
  unsigned int frames = 0;
};

class CCApplication : public CCApplicationProtocol {
 public:
  // The most recently constructed application becomes the shared one.
  CCApplication();
  ~CCApplication() override;

  static CCApplication* sharedApplication();

  // Calls applicationDidFinishLaunching; the caller drives the frames.
  virtual int run();
  void setAnimationInterval(double interval) override;
  ccLanguageType getCurrentLanguage() override { return kLanguageChinese; }
  TargetPlatform getTargetPlatform() override { return kTargetAndroid; }

  static const CCLaunchOptions& launchOptions();
  static void setLaunchOptions(const CCLaunchOptions& options);

 protected:
  static CCApplication* sm_pSharedApplication;
};

NS_CC_END
