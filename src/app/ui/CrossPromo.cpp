/*
 * Builds the bar from whatever named parts its clip has, then switches those parts between two
 * layouts and answers their clicks. Parts are looked up by name and a missing one is skipped, so
 * the code runs with partial art or none. The column fills once the bar is on the stage and the
 * remote configuration is ready, in whichever order these come, and is rebuilt on each later
 * return to the start layout. Both web views share one pair of listeners, and the addresses they
 * give up end in openWithSystem, where the store-link rule decides.
 */
#include "app/ui/CrossPromo.h"

#include "app/Log.h"
#include "app/RiloAdsManager.h"
#include "app/controller/AutoResize.h"
#include "app/controller/ExternalResManager.h"
#include "app/controller/OutreachLinks.h"
#include "app/controller/ScreenSolution.h"
#include "app/huawei/Huawei.h"
#include "app/ui/RewardsCollection.h"
#include "app/ui/VovaViro.h"
#include "app/vo/GameData.h"
#include "platform/events/PointerEvent.h"
#include "platform/library/ClassRegistry.h"
#include "platform/library/Domain.h"
#include "platform/system/OpenUrl.h"
#include "platform/tween/TweenManager.h"
#include "platform/web/WebView.h"

namespace app::ui {

namespace {
constexpr const char* TAG = "ui.CrossPromo";
using controller::AutoResize;

std::shared_ptr<CrossPromo>& slot() {
    static std::shared_ptr<CrossPromo> s;
    return s;
}
}  // namespace

std::shared_ptr<CrossPromo> CrossPromo::getInstance() {
    if (!slot()) {
        // Without the library's art the bar is made under the name registered at the end of this
        // file, so callers still get a working object with no buttons.
        const bool art = platform::library::domain().canCreate("CrossPromo");
        slot() = platform::library::create<CrossPromo>(art ? "CrossPromo" : "ui.CrossPromo");
    }
    return slot();
}

void CrossPromo::resetForTests() {
    if (slot()) {
        // Tweens are ended while the column still owns the clips: frames_ holds weak references,
        // so columnFrames could not find them later.
        for (const auto& f : slot()->columnFrames()) platform::tweens().killTweensOf(*f);
        slot()->removeFromParent();
    }
    slot().reset();
}

CrossPromo::CrossPromo() = default;

// Its listeners (screen changes, the configuration's readiness) drop out with it.
CrossPromo::~CrossPromo() = default;

void CrossPromo::onConstructed() {
    MovieClip::onConstructed();
    setName("crossPromo");
    pin(BTN_MAP, AutoResize::TYPE_RELATIVE, 0, AutoResize::TYPE_RELATIVE, 0);
    pin(BTN_BACK, AutoResize::TYPE_RELATIVE, 0, AutoResize::TYPE_RELATIVE, 0);
    pin(BTN_COLLECTION, AutoResize::TYPE_RELATIVE, 0, AutoResize::TYPE_RELATIVE, 0);
    // When the clip has no collection button, pin adds nothing and the last entry belongs to
    // another part; comparing targets catches that. The raw pointer stays good as pins_ grows,
    // because the vector moves the unique_ptrs and not the objects they own.
    if (!pins_.empty() && pins_.back()->target() == getChildByName(BTN_COLLECTION)) collectionPin_ = pins_.back().get();
    pin(BTN_POLICY, AutoResize::TYPE_RELATIVE, 0, AutoResize::TYPE_RELATIVE, 1080);
    pin(BTN_WECHAT, AutoResize::TYPE_RELATIVE, 0, AutoResize::TYPE_RELATIVE, 1080);
    pin(BTN_HOME, AutoResize::TYPE_AUTO, 0, AutoResize::TYPE_RELATIVE, 0);
    pin(BTN_MORE, AutoResize::TYPE_RELATIVE, 0, AutoResize::TYPE_RELATIVE, 1080);
    pin(BTN_PARENT, AutoResize::TYPE_RELATIVE, 0, AutoResize::TYPE_RELATIVE, 1080);

    setPart(BTN_MORE, false);
    setPart(BTN_MAP, false);
    setPart(BTN_BACK, false);
    setPart(BTN_HOME, false);
    setPart(BTN_WECHAT, vo::GameData::lang == 2);
    if (auto c = getChild<platform::MovieClip>(BTN_COLLECTION)) c->gotoAndStop(1);

    // The bar is built before the input mode is chosen: its buttons hear the mouse.
    const auto click = [this](const char* name, void (CrossPromo::*handler)(platform::Event&)) {
        if (auto part = getChildByName(name)) part->addEventListener(platform::MouseEvent::CLICK, this, handler);
    };
    click(BTN_COLLECTION, &CrossPromo::onCollection);
    click(BTN_BACK, &CrossPromo::onBack);
    click(BTN_MAP, &CrossPromo::onMap);
    click(BTN_HOME, &CrossPromo::onHome);
    click(BTN_POLICY, &CrossPromo::onPolicy);
    click(BTN_MORE, &CrossPromo::onMore);

    column_ = platform::make<platform::Sprite>();
    column_->setName(PROMO_COLUMN);
    addChild(column_);
    isGame_ = false;
    setVisible(false);
    addEventListener(platform::events::ADDED_TO_STAGE, this, &CrossPromo::onAdded);
    controller::ExternalResManager::getInstance().addEventListener(controller::ExternalResManager::RES_READY, this,
                                                                   &CrossPromo::onResReady);
    listening_ = true;
}

void CrossPromo::pin(const char* name, uint32_t xType, double rX, uint32_t yType, double rY) {
    auto part = getChildByName(name);
    if (!part) return;
    auto p = std::make_unique<AutoResize>(part);
    p->setXPolicy(xType, rX);
    p->setYPolicy(yType, rY);
    pins_.push_back(std::move(p));
}

void CrossPromo::onAdded(platform::Event&) {
    controller::ScreenSolution::getInstance().addListener(&CrossPromo::onResize, this);
    // Covers a configuration that was ready before the bar reached the stage. The empty check
    // keeps a second adding from replacing a column that is already there.
    if (controller::ExternalResManager::getInstance().isResReady() && frames_.empty()) initCrosspromos();
    layout();
}

void CrossPromo::onResReady(platform::Event&) {
    // Off the stage nothing is built yet; onAdded sees isResReady and does it then.
    if (stage()) initCrosspromos();
}

void CrossPromo::onResize(core::BroadcastVo&) { layout(); }

void CrossPromo::layout() {
    const auto& s = controller::ScreenSolution::getInstance();
    if (column_) column_->setY(s.yPlaceHolder);
    for (auto* view : {privacy_.get(), moreApps_.get()}) {
        // A view off the screen is passed over, since showView gives it a fresh viewport when it
        // is next shown.
        if (view && view->onScreen()) view->setViewport({0, s.yPlaceHolder, s.curW, s.curH - s.yPlaceHolder});
    }
}

void CrossPromo::setPart(const char* name, bool visible) {
    if (auto part = getChildByName(name)) part->setVisible(visible);
}

bool CrossPromo::partVisible(const std::string& name) const {
    auto part = getChildByName(name);
    return part && part->visible();
}

void CrossPromo::setAsGame(bool isGame) {
    // Runs only when a column already exists, so a return to the start scene brings the next
    // thumbnails; the first build is left to onAdded and onResReady.
    if (!isGame && !frames_.empty()) initCrosspromos();
    setPart(BTN_HOME, false);
    setPart(BTN_PARENT, false);
    setPart(BTN_MORE, false);
    setPart(BTN_WECHAT, vo::GameData::lang == 2 && !isGame);
    if (collectionPin_) {
        collectionPin_->setXPolicy(AutoResize::TYPE_RELATIVE, isGame ? 1920 : 0);
        // The pin's reference edge and its design point change together: 1920 with x 1833 keeps
        // the button 87 units from the right edge, 0 with x 85 keeps it 85 from the left.
        if (isGame) collectionPin_->setSPoint(COLLECTION_GAME_X, COLLECTION_GAME_Y);
        else collectionPin_->setSPoint(COLLECTION_START_X, COLLECTION_START_Y);
    }
    setPart(BTN_MAP, isGame);
    setPart(BTN_BACK, false);
    // The column answers to setPart like the clip's own children, because onConstructed named it
    // PROMO_COLUMN.
    setPart(PROMO_COLUMN, !isGame);
    setPart(BTN_POLICY, !isGame);
    isGame_ = isGame;
    setVisible(true);
}

void CrossPromo::showBack(bool flag) {
    setPart(BTN_MAP, flag);
    setPart(BTN_BACK, !flag);
}

// --- the column --------------------------------------------------------------------------------

void CrossPromo::initCrosspromos() {
    // The old frames' bounces end before the column lets the clips go, since frames_ does not keep
    // them alive.
    for (const auto& f : columnFrames()) platform::tweens().killTweensOf(*f);
    column_->removeChildren();
    frames_.clear();
    const auto& s = controller::ScreenSolution::getInstance();
    const int n = s.isPad ? 5 : 4;
    auto window = controller::ExternalResManager::getInstance().getCrossPromoConfig(n);
    const double slot = 200 * s.scale;
    // Equal gaps above, between and below n slots. With curH 1080, scale 1 and n 4: slot 200, gap
    // (1080 - 800) / 5 = 56, and the frames' y are 156, 412, 668 and 924. A window with fewer
    // entries keeps this spacing and leaves the lower slots empty.
    const double gap = (s.curH - n * slot) / (n + 1);
    for (std::size_t i = 0; i < window.size(); ++i) {
        auto frame = platform::library::create<platform::MovieClip>(i % 2 == 0 ? "TPL_CP1" : "TPL_CP2");
        // A template that cannot be made leaves its slot empty; the later frames keep their places
        // because y follows i.
        if (!frame) continue;
        if (auto holder = frame->getChild<platform::DisplayObjectContainer>("c"); holder && window[i].view) {
            window[i].view->setPosition(0, 0);
            holder->addChild(window[i].view);
        }
        frame->setScale(s.scale);
        frame->setPosition(s.curW - 120 * s.scaleX, gap + 100 * s.scale + static_cast<double>(i) * (slot + gap));
        frame->setName("c" + std::to_string(i));
        frame->setMouseChildren(false);
        frame->addEventListener(platform::MouseEvent::CLICK, this, &CrossPromo::onFrameClick);
        column_->addChild(frame);
        // The column owns the clip and the record only watches it. The rest scale is stored so
        // that a tap can return to it.
        frames_.push_back({frame, s.scale, window[i].link});
    }
}

std::vector<std::shared_ptr<platform::MovieClip>> CrossPromo::columnFrames() const {
    std::vector<std::shared_ptr<platform::MovieClip>> out;
    for (const auto& f : frames_) {
        if (auto clip = f.clip.lock()) out.push_back(clip);
    }
    return out;
}

// The pointer leads into frames_ and is good until the next initCrosspromos. A clip that has died
// locks to null and so matches no object.
const CrossPromo::Frame* CrossPromo::frameOf(const platform::DisplayObject& obj) const {
    for (const auto& f : frames_) {
        if (f.clip.lock().get() == &obj) return &f;
    }
    return nullptr;
}

std::string CrossPromo::frameLink(const platform::DisplayObject& frame) const {
    const Frame* f = frameOf(frame);
    return f ? f->link : std::string();
}

double CrossPromo::frameRestScale(const platform::DisplayObject& frame) const {
    const Frame* f = frameOf(frame);
    return f ? f->restScale : 0;
}

void CrossPromo::onFrameClick(platform::Event& e) {
    if (auto* target = dynamic_cast<platform::DisplayObject*>(e.currentTarget())) tapFrame(*target);
}

void CrossPromo::tapFrame(const platform::DisplayObject& obj) {
    const Frame* f = frameOf(obj);
    if (!f) return;
    auto clip = f->clip.lock();
    if (!clip) return;
    // A tap during a bounce starts again from the rest scale, so quick taps do not add up. At rest
    // scale 0.8 the frame grows to 0.88 in 300 ms and shrinks back in another 300.
    platform::tweens().killTweensOf(*clip);
    clip->setScale(f->restScale);
    platform::tweens()
        .sequence()
        .to(*clip, BOUNCE_MS, {{"scaleX", 1.1 * f->restScale}, {"scaleY", 1.1 * f->restScale}})
        .to(*clip, BOUNCE_MS, {{"scaleX", f->restScale}, {"scaleY", f->restScale}});
    // The link opens at once, without waiting for the bounce.
    huawei::Huawei::getInstance().gotoMarket(f->link);
}

// --- buttons --------------------------------------------------------------------------------------

void CrossPromo::onCollection(platform::Event&) {
    if (auto clip = getChild<platform::MovieClip>(BTN_COLLECTION)) clip->gotoAndStop(1);
    if (auto collection = RewardsCollection::getInstance()) collection->show(0);
}

void CrossPromo::setBackHandler(std::function<void()> handler, const platform::Trackable& owner) {
    backHandler_ = std::move(handler);
    // Only the owner's lifetime is watched, not held: once the owner is gone clickBack drops the
    // call, so a handler that captured it never runs on a dead object.
    backOwner_ = owner.lifetime();
}

void CrossPromo::onBack(platform::Event&) { clickBack(); }

void CrossPromo::clickBack() {
    // The visibility test also covers calls from code: while the map button has taken its place,
    // the back button does nothing.
    if (!partVisible(BTN_BACK) || !backHandler_ || backOwner_.expired()) return;
    // A copy: the handler may set another one.
    auto handler = backHandler_;
    handler();
}

void CrossPromo::onMap(platform::Event&) {
    // No callback is passed, so the map is shown right after the request, unlike onHome, which
    // sends its event from the callback.
    RiloAdsManager::getInstance().showInterstitial();
    if (auto map = VovaViro::getInstance()) map->show();
}

void CrossPromo::onHome(platform::Event&) {
    RiloAdsManager::getInstance().showInterstitial(
        [this] {
            platform::Event back(BACK_TO_MAIN, true);
            dispatchEvent(back);
        },
        this);
}

// --- the web pages --------------------------------------------------------------------------------

void CrossPromo::onPolicy(platform::Event&) { openPrivacy(); }
void CrossPromo::onMore(platform::Event&) { openMoreApps(); }

void CrossPromo::openPrivacy() {
    // The page is loaded on the first opening; later ones show the same view again.
    if (!privacy_) privacy_ = makeView(controller::outreach::siteRoot() + PRIVACY_PATH);
    showView(*privacy_);
}

void CrossPromo::openMoreApps() {
    if (!moreApps_) {
        // The app id is read once, when the view is made, and encoded so that special characters
        // in it cannot break the address.
        moreApps_ = makeView(controller::outreach::siteRoot() + MORE_APPS_PATH + "#id=" +
                             controller::outreach::urlEncode(controller::ExternalResManager::getInstance().curAppId()));
    }
    showView(*moreApps_);
}

std::unique_ptr<platform::web::WebView> CrossPromo::makeView(const std::string& url) {
    auto view = std::make_unique<platform::web::WebView>();
    // Both listeners are in place before loadURL, so events raised while loading are heard too.
    view->addEventListener(platform::web::LOCATION_CHANGING, this, &CrossPromo::onLocationChanging);
    view->addEventListener(platform::web::ERROR, this, &CrossPromo::onViewError);
    app::log(TAG, "page", url);
    view->loadURL(url);
    return view;
}

void CrossPromo::showView(platform::web::WebView& view) {
    const auto& s = controller::ScreenSolution::getInstance();
    // Leaves the strip of yPlaceHolder units at the top free: with yPlaceHolder 60 and curH 1080
    // the view starts at y 60 and is 1020 high.
    view.setViewport({0, s.yPlaceHolder, s.curW, s.curH - s.yPlaceHolder});
    view.setOnScreen(true);
}

void CrossPromo::onLocationChanging(platform::Event& e) {
    auto* change = dynamic_cast<platform::web::LocationChangeEvent*>(&e);
    auto* view = dynamic_cast<platform::web::WebView*>(e.currentTarget());
    if (!change || !view) return;
    change->preventDefault();  // the page itself never moves on
    // Matches anywhere in the address, so "about:blank" with something after it closes the view as
    // well.
    if (change->location.find("about:blank") != std::string::npos) {
        view->setOnScreen(false);
        view->stop();
        return;
    }
    openWithSystem(change->location);
}

void CrossPromo::onViewError(platform::Event& e) {
    auto* error = dynamic_cast<platform::web::WebViewErrorEvent*>(&e);
    if (!error) return;
    const std::string& text = error->text;
    const std::string prefix = UNSUPPORTED_PROTOCOL;
    // rfind from position 0 tests only the start of the text. What follows the prefix is taken as
    // the address and meets the same store-link rule as a navigation.
    if (text.rfind(prefix, 0) == 0) {
        app::log(TAG, "page error: unsupported protocol");
        openWithSystem(text.substr(prefix.size()));
        return;
    }
    // The text is the page's and may be anything: only a short, printable part is logged.
    std::string shown;
    // Control characters and bytes beyond ASCII become "?", so the text cannot break the log into
    // extra lines; a multi-byte character gives one "?" per byte.
    for (char c : text.substr(0, 200)) shown += (c >= 0x20 && c < 0x7f) ? c : '?';
    app::log(TAG, "page error", shown);
}

void CrossPromo::openWithSystem(const std::string& address) {
    std::string why;
    // On refusal the rule's reason is logged instead of the address, and nothing opens.
    if (!controller::outreach::storeLinkAllowed(address, controller::outreach::allowedHosts(), &why)) {
        app::log(TAG, "address not opened", why);
        return;
    }
    app::log(TAG, "open with the system", address);
    platform::system::openUrl(address);
}

PLATFORM_REGISTER_CLASS("ui.CrossPromo", CrossPromo);

}  // namespace app::ui
