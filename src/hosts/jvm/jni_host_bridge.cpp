/*
 * Reaches the static methods of a Java class through JNI. Each request passes through `call`,
 * which looks up the class and method anew, lets a lambda make the typed call, and then clears and
 * logs a Java exception.
 */
#include "hosts/jvm/jni_host_bridge.h"

#include "engine/core/log.h"

namespace velmora {
namespace {

constexpr const char* kHostClass = "HostActivity";
constexpr int kReferencesPerCall = 4;

}  // namespace

template <class Invoke>
bool JniHostBridge::call(const char* name, const char* signature, Invoke invoke) {
    // The whole game is one native call, so local references would otherwise pile up.
    const bool framed = java_.PushLocalFrame(kReferencesPerCall) == JNI_OK;
    // A lookup that fails gives null and leaves an exception pending, so the later steps are
    // skipped and `failed` becomes true.
    const jclass host = framed ? java_.FindClass(kHostClass) : nullptr;
    const jmethodID method = host ? java_.GetStaticMethodID(host, name, signature) : nullptr;
    if (method) invoke(host, method);

    const bool failed = java_.ExceptionCheck();
    // Left pending, the exception would disturb the next JNI call.
    java_.ExceptionClear();
    if (framed) java_.PopLocalFrame(nullptr);
    if (failed) logWarn("{}.{}{} {}", kHostClass, name, signature, method ? "threw an exception" : "is missing");
    return !failed;
}

void JniHostBridge::callPlain(const char* name) {
    call(name, "()V", [this](jclass host, jmethodID method) { java_.CallStaticVoidMethod(host, method); });
}

int JniHostBridge::getSimtype() {
    int kind = 0;
    const auto ask = [&](jclass host, jmethodID method) { kind = java_.CallStaticIntMethod(host, method); };
    // After an exception the returned value means nothing, so the answer is 0.
    return call("getSimType", "()I", ask) ? kind : 0;
}

void JniHostBridge::setUserid(const std::string& accountId) {
    call("setUserid", "(Ljava/lang/String;)V", [&](jclass host, jmethodID method) {
        if (const jstring text = java_.NewStringUTF(accountId.c_str())) java_.CallStaticVoidMethod(host, method, text);
    });
}

}  // namespace velmora
