/*
 * Logs the player in and decides what becomes of the save on this device. A tap passes through
 * requestLogin to sendLogin; a good reply is stored in the shared server record, from which admit
 * reaches its verdict: enter, certify the save first, or refuse. A failure goes to onLoginFailed,
 * which may schedule sendLogin again. The attempt number, the failure count and the retry task
 * together keep at most one repeat waiting.
 */
#include "scenes/login/LoginScene.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>

#include <fmt/core.h>

#include "base/Clock.h"
#include "base/Utf8.h"
#include "core/Globals.h"
#include "core/Host.h"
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
/// The pauses before the login is sent again double from this up to the longest, and each is cut by up to a quarter.
constexpr double kFirstRetrySeconds = 2;
constexpr double kLongestRetrySeconds = 60;
constexpr double kRetryJitter = 0.25;

double retryPause(int failures, RandomSource& random) {
    // The pauses run 2, 4, 8, 16, 32 and then 60 s, since 2 × 32 = 64 is over the limit. Capping
    // the exponent keeps the power small however long the failures go on. The jitter comes last,
    // so a pause of 60 s can shrink to 45 s but never exceeds the limit.
    const double pause = std::min(kFirstRetrySeconds * std::exp2(std::min(failures, 10)), kLongestRetrySeconds);
    return pause * (1 - kRetryJitter * random.real());
}

/// A service that is busy or failing, or one that did not answer, may let the player in on a later try.
bool mayMend(int status) {
    // 0 stands for no answer at all and 429 is HTTP's "too many requests". Other client errors
    // would meet the same answer again, so they are not repeated.
    return status == 0 || status == 429 || status >= 500;
}

std::uint64_t deviceSeed() {
    const Host& host = mGameWorld->host();
    // The installation tells devices apart, and the clock tells apart the starts on one device.
    return std::hash<std::string>{}(host.installationId) ^ static_cast<std::uint64_t>(host.clock.now());
}

void bindSave(std::int64_t uid, std::string deviceId) {
    GameData& game = mFileCache->getCache();
    game.user.uid = uid;
    game.user.deviceId = std::move(deviceId);
    game.save();
}

/// These decide whether the save is barred for good, so none of them may be guessed.
void requireIdentity(const ReplyValue& record) {
    // The values are dropped: the calls are made for the check that each field gets as it is read.
    record.whole("id");
    record.text("deviceId");
    record.time("loginTime");
    record.time("time");
}

}  // namespace

LoginScene::LoginScene()
    : BaseScene("LoginScene"), layout_(add<LayoutNode>("ccs/LoginNode.csb")), pauses_(deviceSeed()) {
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
    // While a repeat is waiting, a tap only shows the tip, so tapping cannot get around the pause.
    if (retry_.active()) return showTip("正在重新登录，请稍候");
    sendLogin();
}

void LoginScene::sendLogin() {
    const int attempt = ++attempt_;
    web().get("login", {{"pt", nativeShell::platformCode()}, web().installation()},
              whileAlive([this](const Reply& reply) {
                  // An answer of whatever kind ends the repeats and resets the pause, even when it
                  // belongs to an older attempt.
                  retry_.cancel();
                  failures_ = 0;
                  if (!reply.ok()) return;
                  // Comes before the record is stored, because `admit` judges by what is stored.
                  requireIdentity(reply.data());
                  mSerData->init(reply.data().json());
                  admit();
              }),
              Overlay::Shown, whileAlive([this, attempt](int status) { onLoginFailed(attempt, status); }));
}

void LoginScene::onLoginFailed(int attempt, int status) {
    // A login that a tap sent since has the say.
    if (attempt != attempt_ || retry_.active()) return;
    if (!mayMend(status)) {
        // The row of failures is broken, so a later one starts again from the shortest pause.
        failures_ = 0;
        return showTip("登录失败，请稍后再试");
    }
    // The count is raised after use: the first failure passes 0 and waits at most 2 s.
    const double pause = retryPause(failures_++, pauses_);
    // Rounded up, so a pause of 1.6 s is announced as 2 and the login does not come later than
    // told.
    const auto seconds = static_cast<int>(std::ceil(pause));
    showTip(status == 0 ? fmt::format("网络连接失败，{}秒后自动重新登录", seconds)
                        : fmt::format("服务器繁忙，{}秒后自动重新登录", seconds));
    // Goes straight to sendLogin, as the check in requestLogin is meant for taps.
    retry_ = after(pause, [this] { sendLogin(); });
}

void LoginScene::admit() {
    GameData& game = mFileCache->getCache();
    const ServerRecord& account = mSerData->data;
    // The time that the game was closed is not play time.
    game.lasttime = now();

    switch (judgeLogin(mFileCache->hasSave() ? &game.user : nullptr, account)) {
        // A new game is tied to the account first and then enters like an accepted one.
        case LoginVerdict::NewGame: bindSave(account.id, account.deviceId); [[fallthrough]];
        case LoginVerdict::Accept: return mGameWorld->navigator().enterLoading();
        case LoginVerdict::Certify: return certLocalSave();
        case LoginVerdict::BarForGood:
            // Written to the save, so the bar outlasts this run; a plain refusal leaves the mark
            // alone.
            game.user.illegal = 1;
            game.save();
            [[fallthrough]];
        case LoginVerdict::Refuse: return showTip("用户不合法,请联系管理员");
    }
}

void LoginScene::certLocalSave() {
    // Holds the scene weakly instead of using `whileAlive`: once the service has certified the
    // save, it must be bound even if the scene is gone. Only moving on needs the scene.
    web().get("cert", {}, [scene = weakSelf()](const Reply& reply) {
        if (!reply.ok()) return;
        bindSave(reply.data().whole("uid"), reply.data().text("deviceId"));
        // The stored record dates from the login, before the certificate, so it is brought up to
        // date by hand.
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
    // Made on first use and kept, since accepting merely hides it.
    if (agreement_ == nullptr) agreement_ = &add<DlgTiaoKuan>();
    agreement_->centerOnScreen();
    agreement_->show();
}

}  // namespace tovrane
