#pragma once

#include "base/RandomSource.h"
#include "core/BaseScene.h"
#include "platform/scene/Task.h"

namespace tovrane {

class LayoutNode;

/// The title screen. A tap logs in, and the service's answer decides whether the save on this device may be used.
class LoginScene : public BaseScene {
public:
    LoginScene();

private:
    void onEnter() override;

    /// A tap: sends the login, unless one is already waiting to be sent again.
    void requestLogin();
    void sendLogin();
    /// A busy or unreachable service is asked again after a pause; a refusal is only told.
    void onLoginFailed(int attempt, int status);
    void admit();
    void certLocalSave();
    void showNotice();
    void showAgreement();

    LayoutNode& layout_;
    Node* agreement_ = nullptr;

    /// The number of the latest login sent: only its failure may lead to another.
    int attempt_ = 0;
    /// The failures in a row that a repeat may mend, which lengthen the pause before the next.
    int failures_ = 0;
    TaskHandle retry_;
    /// Spreads the repeats of players whom the same outage turned away. It is not the rules' source, whose sequence a
    /// fault of the network must not move.
    SeededRandom pauses_;
};

}  // namespace tovrane
