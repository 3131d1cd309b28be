#pragma once

#include <jni.h>

#include <string>
#include <type_traits>

namespace jni {

/// A Java string as UTF-8; empty for null.
std::string toText(JNIEnv& env, jstring text);

/// The static methods of one Java class, callable from any thread. The JNI signature follows from the C++ types:
/// void, bool, int, jlong, double and std::string. A class or method that is missing, or throws, gives the fallback.
///
///     bridge.call("pay", 104);                                // pay(I)V
///     bridge.ask("hasRewardAd", false, std::string("tag"));   // hasRewardAd(Ljava/lang/String;)Z
class JavaClass {
public:
    /// Make it on a Java thread: on a phone, a thread of our own can't find the application's classes.
    JavaClass(JavaVM& machine, const char* path);
    ~JavaClass();
    JavaClass(const JavaClass&) = delete;
    JavaClass& operator=(const JavaClass&) = delete;

    template <class... Args>
    void call(const char* name, const Args&... args) const {
        const Call call(*this, name, signatureOf<void, Args...>());
        if (call.method) call.env->CallStaticVoidMethod(class_, call.method, call.toJava(args)...);
    }

    template <class Result, class... Args>
    Result ask(const char* name, Result fallback, const Args&... args) const {
        const Call call(*this, name, signatureOf<Result, Args...>());
        if (!call.method) return fallback;
        const auto result = (call.env->*Type<Result>::kCaller)(class_, call.method, call.toJava(args)...);
        if (call.env->ExceptionCheck()) return fallback;
        if constexpr (std::is_same_v<Result, std::string>) {
            return result ? toText(*call.env, static_cast<jstring>(result)) : fallback;
        } else {
            return result;
        }
    }

private:
    template <class T>
    struct Type;

    /// The method looked up. Its end frees the local references made since, and drops what the method threw.
    struct Call {
        Call(const JavaClass& owner, const char* name, const std::string& signature);
        ~Call();
        Call(const Call&) = delete;
        Call& operator=(const Call&) = delete;

        jobject toJava(const std::string& text) const;
        auto toJava(auto number) const { return number; }

        JNIEnv* env = nullptr;
        jmethodID method = nullptr;
    };

    template <class Result, class... Args>
    static std::string signatureOf() {
        return (std::string("(") + ... + Type<Args>::kCode) + ")" + Type<Result>::kCode;
    }

    JavaVM& machine_;
    jclass class_ = nullptr;
};

template <>
struct JavaClass::Type<void> {
    static constexpr auto kCode = "V";
};
template <>
struct JavaClass::Type<bool> {
    static constexpr auto kCode = "Z";
    static constexpr auto kCaller = &JNIEnv::CallStaticBooleanMethod;
};
template <>
struct JavaClass::Type<int> {
    static constexpr auto kCode = "I";
    static constexpr auto kCaller = &JNIEnv::CallStaticIntMethod;
};
template <>
struct JavaClass::Type<jlong> {
    static constexpr auto kCode = "J";
    static constexpr auto kCaller = &JNIEnv::CallStaticLongMethod;
};
template <>
struct JavaClass::Type<double> {
    static constexpr auto kCode = "D";
    static constexpr auto kCaller = &JNIEnv::CallStaticDoubleMethod;
};
template <>
struct JavaClass::Type<std::string> {
    static constexpr auto kCode = "Ljava/lang/String;";
    static constexpr auto kCaller = &JNIEnv::CallStaticObjectMethod;
};

}  // namespace jni
