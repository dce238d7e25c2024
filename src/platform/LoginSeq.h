// Which entry screen is current, as kept by Global's login sequence.
#pragma once

enum kLoginSeqNum {
    kLoginSeqFresh = -1,      // login scene just built
    kLoginSeqLoginView = 0,   // login view shown
    kLoginSeqRegister = 1,    // own-account registration
    kLoginSeqSdkLogin = 2,    // SDK login view opened (and own-account login)
    kLoginSeqServerList = 3,  // server list shown
    kLoginSeqChooseRole = 4,  // role choice
    kLoginSeqCreateRole = 5,  // role creation
};
