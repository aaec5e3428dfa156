#pragma once

#include "core/BaseScene.h"

namespace tovrane {

class LayoutNode;

/// The title screen. A tap logs in, and the service's answer decides whether the save on this device may be used.
class LoginScene : public BaseScene {
public:
    LoginScene();

private:
    void onEnter() override;

    void requestLogin();
    void admit();
    void certLocalSave();
    void showNotice();
    void showAgreement();

    LayoutNode& layout_;
    Node* agreement_ = nullptr;
};

}  // namespace tovrane
