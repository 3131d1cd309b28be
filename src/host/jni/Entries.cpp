/// The native methods of the bridge class. Java calls them on threads of its own, so they only copy and post.

#include "engine/base/Post.h"
#include "host/KivoSDK.h"
#include "host/jni/JniHost.h"

extern "C" {

JNIEXPORT jint JNI_OnLoad(JavaVM* machine, void*) {
    const auto host = std::make_shared<JniHost>(*machine, JniHost::kBridgeClass, THISTLEDOWN_ACTIVITY_CLASS);
    engine::post([host] { KivoSDK::setHost(host); });
    return JNI_VERSION_1_6;
}

JNIEXPORT void Java_com_android_client_Kivo_pr(JNIEnv*, jclass, jint payId, jint status) {
    KivoSDK::reportPayment(static_cast<PayType>(payId), static_cast<PayStatus>(status));
}

JNIEXPORT void Java_com_android_client_Kivo_rr(JNIEnv*, jclass, jboolean ok, jint type) {
    KivoSDK::reportRewardAd(ok, static_cast<VideoType>(type));
}

JNIEXPORT void Java_com_android_client_Kivo_sns(JNIEnv*, jclass, jint kind, jboolean ok, jint value) {
    KivoSDK::reportSocial(static_cast<SocialResult>(kind), ok, value);
}

JNIEXPORT void Java_com_android_client_Kivo_aws(JNIEnv* env, jclass, jint kind, jstring tag) {
    KivoSDK::reportAdShown(kind, jni::toText(*env, tag));
}

JNIEXPORT void Java_com_android_client_Kivo_awd(JNIEnv* env, jclass, jint kind, jstring tag) {
    KivoSDK::reportAdClosed(kind, jni::toText(*env, tag));
}

// The bridge class reports these too, and would throw if they were missing. The game has no use for them.
JNIEXPORT void Java_com_android_client_Kivo_lb(JNIEnv*, jclass, jboolean, jboolean, jstring, jstring) {}
JNIEXPORT void Java_com_android_client_Kivo_sr(JNIEnv*, jclass, jint, jboolean, jstring) {}
JNIEXPORT void Java_com_android_client_Kivo_url(JNIEnv*, jclass, jint, jboolean, jstring) {}
JNIEXPORT void Java_com_android_client_Kivo_awc(JNIEnv*, jclass, jint, jstring) {}
JNIEXPORT void Java_com_android_client_Kivo_lar(JNIEnv*, jclass, jstring) {}
JNIEXPORT void Java_com_android_client_Kivo_pe(JNIEnv*, jclass, jstring) {}
JNIEXPORT void Java_com_android_client_Kivo_ps(JNIEnv*, jclass, jstring) {}
JNIEXPORT void Java_com_android_client_Kivo_nd(JNIEnv*, jclass, jstring) {}
JNIEXPORT void Java_com_android_client_Kivo_hal(JNIEnv*, jclass) {}
JNIEXPORT void Java_com_android_client_Kivo_pv(JNIEnv*, jclass) {}
JNIEXPORT void Java_com_android_client_Kivo_gr(JNIEnv*, jclass) {}

}  // extern "C"
