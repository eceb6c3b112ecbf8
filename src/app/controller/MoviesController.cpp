/*
 * Control runs from load, which stores the settings and starts an HTTP request, through onLibrary
 * and takeLibrary to buildViews, which hands three clips of the art library to MovieList,
 * MoviePlay and NewVideoHint and sets isReady_. Until that flag is set, show does nothing and
 * showNewVideoMessage only leaves a wish that buildViews carries out. The popup and the opening of
 * the player share lastVideoId_, so either one marks the newest episode as seen. While open_ is
 * set, visibleStatus_ holds what hide needs to restore the container.
 */
#include "app/controller/MoviesController.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "app/Log.h"
#include "app/LogApp.h"
#include "app/controller/MouseTouch.h"
#include "app/controller/OutreachLinks.h"
#include "app/controller/sound/SoundCtrller.h"
#include "app/core/Resets.h"
#include "app/media/MovieList.h"
#include "app/media/MoviePlay.h"
#include "app/media/NewVideoHint.h"
#include "app/vo/GameData.h"
#include "platform/display/Stage.h"
#include "platform/library/Domain.h"
#include "platform/library/Library.h"
#include "platform/media/StreamPolicy.h"
#include "platform/net/Http.h"
#include "platform/storage/Record.h"

namespace app::controller {

namespace {
constexpr const char* kTag = "MoviesController";

std::unique_ptr<MoviesController>& slot() {
    static std::unique_ptr<MoviesController> s;
    return s;
}
// Kept apart from slot() because the constructor is public for make_unique and runs while the slot
// is still empty. It is the flag that stops a second instance.
bool& constructed() {
    static bool made = false;
    return made;
}

// Gives null after logging when the record cannot be opened. Callers then carry on with the id in
// memory, so remembering an episode across runs is best effort.
std::shared_ptr<platform::storage::Record> openRecord() {
    auto r = platform::storage::Record::open(MoviesController::RECORD);
    if (!r) {
        app::log(kTag, "cannot open the record:", r.error());
        return nullptr;
    }
    return *r;
}

// The file name a library is known by in errors and in the domain.
std::string libraryName(const std::string& asset) {
    std::string name = asset;
    const auto q = name.find_first_of("?#");
    if (q != std::string::npos) name.resize(q);
    const auto slash = name.find_last_of('/');
    if (slash != std::string::npos) name = name.substr(slash + 1);
    return name.empty() ? "movies.json" : name;
}
}  // namespace

MoviesController::MoviesController() {
    if (constructed()) throw std::logic_error("singleton. use getInstance() instead");
    constructed() = true;
}

// Clearing the flag lets getInstance build a fresh instance after resetForTests.
MoviesController::~MoviesController() { constructed() = false; }

MoviesController& MoviesController::getInstance() {
    if (!slot()) slot() = std::make_unique<MoviesController>();
    return *slot();
}

void MoviesController::resetForTests() {
    // The click listener names this instance, so it comes off the button before the instance is
    // destroyed.
    if (slot()) slot()->unbindVideoBtn();
    slot().reset();
}

std::string MoviesController::idText(const nlohmann::json& value) {
    if (value.is_string()) return value.get<std::string>();
    // Ids are compared as text, so the number 7, the float 7.0 and the text "7" must all come out
    // as "7".
    if (value.is_number_integer()) return std::to_string(value.get<long long>());
    if (value.is_number_float()) {
        const double v = value.get<double>();
        // Only whole floats lose their fraction: 7.0 gives "7", while 7.5 falls through to dump
        // and stays "7.5". The 1e15 bound keeps the cast well inside long long.
        if (std::isfinite(v) && v == std::floor(v) && std::fabs(v) < 1e15) return std::to_string(static_cast<long long>(v));
        return value.dump();
    }
    return "";
}

int MoviesController::getMoviesCount() const {
    return movieConfig_.is_array() ? static_cast<int>(movieConfig_.size()) : 0;
}

// The index counts from 0, unlike the episode number of playVideo. Out of range gives a JSON null,
// otherwise the caller gets its own copy.
nlohmann::json MoviesController::getMovieConfig(int index) const {
    if (index < 0 || index >= getMoviesCount()) return nullptr;
    return movieConfig_[static_cast<std::size_t>(index)];
}

// Settings, episode list and button visibility are in place before the asset is looked at, so they
// hold even when the library is refused. Only the views wait for the download.
void MoviesController::load(const std::string& asset, const std::shared_ptr<platform::DisplayObjectContainer>& container,
                            const nlohmann::json& movieConfig, const nlohmann::json& movieSetting) {
    lastVideoId_ = "";
    const nlohmann::json noSettings = nlohmann::json::object();
    // Both branches are lvalues of the same const type, so this binds without a copy. noSettings
    // must stay a named local that outlives it.
    const nlohmann::json& settings = movieSetting.is_object() ? movieSetting : noSettings;
    auto status = settings.find("status");
    // Only the exact text "on" switches the player on. A boolean true, "ON" or a missing entry
    // leaves it off.
    videoOn_ = status != settings.end() && status->is_string() && status->get<std::string>() == "on";
    if (auto record = openRecord()) {
        auto& data = record->data();
        auto it = data.find(FIELD_VIDEO);
        if (it != data.end()) {
            lastVideoId_ = idText(*it);
        } else {
            // The first run writes the field at once, so later runs find it.
            data[FIELD_VIDEO] = "";
            if (auto s = record->flush(); !s) app::log(kTag, "cannot save the record:", s.error());
        }
    }
    auto newVideo = settings.find("newVideo");
    newVideoId_ = newVideo != settings.end() ? idText(*newVideo) : "";
    movieSetting_ = settings;
    container_ = container;
    movieConfig_ = movieConfig.is_array() ? movieConfig : nlohmann::json::array();
    if (auto button = videoBtn_.lock()) button->setVisible(videoOn_);

    // Episodes and a remote art library play only from the hosts the outreach settings
    // allow (https), or this machine when they allow it (tests).
    auto& policy = platform::media::streamPolicy();
    // The policy is a shared object changed in place, and it is filled before checkStreamUrl is
    // asked about the asset below.
    policy.hosts = outreach::allowedHosts();
    policy.loopbackHttp = outreach::loopbackHttpAllowed();

    // The art library: data only, small, from the assets or https on an allowed host.
    const bool remote = asset.find("://") != std::string::npos;
    if (remote) {
        const auto checked = platform::media::checkStreamUrl(asset);
        if (!checked.ok) {
            libraryError_ = "the art library's address is refused: " + checked.error;
            app::log(kTag, libraryError_);
            return;
        }
    } else if (asset.empty() || asset.front() == '/') {
        libraryError_ = "the art library must lie in the assets folder";
        app::log(kTag, libraryError_);
        return;
    }
    loading_ = true;
    const std::string name = libraryName(asset);
    platform::net::Options options;
    options.maxBytes = LIBRARY_MAX_BYTES;
    options.timeoutMs = 30000;
    // The answer comes through the callback, so load can return with loading_ still true. A failed
    // request passes an empty body and its error text, which is what onLibrary tests first.
    platform::net::http().load(
        asset, options,
        [this, name](platform::net::Result r) { onLibrary(name, r.ok ? r.body : std::string(), r.ok ? std::string() : r.error); },
        this);
}

void MoviesController::onLibrary(const std::string& name, const std::string& bytes, const std::string& error) {
    loading_ = false;
    if (!error.empty()) {
        libraryError_ = "the art library did not load: " + error;
        app::log(kTag, libraryError_);
        return;
    }
    auto& domain = platform::library::domain();
    // A library of that name taken before in this run (a second load) is used as it is.
    std::string root = domain.rootOf(name);
    // An empty root means the name is not in the domain yet. takeLibrary has already set
    // libraryError_ when it returns empty too, so the next line can leave quietly.
    if (root.empty()) root = takeLibrary(name, bytes);
    if (root.empty()) return;
    buildViews(root);
}

std::string MoviesController::takeLibrary(const std::string& name, const std::string& bytes) {
    // Checked whole before anything is added: it must compile and hold no class linkage.
    auto& domain = platform::library::domain();
    // This compile is a trial whose result is only inspected. The same bytes are handed to
    // loadLibraryBytes once every check has passed.
    auto compiled = platform::library::compile({{name, bytes, {}}}, &domain);
    if (!compiled.ok()) {
        libraryError_ = "the art library is broken: " + (compiled.errors.empty() ? std::string("?") : compiled.errors.front().text());
        app::log(kTag, libraryError_);
        return "";
    }
    for (const auto& def : compiled.library->symbols()) {
        if (!def.className.empty()) {
            libraryError_ = "the art library names a class (\"" + def.className + "\" in " + def.name + "); it must be data only";
            app::log(kTag, libraryError_);
            return "";
        }
    }
    // Exactly one file was compiled, so the front entry is that file.
    const std::string root = compiled.library->files().empty() ? "" : compiled.library->files().front().root;
    if (root.empty()) {
        libraryError_ = "the art library names no root clip";
        app::log(kTag, libraryError_);
        return "";
    }
    if (auto errors = platform::library::loadLibraryBytes(bytes, name); !errors.empty()) {
        libraryError_ = "the art library was not taken: " + errors.front().text();
        app::log(kTag, libraryError_);
        return "";
    }
    return root;
}

void MoviesController::buildViews(const std::string& root) {
    auto& domain = platform::library::domain();
    // root_ is a member, so the clip created here lives as long as the controller keeps it.
    root_ = domain.create(root, true);
    // If the root is not a container, the cast gives null and all three lookups do as well, which
    // ends in the same error as a missing clip. Nothing is handed on until all three are found, so
    // a partial library leaves isReady_ as it was.
    auto rootClip = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(root_);
    auto list = rootClip ? rootClip->getChild<platform::MovieClip>("movieList") : nullptr;
    auto player = rootClip ? rootClip->getChild<platform::MovieClip>("moviesView") : nullptr;
    auto hint = rootClip ? rootClip->getChild<platform::MovieClip>("newMovieHint") : nullptr;
    if (!list || !player || !hint) {
        libraryError_ = "the art library lacks movieList, moviesView or newMovieHint";
        app::log(kTag, libraryError_);
        return;
    }
    libraryError_.clear();
    auto container = container_.lock();
    double W = 1920, H = 1080;
    if (auto st = vo::GameData::stage.lock()) {
        // The longer side is taken as the width, so a stage reporting 1080 x 1920 is still laid
        // out as 1920 x 1080. Without a stage in GameData the container's stage is asked, and
        // without that the default size stands.
        W = std::max(st->stageWidth(), st->stageHeight());
        H = std::min(st->stageWidth(), st->stageHeight());
    } else if (container && container->stage()) {
        W = std::max(container->stage()->stageWidth(), container->stage()->stageHeight());
        H = std::min(container->stage()->stageWidth(), container->stage()->stageHeight());
    }
    // The clips leave the library's root first, as each view gets its own clip together with the
    // host container.
    for (const auto& clip : {list, player, hint}) clip->removeFromParent();
    auto& movieList = media::MovieList::getInstance();
    movieList.init(list, container);
    movieList.layout(W, H);
    auto& moviePlay = media::MoviePlay::getInstance();
    moviePlay.init(player, container);
    moviePlay.layout(W, H);
    auto& newHint = media::NewVideoHint::getInstance();
    newHint.init(hint, container);
    newHint.layout(W, H);
    isReady_ = true;
    // Serves a showNewVideoMessage that came before the library did, unless stopShowNewVideo has
    // withdrawn it since.
    if (canShowNewVideoMessage_) showNewVideoHint();
    if (auto button = videoBtn_.lock()) button->setVisible(videoOn_);
}

void MoviesController::showNewVideoHint() {
    if (lastVideoId_ == newVideoId_) return;
    // Saved before showing, so a second request for the same id stops at the test above. With "6"
    // remembered and "7" newest, the popup comes once and "7" is stored.
    saveNewVideo();
    media::NewVideoHint::getInstance().show();
}

void MoviesController::saveNewVideo() {
    if (lastVideoId_ == newVideoId_) return;
    // Set even if the record then fails to open or save: the popup will not repeat in this run,
    // though it may in the next.
    lastVideoId_ = newVideoId_;
    if (auto record = openRecord()) {
        record->data()[FIELD_VIDEO] = lastVideoId_;
        if (auto s = record->flush(); !s) app::log(kTag, "cannot save the record:", s.error());
    }
}

void MoviesController::playVideo(int n) {
    // With 3 episodes, 1 to 3 pass while 0 and 4 are ignored. An empty list lets nothing through.
    if (n < 1 || n > getMoviesCount()) return;
    media::MovieList::getInstance().hide();
    media::MoviePlay::getInstance().show(n);
}

void MoviesController::show() {
    if (!isReady_ || open_) return;
    open_ = true;
    // Opening the player counts as having seen the newest episode, so a popup asked for later
    // stays away.
    saveNewVideo();
    sound::SoundCtrller::getInstance().videoMute(true);
    app::log(kTag, "opened; the app is silent");
    // The stage's orientation is fixed to landscape on this platform: nothing to turn.
    visibleStatus_.clear();
    if (auto container = container_.lock()) {
        for (const auto& child : container->children()) {
            // The earlier flag is kept along with the child, so one that was already hidden stays
            // hidden after hide. The weak pointer lets a child die while the player is open.
            visibleStatus_.emplace_back(child, child->visible());
            child->setVisible(false);
        }
    }
    // Shown last, after the loop, so that the loop cannot hide what the list puts on screen.
    media::MovieList::getInstance().show();
}

void MoviesController::hide() {
    // Without this guard a stray call would lift the video mute although show never set it.
    if (!open_) return;
    open_ = false;
    for (const auto& [weak, visible] : visibleStatus_)
        if (auto child = weak.lock()) child->setVisible(visible);
    visibleStatus_.clear();
    auto& sound = sound::SoundCtrller::getInstance();
    sound.videoMute(false);
    // Logged after the mute is lifted, so it reports the music's state as it is on return.
    app::log(kTag, "closed; the sound is back, music", sound.music().sound_id(), sound.music().playing() ? "playing" : "stopped");
}

void MoviesController::showNewVideoMessage() {
    canShowNewVideoMessage_ = true;
    if (isReady_) showNewVideoHint();
}

// Withdraws a wish that is still waiting for the library; a popup already on screen is not
// touched.
void MoviesController::stopShowNewVideo() { canShowNewVideoMessage_ = false; }

void MoviesController::bindVideoBtn(const std::shared_ptr<platform::DisplayObject>& button) {
    if (!button) return;
    // A different button held before is released first, so that its clicks no longer open the
    // player. A null argument has already returned and leaves the held button bound.
    if (auto old = videoBtn_.lock(); old && old != button) unbindVideoBtn();
    videoBtn_ = button;
    // Uses the current setting, and load sets it again for the held button, so binding may come
    // before or after load.
    button->setVisible(videoOn_);
    MouseTouch::addEventListener(*button, platform::MouseEvent::CLICK, this, &MoviesController::onVideoBtnClick);
}

void MoviesController::unbindVideoBtn() {
    // Locked before the reset, because the button is still needed to take the listener off. The
    // event, owner and method must be the ones given in bindVideoBtn.
    auto button = videoBtn_.lock();
    videoBtn_.reset();
    if (!button) return;
    MouseTouch::removeEventListener(*button, platform::MouseEvent::CLICK, this, &MoviesController::onVideoBtnClick);
}

void MoviesController::onVideoBtnClick(platform::Event&) {
    LogApp::getInstance().logEvent(EVENT_VIDEO_BUTTON);
    // Counts clicks, not openings: it rises even when show returns because the player is not ready
    // or already open.
    ++openRequests_;
    show();
}

APP_REGISTER_RESET(Services, "controller.MoviesController", &MoviesController::resetForTests)

}  // namespace app::controller
