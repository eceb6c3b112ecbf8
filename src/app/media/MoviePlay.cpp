/*
 * Runs the player screen: init wires the clip, the video player and the thumbnail strip, layout
 * places them, and show puts the screen up and starts an episode. A tap on the strip and the end
 * of a video both arrive as events and lead to playEpisode, which hands an address to the player
 * and marks the strip. Episode numbers count from 1 in calls and events, while curIndex_ counts
 * from 0. init with a clip must come first, since layout and show use the objects it makes.
 */
#include "app/media/MoviePlay.h"

#include "app/Log.h"
#include "app/controller/MouseTouch.h"
#include "app/controller/MoviesController.h"
#include "app/core/Resets.h"
#include "app/media/Clips.h"
#include "app/media/MovieList.h"
#include "app/media/ThumbEvent.h"
#include "app/vo/GameData.h"

namespace app::media {

using controller::MouseTouch;

namespace {
std::unique_ptr<MoviePlay>& slot() {
    static std::unique_ptr<MoviePlay> s;
    return s;
}
}  // namespace

MoviePlay& MoviePlay::getInstance() {
    if (!slot()) slot() = std::make_unique<MoviePlay>();
    return *slot();
}

void MoviePlay::resetForTests() {
    if (slot()) {
        slot()->listenActivation(false);
        if (slot()->view_) slot()->view_->removeFromParent();
    }
    slot().reset();
}

void MoviePlay::init(std::shared_ptr<platform::MovieClip> clip, std::shared_ptr<platform::DisplayObjectContainer> container) {
    lang_ = langKey();
    curIndex_ = 0;
    view_ = std::move(clip);
    container_ = container;
    // With no clip nothing below is made, so layout and show test view_ before they touch the
    // player, the strip or the mask.
    if (!view_) return;
    maskShape_ = platform::make<platform::Shape>();
    maskShape_->setName("maskShape");
    view_->addChild(maskShape_);
    if (auto bg = view_->getChildByName("bg")) bg->setMask(maskShape_);
    if (auto back = view_->getChildByName("btnBack"))
        MouseTouch::addEventListener(*back, platform::MouseEvent::CLICK, this, &MoviePlay::onBack);
    vplayer_ = std::make_shared<VPlayerAndroid>(view_->getChild<platform::MovieClip>("vplayer"));
    vplayer_->addEventListener(VPlayer::CONTRL_BAR_HIDE, this, &MoviePlay::onBarHide);
    vplayer_->addEventListener(VPlayer::CONTRL_BAR_SHOW, this, &MoviePlay::onBarShow);
    vplayer_->addEventListener(VPlayer::FULL_SCREEN, this, &MoviePlay::onFullScreen);
    vplayer_->addEventListener(VPlayer::NORMAL_SCREEN, this, &MoviePlay::onNormalScreen);
    vplayer_->addEventListener(VPlayer::PLAY_COMPLETE, this, &MoviePlay::onComplete);
    movieConfig_ = controller::MoviesController::getInstance().getMoviesConfig();
    // Whatever is not an array becomes an empty one, so size() is the episode count and
    // playEpisode can index by number.
    if (!movieConfig_.is_array()) movieConfig_ = nlohmann::json::array();
    thumbsList_ = std::make_shared<ThumbsList>(view_->getChild<platform::MovieClip>("movieList"), movieConfig_);
    thumbsList_->addEventListener(ThumbEvent::THUMB_CLICKED, this, &MoviePlay::onThumb);
}

void MoviePlay::layout(double W, double H) {
    if (!view_) return;
    // A stage of 1024 by 768 gives 1.33, below 1.4, and counts as a pad; 1920 by 1080 gives 1.78
    // and counts as a phone.
    isPad_ = W / H < PAD_RATIO;
    const double s = W / 1920.0;
    if (auto bg = view_->getChildByName("bg")) {
        bg->setScale(s);
        // Centres the scaled 1080 design height: at 1024 by 768, s is 0.533 and y is (768 - 576) /
        // 2 = 96.
        bg->setY((H - 1080 * s) / 2);
    }
    if (auto back = view_->getChildByName("btnBack")) {
        back->setScale(s);
        back->setPosition(98 * s, 98 * s);
    }
    thumbsList_->layout(W, H, s, isPad_);
    double p = s, px = 52 * s, py = (H - 1080 * s) / 2 + 201 * s;
    if (isPad_) {
        // On pads the strip lies along the bottom, so the player's scale comes from the height
        // left above it, not from the width. At 1024 by 768 that is (768 - 186.7) / 820, about
        // 0.71.
        p = (H - 350 * s) / 820;
        px = (W - 1370 * p) / 2;
        py = 25 * p;
    }
    if (auto clip = vplayer_->view()) {
        clip->setScale(p);
        clip->setPosition(px, py);
    }
    // The player reads its clip's position to work out the video rectangle, so this call has to
    // follow setPosition.
    vplayer_->layout(p);
    R_ = {px + 44 * p, py + 50 * p, 1280 * p, 720 * p};
    auto& g = maskShape_->graphics();
    g.clear();
    g.beginFill(0x000000);
    // Four rectangles around R_ (left, top, right, bottom) leave the video area out of the mask,
    // so the background is not drawn there.
    g.drawRect(0, 0, R_.left(), H);
    g.drawRect(R_.left(), 0, W - R_.left(), R_.top());
    g.drawRect(R_.right(), R_.top(), W - R_.right(), H);
    g.drawRect(R_.left(), R_.bottom(), R_.width, H - R_.bottom());
    g.endFill();
}

bool MoviePlay::shown() const {
    auto c = container_.lock();
    return c && view_ && view_->parent() == c.get();
}

void MoviePlay::show(int n) {
    auto c = container_.lock();
    if (!c || !view_) return;
    // The view joins its container first, so that listenActivation can find the stage through it;
    // the stage in GameData is only the fallback.
    c->addChild(view_);
    listenActivation(true);
    playEpisode(n);
}

void MoviePlay::playEpisode(int n) {
    const int count = static_cast<int>(movieConfig_.size());
    // A number outside the list leaves the current episode, its video and its mark as they were.
    if (n < 1 || n > count) {
        app::log("MoviePlay", "no episode", n);
        return;
    }
    curIndex_ = n - 1;
    // The address stays empty when the entry has no object for the language or no string under
    // "movie"; the player is called and the strip marked all the same.
    std::string address;
    const auto& entry = movieConfig_[static_cast<std::size_t>(curIndex_)];
    if (entry.is_object()) {
        auto it = entry.find(lang_);
        if (it != entry.end() && it->is_object()) {
            auto m = it->find("movie");
            if (m != it->end() && m->is_string()) address = m->get<std::string>();
        }
    }
    vplayer_->playVideo(address);
    thumbsList_->setPlayed(n);
}

void MoviePlay::onComplete(platform::Event&) {
    // curIndex_ is one below the episode number, hence + 2: after episode 3 it is 2, and episode 4
    // starts. After the last episode nothing follows.
    if (curIndex_ < static_cast<int>(movieConfig_.size()) - 1) playEpisode(curIndex_ + 2);
}

void MoviePlay::onThumb(platform::Event& e) {
    if (auto* t = dynamic_cast<ThumbEvent*>(&e)) playEpisode(t->thumbId);
}

void MoviePlay::onBarShow(platform::Event&) {
    if (!isPad_) return;
    if (auto back = view_->getChildByName("btnBack")) back->setVisible(true);
}

void MoviePlay::onBarHide(platform::Event&) {
    if (!isPad_) return;
    if (auto back = view_->getChildByName("btnBack")) back->setVisible(false);
}

void MoviePlay::onFullScreen(platform::Event&) {
    thumbsList_->hide();
    if (auto bg = view_->getChildByName("bg")) bg->setVisible(false);
}

void MoviePlay::onNormalScreen(platform::Event&) {
    thumbsList_->show();
    if (auto bg = view_->getChildByName("bg")) bg->setVisible(true);
}

void MoviePlay::listenActivation(bool on) {
    // heardStage_ remembers which stage carries the listeners and also serves as the flag for it,
    // so repeated calls with the same value neither add nor remove twice.
    auto current = heardStage_.lock();
    if (on && !current) {
        std::shared_ptr<platform::DisplayObject> st;
        if (view_ && view_->stage()) st = view_->stage()->self();
        else st = vo::GameData::stage.lock();
        if (!st) return;
        st->addEventListener(platform::events::ACTIVATE, this, &MoviePlay::onActivate);
        st->addEventListener(platform::events::DEACTIVATE, this, &MoviePlay::onDeactivate);
        heardStage_ = st;
    } else if (!on && current) {
        current->removeEventListener(platform::events::ACTIVATE, this, &MoviePlay::onActivate);
        current->removeEventListener(platform::events::DEACTIVATE, this, &MoviePlay::onDeactivate);
        heardStage_.reset();
    }
}

void MoviePlay::onActivate(platform::Event&) { vplayer_->onActive(true); }
void MoviePlay::onDeactivate(platform::Event&) { vplayer_->onActive(false); }

void MoviePlay::onBack(platform::Event&) {
    vplayer_->destroy();
    if (view_) view_->removeFromParent();
    // This works although the view has already left the stage, because the listeners are removed
    // through heardStage_.
    listenActivation(false);
    MovieList::getInstance().show();
}

APP_REGISTER_RESET(Services, "media.MoviePlay", &MoviePlay::resetForTests)

}  // namespace app::media
