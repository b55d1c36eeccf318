// Loaded beside libvexmoor.so by the test activity, to make the game call into Java.

#include "engine/core/JavaBridge.h"
#include "engine/storage/FileUtils.h"
#include "game/app/CrashDump.h"
#include "game/app/JniUtil.h"

#include <jni.h>

#include <csignal>
#include <thread>

using namespace vexmoor;

namespace {

// Copies the characters before releasing them, as the pointer is invalid afterwards.
std::string textOf(JNIEnv* env, jstring text)
{
    const char* characters = env->GetStringUTFChars(text, nullptr);
    std::string copy = characters;
    env->ReleaseStringUTFChars(text, characters);
    return copy;
}

} // namespace

extern "C" {

JNIEXPORT jboolean Java_com_vorq_vexmoor_AppActivity_usesEffectsMixer(JNIEnv*, jclass)
{
    return JniUtil::s_bAndroidLollipop.load();
}

JNIEXPORT void Java_com_vorq_vexmoor_AppActivity_startCrashHandler(JNIEnv* env, jclass, jstring folder)
{
    // A desktop virtual machine runs on faults of its own, so it gets its handlers back.
    constexpr int SIGNALS[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL};
    struct sigaction handlers[std::size(SIGNALS)];
    for (std::size_t i = 0; i < std::size(SIGNALS); ++i)
        sigaction(SIGNALS[i], nullptr, &handlers[i]);

    // The folder is set before the handler is installed, the same order as in the crashing
    // program.
    FileUtils::setWritablePath(textOf(env, folder));
    CrashDump::InitCrashDump();

    for (std::size_t i = 0; i < std::size(SIGNALS); ++i)
        sigaction(SIGNALS[i], &handlers[i], nullptr);
}

JNIEXPORT void Java_com_vorq_vexmoor_AppActivity_claimAwardOnNativeThread(JNIEnv*, jclass, jint day)
{
    // The temporary thread joins at the end of this statement, so the award has been handled when
    // Java gets control back.
    std::jthread([day] {
        JniUtil::awardClaimed(day);
        // JNI requires an attached native thread to detach before it ends.
        JavaBridge::machine.load()->DetachCurrentThread();
    });
}

// False is the good outcome: the missing class was not found and no Java exception is left pending
// after the three calls.
JNIEXPORT jboolean Java_com_vorq_vexmoor_AppActivity_callBrokenMethodsLeavesException(JNIEnv* env, jclass)
{
    JniUtil::JniMethodInfo info;
    JniUtil::exitGame();
    JniUtil::moreGame();
    return JniUtil::getStaticMethodInfo(info, "no/such/Class", "run", "()V") || env->ExceptionCheck();
}

JNIEXPORT jstring Java_com_vorq_vexmoor_AppActivity_greetThroughNative(JNIEnv* env, jclass, jstring suffix)
{
    JniUtil::JniMethodInfo info;
    if (!JniUtil::getStaticMethodInfo(info, JniUtil::ACTIVITY_CLASS_NAME, "greeting", "()Ljava/lang/String;"))
        return nullptr;
    const std::string greeting = JniUtil::GetNativeString(info);
    // The emoji takes four bytes in UTF-8, a form that JNI's modified UTF-8 does not have, so it
    // exercises the conversion in CStr2Jstring.
    return JniUtil::CStr2Jstring(env, (greeting + textOf(env, suffix) + "😀").c_str());
}

} // extern "C"
