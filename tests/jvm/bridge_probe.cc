// A library of its own, and so not a .cpp file: those are gathered into test programs whether or not there is a JDK.

#include "hosts/jvm/jni_host_bridge.h"

extern "C" JNIEXPORT jint JNICALL Java_HostActivity_callEveryHostMethod(JNIEnv* java, jclass) {
    velmora::JniHostBridge bridge(*java);
    bridge.setUserid("42");
    bridge.showAD();
    bridge.showBanner();
    bridge.closeBanner();
    return bridge.getSimtype();
}
