#pragma once

#include "game/Prelude.h"

#include <atomic>
#include <string>

// The types behind JNIEnv, jclass, jmethodID and jstring, so that callers need no Java headers.
// NOLINTBEGIN(bugprone-reserved-identifier)
struct JNIEnv_;
class _jclass;
struct _jmethodID;
class _jstring;
// NOLINTEND(bugprone-reserved-identifier)

namespace vexmoor {

/// Calls from the game into the Android activity. Where there is no virtual machine, as on the desktop, or the activity
/// lacks a method, the call does nothing.
class JniUtil {
public:
    struct JniMethodInfo {
        JNIEnv_* env = nullptr;
        _jclass* classID = nullptr; ///< a local reference, which the caller deletes
        _jmethodID* methodID = nullptr;
    };

    static constexpr const char* ACTIVITY_CLASS_NAME = "com/vorq/vexmoor/AppActivity";
    static constexpr const char* SEND_DUMP_FILE_METHOD_NAME = "sendDumpFiles";
    static constexpr const char* SEND_DUMP_FILE_METHOD_SIGNATURE = "()V";
    static constexpr const char* AWARD_CLAIMED_METHOD_NAME = "awardClaimed";
    static constexpr const char* AWARD_CLAIMED_METHOD_SIGNATURE = "(I)V";
    static constexpr const char* EXIT_GAME_METHOD_NAME = "exitGame";
    static constexpr const char* EXIT_GAME_METHOD_SIGNATURE = "()V";
    static constexpr const char* MORE_GAME_METHOD_NAME = "moreGame";
    static constexpr const char* MORE_GAME_METHOD_SIGNATURE = "()V";

    /// Android 5 or later: effects go through `FmodAudioEngine`. The activity sets it, on its own thread, before the
    /// start hook runs.
    static inline std::atomic<bool> s_bAndroidLollipop = false;

    static void sendDumpFiles();
    static void awardClaimed(int day);
    static void exitGame();
    static void moreGame();

    static bool getStaticMethodInfo(JniMethodInfo& info, const char* className, const char* methodName,
                                    const char* signature);
    /// The calling thread's environment, attaching the thread if need be; null without a virtual machine.
    static JNIEnv_* getJNIEnv();
    static _jstring* CStr2Jstring(JNIEnv_* env, const char* text);
    /// Calls a resolved method that returns a string, and deletes the class reference.
    static std::string GetNativeString(JniMethodInfo& info);
};

} // namespace vexmoor

// What the activity calls. A host that plays the activity calls them with nulls.
extern "C" {
void Java_com_vorq_vexmoor_AppActivity_androidLollipop(JNIEnv_* env, _jclass* activity);
void Java_com_vorq_vexmoor_AppActivity_setStateStart(JNIEnv_* env, _jclass* activity);
void Java_com_vorq_vexmoor_AppActivity_setStateStop(JNIEnv_* env, _jclass* activity);
}
