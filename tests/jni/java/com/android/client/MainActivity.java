package com.android.client;

/** Stands for the host's main activity, which is the one that sends e-mail. */
public final class MainActivity {
    public static void PostEmail(String address, String subject) { Kivo.note("email " + address + " " + subject); }
}
