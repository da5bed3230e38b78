#pragma once

#include <jni.h>

#include "data/services.h"

namespace velmora {

/// Calls the static methods of the Java class HostActivity. One that is missing or throws is logged and does nothing.
/// It serves only the thread whose environment it is given.
class JniHostBridge : public HostBridge {
public:
    explicit JniHostBridge(JNIEnv& java) : java_(java) {}

    int getSimtype() override;
    void setUserid(const std::string& accountId) override;
    void showAD() override { callPlain("ShowAD"); }
    void showBanner() override { callPlain("ShowBanner"); }
    void closeBanner() override { callPlain("CloseBanner"); }

private:
    /// Looks the method up and passes it, with its class, to `invoke`. Says whether all went well.
    template <class Invoke>
    bool call(const char* name, const char* signature, Invoke invoke);
    void callPlain(const char* name);

    JNIEnv& java_;
};

}  // namespace velmora
