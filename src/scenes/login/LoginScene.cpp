#include "scenes/login/LoginScene.h"

#include <fmt/core.h>

#include "base/Utf8.h"
#include "core/Globals.h"
#include "core/LayoutNode.h"
#include "core/NativeShell.h"
#include "core/Navigator.h"
#include "core/utility.h"
#include "core/web/WebService.h"
#include "core/widgets/Effect.h"
#include "model/rules/Login.h"
#include "model/save/FileCache.h"
#include "platform/actions/Actions.h"
#include "platform/scene/Sprite.h"
#include "scenes/login/DlgTiaoKuan.h"

namespace tovrane {

namespace {

constexpr int kNoticeRowLength = 15;
constexpr double kPauseAfterCertifying = 0.1;

void bindSave(std::int64_t uid, std::string deviceId) {
    GameData& game = mFileCache->getCache();
    game.user.uid = uid;
    game.user.deviceId = std::move(deviceId);
    game.save();
}

/// These decide whether the save is barred for good, so none of them may be guessed.
void requireIdentity(const ReplyValue& record) {
    record.whole("id");
    record.text("deviceId");
    record.time("loginTime");
    record.time("time");
}

}  // namespace

LoginScene::LoginScene() : BaseScene("LoginScene"), layout_(add<LayoutNode>("ccs/LoginNode.csb")) {
    layout_.centerOnScreen();
    utility::adjustCoordUpDown(find("txt_warn"), utility::Direction::Down);
    utility::adjustCoordUpDown(find("btn_notice"), utility::Direction::Down);

    find("bg").onTap([this] { requestLogin(); });
    layout_.onClick("btn_notice", [this] { showNotice(); });
    layout_.onClick("node_notice/btn_back", [this] { find("node_notice").hide(); });
    layout_.onClick("btn_tiaokuan", [this] { showAgreement(); });

    find("btn_start").run(act::forever(act::blink(1, 1)));
    add<Effect>(FluxayEffect_1).setNodeShader(find<Sprite>("logo"), "fluxay_1");
    if (const std::string_view group = nativeShell::chatGroupNumber(); !group.empty()) {
        layout_.setText("lbl_qqun", fmt::format("官方群：{}", group));
    }
}

void LoginScene::onEnter() {
    playMusic("login");
}

void LoginScene::requestLogin() {
    web().get("login", {{"pt", nativeShell::platformCode()}, web().installation()},
              whileAlive([this](const Reply& reply) {
                  if (!reply.ok()) return;
                  requireIdentity(reply.data());
                  mSerData->init(reply.data().json());
                  admit();
              }));
}

void LoginScene::admit() {
    GameData& game = mFileCache->getCache();
    const ServerRecord& account = mSerData->data;
    // The time that the game was closed is not play time.
    game.lasttime = now();

    switch (judgeLogin(mFileCache->hasSave() ? &game.user : nullptr, account)) {
        case LoginVerdict::NewGame: bindSave(account.id, account.deviceId); [[fallthrough]];
        case LoginVerdict::Accept: return mGameWorld->navigator().enterLoading();
        case LoginVerdict::Certify: return certLocalSave();
        case LoginVerdict::BarForGood:
            game.user.illegal = 1;
            game.save();
            [[fallthrough]];
        case LoginVerdict::Refuse: return showTip("用户不合法,请联系管理员");
    }
}

void LoginScene::certLocalSave() {
    web().get("cert", {}, [scene = weakSelf()](const Reply& reply) {
        if (!reply.ok()) return;
        bindSave(reply.data().whole("uid"), reply.data().text("deviceId"));
        mSerData->data.iscert = 1;
        if (const auto self = scene.lock())
            self->after(kPauseAfterCertifying, [] { mGameWorld->navigator().enterLoading(); });
    });
}

void LoginScene::showNotice() {
    find("node_notice").show();
    web().askNotice(whileAlive([this](const std::string& text) {
        layout_.setText("txt_content", CutStrContentUTF8(text, kNoticeRowLength));
    }));
}

void LoginScene::showAgreement() {
    if (agreement_ == nullptr) agreement_ = &add<DlgTiaoKuan>();
    agreement_->centerOnScreen();
    agreement_->show();
}

}  // namespace tovrane
