/*
 * Holds golden bodies for the login, time and system messages and for the mentor, friend, chat and
 * voice messages. Each case gives a body written field by field and the exact line the Recorder
 * prints once that body is decoded. expectDecodes then repeats the decode on every truncation, so
 * a case needs only its complete body.
 */
#include "DecoderCases.h"

#include <gtest/gtest.h>

TEST(DecodersLoginTimeSystem, GoldenBodies)
{
    // The body of TIME_SYNC_REQ is just the int64; the 7 printed before it is the sequence number,
    // which is passed alongside the body. COLLECTION_IDLE_REQ has neither fields nor body, so its
    // line is the bare name and there is nothing to truncate.
    expectDecodes({
        {"TIME_SYNC_REQ", 0x00000000, Wire().i64(1700000000123), "TIME_SYNC_REQ 7 1700000000123"},
        {"TIME_SETTING_REQ", 0x00000001, Wire().i64(5000).i64(1001), "TIME_SETTING_REQ 5000 1001"},
        {"COLLECTION_IDLE_REQ", 0x00000002, Wire(), "COLLECTION_IDLE_REQ"},
        {"OPERATION_FAIL_RES", 0x80000003, Wire().str("t").str("failed"), R"(OPERATION_FAIL_RES "t" "failed")"},
        {"SYSTEM_MESSAGE_REQ", 0x80000004, Wire().str("hello").i32(3), R"(SYSTEM_MESSAGE_REQ "hello" 3)"},
        {"OFF_LINE_RES", 0x80000009, Wire().i8(2).str("bye"), R"(OFF_LINE_RES 2 "bye")"},
        {"USER_LOGIN_RES", 0x8000F004, Wire().count(2).str("a").str("b").str("c").str("d"),
         R"(USER_LOGIN_RES [{"a","b"},{"c","d"}])"},
        {"SDK_USER_LOGIN_RES", 0x8000F005, Wire().count(0), "SDK_USER_LOGIN_RES []"},
    });
}

TEST(DecodersSocial, GoldenBodies)
{
    // Values are picked to show width and sign: 9000000000 does not fit in 32 bits, -2 goes
    // through an int16, and 0xEF read as a signed byte is 239 - 256 = -17. The avatar block is
    // given an explicit length of 2, since a plain literal would end at its zero byte. The voice
    // message without data shows "" for both its format text and its sound.
    expectDecodes({
        {"STUDENT_LIST_REQ", 0x00001E24,
         Wire().i8(1).count(1).i32(42).str("Li").i8(3).str("x").i64(9000000000LL).i8(-1),
         R"(STUDENT_LIST_REQ 1 [{42,"Li",3,"x",9000000000,-1}])"},
        {"MY_MENTOR_REQ", 0x00002017, Wire().count(1).i32(5).str("M").i32(60).str("s").i8(1).i32(7).i8(0),
         R"(MY_MENTOR_REQ [{5,"M",60,"s",1,7,0}])"},
        {"MY_STUDENT_REQ", 0x00002023, Wire().count(0), "MY_STUDENT_REQ []"},
        {"FIRE_STUDENT_REQ", 0x00002025, Wire().i8(0).count(1).i32(9).str("a").str("b"),
         R"(FIRE_STUDENT_REQ 0 [{9,"a","b"}])"},
        {"ONE_MENTOR_REQ", 0x00002022, Wire().i32(1).i64(2).i64(3).i32(4).i32(5).i32(6),
         "ONE_MENTOR_REQ {1,2,3,4,5,6}"},
        {"FRIEND_LIST_REQ", 0x00001E30,
         Wire().i8(2).count(1).i32(11).str("F").i8(1).i32(30).i16(-2).str("g").str("h").i32(8).i8(1),
         R"(FRIEND_LIST_REQ 2 [{11,"F",1,30,-2,"g","h",8,1}])"},
        {"NOTIFY_ONLINE_REQ", 0x00001E31, Wire().i8(2).i8(1).i32(77), "NOTIFY_ONLINE_REQ 2 1 77"},
        {"VIEW_PLAYERINFO_REQ", 0x00001E28,
         Wire().i32(3).str("P").i8(2).i32(10).i16(20).str("a").str("b").i8(1).str("c").i32(30).i32(40).str("d").i8(1)
             .block(std::string("\x01\x00", 2)),
         R"(VIEW_PLAYERINFO_REQ {3,"P",2,10,20,"a","b",1,"c",30,40,"d",1,"\x01\x00"})"},
        // The int64 keeps only its low byte (0xEF).
        {"BLACK_LIST_REQ", 0x00001E29,
         Wire().i8(0).count(1).i32(4).str("B").i8(1).i32(2).i16(3).str("t").i64(0x1234567890ABCDEFLL).i8(5),
         R"(BLACK_LIST_REQ 0 [{4,"B",1,2,3,"t",-17,5}])"},
        {"CHAT_BROADCAST_REQ", 0x0000201A, Wire().i8(1).i32(100).str("Wu").str("hi all").i32(9).i8(3).i16(12),
         R"(CHAT_BROADCAST_REQ {1,100,"Wu","hi all",9,3,12})"},
        {"VOICE_BROADCAST_REQ", 0x0000201C,
         Wire().i32(555).i8(2).i32(100).str("Wu").str("fmt").block("VOX").str("txt").i8(4).i32(1500).i8(1).i16(6),
         R"(VOICE_BROADCAST_REQ {555,2,100,"Wu","fmt","VOX","txt",4,1500,1,6})"},
        {"VOICE_BROADCAST_WITHOUT_DATA_REQ", 0x0000201D,
         Wire().i32(555).i8(2).i32(100).str("Wu").str("txt").i8(4).i32(1500).i8(1).i16(6),
         R"(VOICE_BROADCAST_WITHOUT_DATA_REQ {555,2,100,"Wu","","","txt",4,1500,1,6})"},
        {"VOICE_DATA_RES", 0x8000201E, Wire().i32(555).str("s").block("DATA"), R"(VOICE_DATA_RES 555 "s" "DATA")"},
    });
}
