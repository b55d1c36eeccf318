/*
 * Calls static methods of the Java activity, looking class and method up by name each time, and
 * exports the functions that the activity calls in return. `JNI_OnLoad` stores the virtual machine
 * on which outgoing calls depend; until then `getJNIEnv` gives null and the lookup returns false.
 * Local references are deleted by hand, because a thread attached from native code has no Java
 * frame whose return would free them.
 */
#include "game/app/JniUtil.h"

#include "engine/core/JavaBridge.h"
#include "game/app/FmodAudioEngine.h"
#include "platform/Analytics.h"
#include "platform/EffectsMixer.h"

#include <jni.h>

#include <cstring>

namespace vexmoor {

namespace {

/// True when the last call threw. A pending exception would make every later call on this thread illegal.
bool clearException(JNIEnv* env)
{
    const bool thrown = env->ExceptionCheck();
    env->ExceptionClear();
    return thrown;
}

// The arguments pass through C varargs unchecked, so their types must match the signature, as the
// `jint` in `awardClaimed` matches `(I)V`.
template <class... Arguments>
void callActivity(const char* method, const char* signature, Arguments... arguments)
{
    JniUtil::JniMethodInfo info;
    if (!JniUtil::getStaticMethodInfo(info, JniUtil::ACTIVITY_CLASS_NAME, method, signature))
        return;
    info.env->CallStaticVoidMethod(info.classID, info.methodID, arguments...);
    clearException(info.env);
    info.env->DeleteLocalRef(info.classID);
}

} // namespace

void JniUtil::sendDumpFiles()
{
    callActivity(SEND_DUMP_FILE_METHOD_NAME, SEND_DUMP_FILE_METHOD_SIGNATURE);
}

void JniUtil::awardClaimed(int day)
{
    callActivity(AWARD_CLAIMED_METHOD_NAME, AWARD_CLAIMED_METHOD_SIGNATURE, static_cast<jint>(day));
}

void JniUtil::exitGame()
{
    callActivity(EXIT_GAME_METHOD_NAME, EXIT_GAME_METHOD_SIGNATURE);
}

void JniUtil::moreGame()
{
    callActivity(MORE_GAME_METHOD_NAME, MORE_GAME_METHOD_SIGNATURE);
}

bool JniUtil::getStaticMethodInfo(JniMethodInfo& info, const char* className, const char* methodName,
                                  const char* signature)
{
    JNIEnv* env = getJNIEnv();
    if (!env)
        return false;
    // Android searches with the class loader of the calling Java frame. A thread attached from
    // native code has no such frame, so the activity's class is not found there and the result is
    // false.
    jclass type = env->FindClass(className);
    if (clearException(env))
        return false;
    jmethodID method = env->GetStaticMethodID(type, methodName, signature);
    // `info` is filled only on success, so on this path the caller has no reference to delete and
    // it is done here.
    if (clearException(env)) {
        env->DeleteLocalRef(type);
        return false;
    }
    info = {env, type, method};
    return true;
}

JNIEnv* JniUtil::getJNIEnv()
{
    JavaVM* machine = JavaBridge::machine;
    if (!machine)
        return nullptr;
    void* env = nullptr;
    // A thread that is already attached gets its environment at once, and a detached one is
    // attached first. Any other status ends as null.
    jint status = machine->GetEnv(&env, JNI_VERSION_1_4);
    if (status == JNI_EDETACHED)
        status = machine->AttachCurrentThread(&env, nullptr);
    return status == JNI_OK ? static_cast<JNIEnv*>(env) : nullptr;
}

// Gives a local reference that the caller has to delete, or null when Java threw.
jstring JniUtil::CStr2Jstring(JNIEnv* env, const char* text)
{
    const auto length = static_cast<jsize>(std::strlen(text));
    if (length == 0)
        return env->NewStringUTF("");

    // NewStringUTF takes Java's modified UTF-8, which has no four-byte characters.
    jclass type = env->FindClass("java/lang/String");
    if (clearException(env))
        return nullptr;
    // This constructor decodes standard UTF-8, so a four-byte emoji becomes the surrogate pair
    // that a Java string holds.
    jmethodID constructor = env->GetMethodID(type, "<init>", "([BLjava/lang/String;)V");
    jobject result = nullptr;
    if (!clearException(env)) {
        jbyteArray bytes = env->NewByteArray(length);
        env->SetByteArrayRegion(bytes, 0, length, reinterpret_cast<const jbyte*>(text));
        jstring charset = env->NewStringUTF("utf-8");
        result = env->NewObject(type, constructor, bytes, charset);
        // If the constructor threw, `result` is null; the exception must go before the references
        // are deleted and the caller makes further calls.
        clearException(env);
        env->DeleteLocalRef(bytes);
        env->DeleteLocalRef(charset);
    }
    env->DeleteLocalRef(type);
    return static_cast<jstring>(result);
}

// Passes no arguments, so the method must take none. An exception, a null and an empty string all
// come back as empty text.
std::string JniUtil::GetNativeString(JniMethodInfo& info)
{
    JNIEnv* env = info.env;
    const auto result = static_cast<jstring>(env->CallStaticObjectMethod(info.classID, info.methodID));
    std::string text;
    if (!clearException(env) && result) {
        if (const char* characters = env->GetStringUTFChars(result, nullptr)) {
            text = characters;
            // The characters belong to the virtual machine; they are handed back only after `text`
            // has copied them.
            env->ReleaseStringUTFChars(result, characters);
        }
        env->DeleteLocalRef(result);
    }
    env->DeleteLocalRef(info.classID);
    return text;
}

} // namespace vexmoor

extern "C" {

// The runtime calls this while it loads the library, so the machine is known before Java can reach
// the functions below.
JNIEXPORT jint JNI_OnLoad(JavaVM* machine, void*)
{
    engine::JavaBridge::machine = machine;
    platform::Analytics::setJavaVM(machine);
    return JNI_VERSION_1_4;
}

JNIEXPORT void Java_com_vorq_vexmoor_AppActivity_androidLollipop(JNIEnv*, jclass)
{
    vexmoor::JniUtil::s_bAndroidLollipop = true;
}

JNIEXPORT void Java_com_vorq_vexmoor_AppActivity_setStateStart(JNIEnv*, jclass)
{
    // The atomic is read once, so the test and the call use the same pointer; it is null until
    // `Init` has run.
    if (platform::mixer::System* system = vexmoor::FmodAudioEngine::gSystem)
        system->mixerResume();
}

JNIEXPORT void Java_com_vorq_vexmoor_AppActivity_setStateStop(JNIEnv*, jclass)
{
    if (platform::mixer::System* system = vexmoor::FmodAudioEngine::gSystem)
        system->mixerSuspend();
}

} // extern "C"
