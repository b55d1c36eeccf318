// Installs the game's crash handler for the data folder given, and then makes one of the game's functions fault.

#include "engine/storage/FileUtils.h"
#include "game/app/CrashDump.h"
#include "game/app/JniUtil.h"

int main(int count, char** arguments)
{
    if (count != 2)
        return 2;
    engine::FileUtils::setWritablePath(arguments[1]);
    vexmoor::CrashDump::InitCrashDump();

    // Not null, which the sanitizers would catch before the processor does.
    vexmoor::JniUtil::CStr2Jstring(reinterpret_cast<JNIEnv_*>(64), "");
}
