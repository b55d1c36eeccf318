package com.vorq.vexmoor;

import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.List;

/**
 * Plays the Android activity against libvexmoor.so. It lacks exitGame on purpose, and its moreGame throws.
 * Arguments: the paths of libvexmoor.so and of the probe library.
 */
public class AppActivity {
    static native void androidLollipop();
    static native void setStateStart();
    static native void setStateStop();

    // The probe's natives, which make the game call back.
    static native boolean usesEffectsMixer();
    static native void startCrashHandler(String folder);
    static native void claimAwardOnNativeThread(int day);
    static native boolean callBrokenMethodsLeavesException();
    static native String greetThroughNative(String suffix);

    private static final List<String> calls = new ArrayList<>();

    static void sendDumpFiles() { calls.add("sendDumpFiles"); }
    static void awardClaimed(int day) { calls.add("awardClaimed " + day); }
    static void moreGame() { throw new IllegalStateException("no shop"); }
    static String greeting() { return "hello"; }

    private static void expect(Object actual, Object wanted) {
        if (!wanted.equals(actual))
            throw new AssertionError("expected " + wanted + " but got " + actual);
    }

    public static void main(String[] libraries) throws Exception {
        for (String library : libraries)
            System.load(library);

        setStateStop();
        setStateStart();
        expect(usesEffectsMixer(), false);
        androidLollipop();
        expect(usesEffectsMixer(), true);

        expect(callBrokenMethodsLeavesException(), false);
        claimAwardOnNativeThread(14);
        expect(greetThroughNative(", world"), "hello, world\uD83D\uDE00");

        Path folder = Files.createTempDirectory("vexmoor-test-");
        for (String name : List.of("a.dmp", "b.dmp"))
            Files.writeString(folder.resolve(name), "dump");
        startCrashHandler(folder.toString());
        for (Path packed : List.of(folder.resolve("a.zip"), folder.resolve("b.zip"), folder))
            Files.delete(packed);

        expect(calls, List.of("awardClaimed 14", "sendDumpFiles"));
    }
}
