/*
 * Loads a promotion configuration and then a clip library with its pictures, each step started by
 * the reply to the one before: network probe, configuration, clip, pictures, install. loadStep_
 * remembers which request a retry must repeat, and stopped_ ends retrying when asking again cannot
 * help. The thumbs read from the configuration get their prototypes at install, where those
 * without a usable view are dropped. getCrossPromoConfig then hands them out in rotating windows.
 */
#include "app/controller/ExternalResManager.h"

#include <cstdio>

#include "app/Log.h"
#include "app/controller/OutreachLinks.h"
#include "app/core/Resets.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/display/Bitmap.h"
#include "platform/library/Domain.h"
#include "platform/library/MovieClip.h"
#include "platform/net/Http.h"
#include "platform/net/Json.h"
#include "platform/system/AppDescriptor.h"
#include "platform/tween/TweenManager.h"

namespace app::controller {

namespace {

constexpr const char* TAG = "controller.ExternalResManager";
// The eight-byte signature that opens a PNG file; onPicture compares the start of each download
// with it.
constexpr std::string_view kPng = "\x89PNG\r\n\x1a\n";

std::unique_ptr<ExternalResManager>& slot() {
    static std::unique_ptr<ExternalResManager> s;
    return s;
}

const nlohmann::json& fieldOf(const nlohmann::json& obj, const char* key) {
    // One static null stands for a missing field, so the function can return a reference in both
    // cases. Otherwise the reference points into obj and is valid only as long as obj is.
    static const nlohmann::json none;
    if (!obj.is_object()) return none;
    auto it = obj.find(key);
    return it == obj.end() ? none : *it;
}

// A text field, or "" when absent or of another type.
std::string textOf(const nlohmann::json& obj, const char* key) {
    const auto& v = fieldOf(obj, key);
    return v.is_string() ? v.get<std::string>() : std::string();
}

// A picture's name as a library file names it: letters, digits, '_', '-', '.' and '/', no
// "..", no leading '/', ending in ".png".
bool pictureNameOk(const std::string& name) {
    if (name.empty() || name.size() > 128 || name.front() == '/' || name.find("..") != std::string::npos) return false;
    // The length test comes first so that size() - 4 cannot wrap around; it also refuses a bare
    // ".png", while "a.png" with its five characters passes.
    if (name.size() < 5 || name.compare(name.size() - 4, 4, ".png") != 0) return false;
    for (unsigned char c : name) {
        if (!(std::isalnum(c) || c == '_' || c == '-' || c == '.' || c == '/')) return false;
    }
    return true;
}

std::string randomCache() {
    char text[32];
    std::snprintf(text, sizeof text, "%.16f", platform::rng().random());
    return text;
}

platform::net::Options limits(std::size_t maxBytes) {
    platform::net::Options o;
    o.maxBytes = maxBytes;
    o.timeoutMs = 30000;
    // Plain HTTP is let through only when the outreach settings allow it for loopback; the
    // configuration, clip and picture requests all take their limits from here.
    o.httpsOnly = !outreach::loopbackHttpAllowed();
    return o;
}

}  // namespace

ExternalResManager& ExternalResManager::getInstance() {
    if (!slot()) slot() = std::make_unique<ExternalResManager>();
    return *slot();
}

void ExternalResManager::resetForTests() {
    // The parent container also holds the layer, so dropping the instance alone would leave it on
    // the display.
    if (slot() && slot()->layer_) slot()->layer_->removeFromParent();
    slot().reset();
}

ExternalResManager::ExternalResManager() = default;

ExternalResManager::~ExternalResManager() {
    retry_.kill();
    // The probe may outlive this object in the display list, so it must not keep a listener that
    // points here.
    if (probe_) probe_->removeListenersOf(this);
}

std::string ExternalResManager::stripPrefix(const std::string& id, const std::string& prefix) {
    // The id must be longer than the prefix, so an id equal to the prefix stays whole instead of
    // becoming empty: with prefix "ab.", "ab.game" gives "game" but "ab." stays "ab.".
    if (!prefix.empty() && id.size() > prefix.size() && id.compare(0, prefix.size(), prefix) == 0) {
        return id.substr(prefix.size());
    }
    return id;
}

void ExternalResManager::init(platform::DisplayObjectContainer& container) {
    if (layer_) return;
    channel_ = CHANNEL;
    layer_ = platform::make<platform::Sprite>();
    layer_->setName("externalRes");
    container.addChild(layer_);

    const auto& descriptor = platform::system::appDescriptor();
    curAppId_ = stripPrefix(descriptor.id, outreach::packagePrefix());
    // Ends in an open "_cache=" parameter; requestConfig appends a new value for each request.
    requestBase_ = outreach::configServer() + PATH + "?version=2&orien=" + outreach::urlEncode(descriptor.aspectRatio) +
                   "&app_id=" + outreach::urlEncode(curAppId_) + "&platform=" + outreach::urlEncode(channel_) +
                   "&_cache=";
    app::log(TAG, "config", requestBase_);

    probe_ = platform::library::create("NetworkMonitor");
    if (!probe_) {
        platform::log::error("[controller.ExternalResManager] the NetworkMonitor clip is missing; no configuration is asked for");
        return;
    }
    // Listen before the probe joins the display, or an early answer could be missed.
    probe_->addEventListener(NETWORK_OK, this, &ExternalResManager::onNetworkOK);
    layer_->addChild(probe_);  // joining the display starts the probe
}

void ExternalResManager::onNetworkOK(platform::Event&) {
    if (networkOk_) return;  // heard once
    networkOk_ = true;
    probe_->removeEventListener(NETWORK_OK, this, &ExternalResManager::onNetworkOK);
    requestConfig();
}

void ExternalResManager::requestConfig() {
    loadStep_ = 1;
    std::string why;
    if (!outreach::serverAllowed(outreach::configServer(), &why)) {
        // A setting that can never be asked: nothing to retry.
        platform::log::error("[controller.ExternalResManager] the configuration server is refused: " + why);
        stopped_ = true;
        return;
    }
    // A fresh random value on each attempt, retries included, keeps a cache from answering with an
    // old reply.
    lastRequest_ = requestBase_ + outreach::urlEncode(randomCache());
    platform::net::http().get(
        lastRequest_, limits(MAX_REPLY_BYTES), [this](platform::net::Result r) { onConfig(std::move(r)); }, this);
}

void ExternalResManager::onConfig(platform::net::Result result) {
    // A failed transfer is retried, but a reply that arrived and cannot be read stops the loading
    // for good.
    if (!result.ok) {
        failStep("configuration: " + result.error);
        return;
    }
    // From here a retry fetches the clip alone; the configuration is not asked for again.
    loadStep_ = 2;
    nlohmann::json reply;
    std::string error = platform::net::parseJson(result.body, reply);
    if (error.empty() && !reply.is_object()) error = "the reply is not a JSON object";
    if (!error.empty()) {
        app::log(TAG, "parse error", error);
        stopped_ = true;
        return;
    }
    readReply(reply);
    // Listeners hear this before the clip is loaded: the thumbs are listed but have no prototype
    // yet, so makeView still gives null for them.
    dispatchEvent(platform::Event(CONFIG_READY));
    loadClip();
}

void ExternalResManager::readReply(const nlohmann::json& reply) {
    // Copies a field only if it has the wanted type; otherwise null is stored, so the members
    // below hold either the expected kind or null.
    const auto typed = [&](const char* key, bool wantArray) {
        const auto& v = fieldOf(reply, key);
        return (wantArray ? v.is_array() : v.is_object()) ? v : nlohmann::json();
    };
    movies_ = typed("movies", true);
    movieSetting_ = typed("movieSetting", false);
    covers_ = typed("covers", true);
    apps_ = typed("apps", true);
    parentMessage_ = typed("parentMessage", false);
    rate_ = textOf(reply, "rate");
    resURL_ = textOf(reply, "resURL");

    const auto hosts = outreach::allowedHosts();
    const auto& info = fieldOf(reply, "info");
    const auto& thumbs = fieldOf(reply, "thumbs");
    thumbs_.clear();
    if (!thumbs.is_array()) return;
    for (std::size_t i = 0; i < thumbs.size(); ++i) {
        // An entry that is no object needs no test of its own: textOf gives "" for it and it is
        // dropped below.
        const auto& entry = thumbs[i];
        Thumb t;
        t.id = textOf(entry, "id");
        t.view = textOf(entry, "view");
        if (t.id.empty() || t.view.empty()) {
            app::log(TAG, "thumb dropped", i, "no text id or view");
            continue;
        }
        // The link does not stand in the entry itself but in the "info" object, under the thumb's
        // id.
        t.link = textOf(fieldOf(info, t.id.c_str()), "link");
        std::string why;
        if (!outreach::storeLinkAllowed(t.link, hosts, &why)) {
            // The link is not repeated: it is outside input and may be anything.
            app::log(TAG, "thumb dropped", t.id, "link refused: " + why);
            continue;
        }
        thumbs_.push_back(std::move(t));
    }
}

void ExternalResManager::loadClip() {
    std::string why;
    if (!outreach::fetchAllowed(resURL_, outreach::allowedHosts(), &why)) {
        // The address came with the reply; asking it again would give the same answer.
        app::log(TAG, "resURL refused", why);
        thumbs_.clear();
        stopped_ = true;
        return;
    }
    // Clears what a failed attempt left behind, so that a retry counts pictures and bytes from
    // zero.
    clipText_.clear();
    pictures_.clear();
    picturesLeft_ = 0;
    clipBytes_ = 0;
    clipFailed_ = false;
    platform::net::http().get(
        resURL_, limits(MAX_CLIP_BYTES), [this](platform::net::Result r) { onClip(std::move(r)); }, this);
}

void ExternalResManager::onClip(platform::net::Result result) {
    if (!result.ok) {
        failStep("resource clip: " + result.error);
        return;
    }
    // A first reading, before the library loader sees it: the pictures it names and that it
    // names no class (nothing downloaded is made as one of the app's classes).
    nlohmann::json doc = nlohmann::json::parse(result.body, nullptr, false, true);
    // The parse above throws nothing: malformed text becomes a discarded value, which is no
    // object, so fieldOf gives null and the next test refuses it.
    const auto& symbols = fieldOf(doc, "symbols");
    if (!symbols.is_object()) {
        failStep("resource clip: not a clip library");
        return;
    }
    const std::string root = textOf(doc, "root");
    if (root.empty() || !symbols.contains(root)) {
        failStep("resource clip: no root symbol");
        return;
    }
    std::vector<std::string> names;
    for (const auto& [name, symbol] : symbols.items()) {
        if (fieldOf(symbol, "class").is_string()) {
            failStep("resource clip: the symbol " + name + " names a class");
            return;
        }
        const std::string picture = textOf(symbol, "bitmap");
        // A symbol without a bitmap is skipped. A bitmap that is not text was read as "" above, so
        // the name check refuses it.
        if (fieldOf(symbol, "bitmap").is_null()) continue;
        if (!pictureNameOk(picture)) {
            failStep("resource clip: a picture with a malformed name");
            return;
        }
        names.push_back(picture);
    }
    // Counts symbols with a picture, not distinct files: two symbols sharing one picture count
    // twice here.
    if (names.size() > MAX_PICTURES) {
        failStep("resource clip: too many pictures");
        return;
    }
    clipText_ = std::move(result.body);
    clipBytes_ = clipText_.size();
    // Pictures lie beside the clip: "x/a/clip.json" gives the folder "x/a/".
    const std::string folder = resURL_.substr(0, resURL_.find_last_of('/') + 1);
    const auto hosts = outreach::allowedHosts();
    picturesLeft_ = 0;
    for (const auto& name : names) {
        if (pictures_.count(name)) continue;
        // Makes an empty entry for each distinct name before the first request goes out, so
        // picturesLeft_ cannot reach zero early. Names a, b, a give two requests.
        pictures_[name];
        ++picturesLeft_;
    }
    if (picturesLeft_ == 0) {
        installClip();
        return;
    }
    for (const auto& [name, bytes] : pictures_) {
        const std::string url = folder + name;
        std::string why;
        if (!outreach::fetchAllowed(url, hosts, &why)) {
            failStep("resource clip: a picture address is refused: " + why);
            return;
        }
        // The callback needs its own copy of the name, as it may run after this loop has ended.
        const std::string key = name;
        platform::net::http().get(
            url, limits(MAX_PICTURE_BYTES), [this, key](platform::net::Result r) { onPicture(key, std::move(r)); }, this);
    }
}

void ExternalResManager::onPicture(const std::string& name, platform::net::Result result) {
    // One failed picture gives up the whole clip. Without this test, each further failure would
    // start the retry delay again.
    if (clipFailed_) return;
    // A body shorter than the signature also compares unequal, so an empty reply or an error page
    // is refused here.
    if (!result.ok || result.body.compare(0, kPng.size(), kPng) != 0) {
        clipFailed_ = true;
        failStep("resource clip picture " + name + ": " + (result.ok ? std::string("not a PNG") : result.error));
        return;
    }
    // onClip started this sum with the size of the clip text, so the limit covers text and
    // pictures together.
    clipBytes_ += result.body.size();
    if (clipBytes_ > MAX_CLIP_BYTES) {
        clipFailed_ = true;
        failStep("resource clip: over 8 MiB with its pictures");
        return;
    }
    pictures_[name] = std::move(result.body);
    if (--picturesLeft_ == 0) installClip();
}

void ExternalResManager::installClip() {
    // Shared, because std::function needs a callable that can be copied; copies of the reader then
    // use one map and keep its bytes alive.
    auto pictures = std::make_shared<std::map<std::string, std::string>>(std::move(pictures_));
    pictures_.clear();
    platform::library::FileReader reader = [pictures](const std::string& name) -> platform::Result<std::string> {
        auto it = pictures->find(name);
        if (it == pictures->end()) return platform::fail("no picture " + name);
        return it->second;
    };
    // A file name of its own: the domain keeps every file loaded in this process.
    static int loads = 0;
    // The counter rises on each attempt, so a clip rejected as "resource-1.json" is offered next
    // as "resource-2.json".
    const std::string file = std::string("resource-") + std::to_string(++loads) + ".json";
    const auto errors = platform::library::loadLibraryBytes(clipText_, file, reader);
    clipText_.clear();
    if (!errors.empty()) {
        failStep("resource clip rejected: " + errors.front().text());
        return;
    }
    // Loaded once for the run: its names are now taken.
    auto& domain = platform::library::domain();
    // If the root is not a container the cast gives null and every thumb is dropped, yet the
    // resources still count as ready.
    auto root = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(
        domain.create(domain.rootOf(file), /*plain=*/true));
    std::vector<Thumb> kept;
    for (auto& t : thumbs_) {
        t.proto = root ? root->getChildByName(t.view) : nullptr;
        // The view made here is thrown away; it only proves that one can be made before the thumb
        // is kept.
        if (t.proto && makeView(t)) {
            kept.push_back(std::move(t));
        } else {
            app::log(TAG, "thumb dropped", t.id, "no view in the clip");
        }
    }
    thumbs_ = std::move(kept);
    resReady_ = true;
    if (probe_) probe_->setVisible(false);
    app::log(TAG, "resources ready", thumbs_.size());
    platform::Event ready(RES_READY);
    dispatchEvent(ready);
}

// Makes a new object per call, so one thumb can be shown in several places. A clip with a symbol
// name is built again from the library and a bitmap is cloned; anything else, such as an unnamed
// clip, gives null.
std::shared_ptr<platform::DisplayObject> ExternalResManager::makeView(const Thumb& thumb) const {
    if (!thumb.proto) return nullptr;
    if (auto clip = std::dynamic_pointer_cast<platform::MovieClip>(thumb.proto); clip && !clip->symbolName().empty()) {
        return platform::library::domain().create(clip->symbolName(), /*plain=*/true);
    }
    if (std::dynamic_pointer_cast<platform::Bitmap>(thumb.proto)) return platform::library::cloneOf(*thumb.proto);
    return nullptr;
}

void ExternalResManager::failStep(const std::string& why) {
    app::log(TAG, "load failed, step", loadStep_, why);
    // Replaces a waiting retry, so at most one is pending. Attempts are not counted: retries go on
    // until a load succeeds or stopped_ is set.
    retry_.kill();
    retry_ = platform::tweens().delayedCall(RETRY_MS, [this] { retry(); }, *this);
}

void ExternalResManager::retry() {
    if (stopped_) return;
    if (loadStep_ == 1) requestConfig();
    else loadClip();
}

std::vector<ExternalResManager::ThumbVo> ExternalResManager::getCrossPromoConfig(int n) {
    std::vector<ThumbVo> window;
    if (thumbs_.empty() || n <= 0) return window;
    const std::size_t count = thumbs_.size();
    // Each call starts where the last one ended. With five thumbs and n = 3, windowCount_ 0, 1 and
    // 2 start at 0, 3 and 6 % 5 = 1, so the second window holds 3, 4, 0. When n exceeds the count,
    // thumbs repeat within one window.
    const std::size_t start = (static_cast<std::size_t>(windowCount_) * static_cast<std::size_t>(n)) % count;
    for (int i = 0; i < n; ++i) {
        const Thumb& t = thumbs_[(start + static_cast<std::size_t>(i)) % count];
        window.push_back({t.id, t.link, makeView(t)});
    }
    ++windowCount_;
    return window;
}

void ExternalResManager::showParentCenter() {
    // Shows the probe clip while the resources are still missing; once they are ready this does
    // nothing.
    if (!resReady_ && probe_) probe_->setVisible(true);
}

void ExternalResManager::showMoreApps() { showParentCenter(); }

APP_REGISTER_RESET(Services, "controller.ExternalResManager", &ExternalResManager::resetForTests)

}  // namespace app::controller
