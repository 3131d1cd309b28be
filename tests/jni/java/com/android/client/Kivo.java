package com.android.client;

import java.util.ArrayList;
import java.util.List;

/** A small host for the tests. It notes what it is asked, and on purpose lacks some of the methods. */
public final class Kivo {
    private static final List<String> calls = new ArrayList<>();
    private static final int PAID = 0;
    private static final int FAILED = 1;
    private static final int CANCELLED = 2;

    static void note(String call) { calls.add(call); }

    // For the test itself.

    public static void load(String library) { System.load(library); }

    public static String takeCalls() {
        String all = String.join("; ", calls);
        calls.clear();
        return all;
    }

    public static void reportEverything() throws InterruptedException {
        onOwnThread(() -> {
            rr(true, 3);
            sns(1, false, 7);
            aws(2, "shown");
            awd(2, null);
            pe("unheard");
        });
    }

    /** A purchase that failed, the same one cancelled, and a video that was closed before its end. */
    public static void reportFailures(int payId, int videoType) throws InterruptedException {
        onOwnThread(() -> {
            pr(payId, FAILED);
            pr(payId, CANCELLED);
            rr(false, videoType);
        });
    }

    public static long lengthOf(String text) { return text.codePointCount(0, text.length()); }
    public static double parse(String text) { return Double.parseDouble(text); }

    // The host's services.

    public static void pay(int payId) throws InterruptedException { onOwnThread(() -> pr(payId, PAID)); }
    public static boolean hasRewardAd(String tag) { return tag.equals("freevideo"); }
    public static void showRewardAd(String tag, int type) { note("video " + tag + " " + type); }
    public static void trackEvent(String name, String parameters) { note("event " + name + " " + parameters); }
    public static void rate() { note("rate"); }
    public static String getConfig(int index) { return index == 11 ? "user \uD83E\uDD94" : null; }
    public static boolean isLogin() { throw new IllegalStateException("the network's library is not ready"); }

    public static void pushLocalMessage(
            String key, String title, String text, int time, int interval, boolean sound, String name, String info) {
        note(String.join(" ", "push", key, title, text, "" + time, "" + interval, "" + sound, name, info));
    }

    private static void onOwnThread(Runnable work) throws InterruptedException {
        Thread thread = new Thread(work);
        thread.start();
        thread.join();
    }

    private static native void pr(int payId, int status);
    private static native void rr(boolean ok, int type);
    private static native void sns(int kind, boolean ok, int value);
    private static native void aws(int kind, String tag);
    private static native void awd(int kind, String tag);
    private static native void pe(String text);
}
