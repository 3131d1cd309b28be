/*
 * Carries static calls from native threads to Java, and strings across as UTF-8 bytes. The
 * constructor resolves the class once and keeps it by a global reference. Each Call then attaches
 * the current thread if needed, opens a frame for local references and looks up the method; its
 * destructor closes that frame. A Call that can't be set up keeps a null method, which the
 * templates in the header test before they use it.
 */
#include "host/jni/JavaClass.h"

namespace jni {
namespace {

// A string argument takes four of these in toJava: the bytes, the String class, the charset name
// and the result.
constexpr jint kLocalReferences = 32;
// Java does the converting: JNI's own "UTF" is not UTF-8 for an emoji, and aborts on a damaged text.
constexpr auto kCharset = "UTF-8";
constexpr auto kStringClass = "java/lang/String";

/// A thread of ours is attached as a daemon, so that it never keeps the machine from ending.
JNIEnv* environmentOf(JavaVM& machine) {
    void* env = nullptr;
    if (machine.GetEnv(&env, JNI_VERSION_1_6) != JNI_OK) machine.AttachCurrentThreadAsDaemon(&env, nullptr);
    return static_cast<JNIEnv*>(env);
}

}  // namespace

std::string toText(JNIEnv& env, jstring text) {
    if (!text) return {};
    const jmethodID getBytes = env.GetMethodID(env.FindClass(kStringClass), "getBytes", "(Ljava/lang/String;)[B");
    const auto bytes = static_cast<jbyteArray>(env.CallObjectMethod(text, getBytes, env.NewStringUTF(kCharset)));
    if (env.ExceptionCheck()) return {};

    const jsize size = env.GetArrayLength(bytes);
    std::string copy(size, '\0');
    env.GetByteArrayRegion(bytes, 0, size, reinterpret_cast<jbyte*>(copy.data()));
    return copy;
}

JavaClass::JavaClass(JavaVM& machine, const char* path) : machine_(machine) {
    JNIEnv* env = environmentOf(machine);
    if (!env) return;
    const jclass found = env->FindClass(path);
    // A class that isn't found leaves an exception pending, under which most JNI functions may not
    // be called. `class_` then stays null, and each Call on this object gives up early.
    env->ExceptionClear();
    class_ = static_cast<jclass>(env->NewGlobalRef(found));
    env->DeleteLocalRef(found);
}

JavaClass::~JavaClass() {
    if (JNIEnv* env = class_ ? environmentOf(machine_) : nullptr) env->DeleteGlobalRef(class_);
}

JavaClass::Call::Call(const JavaClass& owner, const char* name, const std::string& signature) {
    JNIEnv* attached = owner.class_ ? environmentOf(owner.machine_) : nullptr;
    if (!attached) return;
    if (attached->PushLocalFrame(kLocalReferences) != JNI_OK) {
        attached->ExceptionClear();
        return;
    }
    // Set only once the frame is pushed, so that the destructor never pops a frame that isn't its
    // own.
    env = attached;
    method = env->GetStaticMethodID(owner.class_, name, signature.c_str());
}

JavaClass::Call::~Call() {
    if (!env) return;
    // Clears a failed method lookup as well as what the method threw.
    env->ExceptionClear();
    env->PopLocalFrame(nullptr);
}

jobject JavaClass::Call::toJava(const std::string& text) const {
    const auto size = static_cast<jsize>(text.size());
    const jbyteArray bytes = env->NewByteArray(size);
    if (!bytes) return nullptr;
    env->SetByteArrayRegion(bytes, 0, size, reinterpret_cast<const jbyte*>(text.data()));
    const jclass type = env->FindClass(kStringClass);
    return env->NewObject(type, env->GetMethodID(type, "<init>", "([BLjava/lang/String;)V"), bytes,
                          env->NewStringUTF(kCharset));
}

}  // namespace jni
