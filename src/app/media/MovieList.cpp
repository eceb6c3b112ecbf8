/*
 * Builds a paged list of episodes from the movie configuration and plays the one that is tapped.
 * init spreads the artwork's numbered items over page sprites and labels a button for each page;
 * layout then scales the content to the stage and makes the slide controller. Taps on items and
 * page buttons are resolved by coordinates: handleSlideTouch sorts out real taps and passes them
 * to episodeTest or pageTest. curPage_ ties the visible page to the highlighted button.
 */
#include "app/media/MovieList.h"

#include <algorithm>
#include <cmath>

#include "app/Log.h"
#include "app/controller/MouseTouch.h"
#include "app/controller/MoviesController.h"
#include "app/core/Resets.h"
#include "app/media/Clips.h"

namespace app::media {

using controller::MouseTouch;

namespace {
std::unique_ptr<MovieList>& slot() {
    static std::unique_ptr<MovieList> s;
    return s;
}

// Reads entry[key].time. A missing level or a value of the wrong type gives an empty text instead
// of an exception.
std::string timeOf(const nlohmann::json& entry, const std::string& key) {
    if (!entry.is_object()) return "";
    auto it = entry.find(key);
    if (it == entry.end() || !it->is_object()) return "";
    auto t = it->find("time");
    return t != it->end() && t->is_string() ? t->get<std::string>() : "";
}
}  // namespace

MovieList& MovieList::getInstance() {
    if (!slot()) slot() = std::make_unique<MovieList>();
    return *slot();
}

void MovieList::resetForTests() {
    // The view is taken off its parent first, as the display tree would otherwise go on showing it
    // after the list is gone.
    if (slot() && slot()->view_) slot()->view_->removeFromParent();
    slot().reset();
}

// The result is at least 1, which lets init divide by it. A missing, fractional or non-positive
// limit puts the whole list on one page: 8 and 8.0 give 8, while 8.5 or 0 gives the count.
int MovieList::pageLimit(const nlohmann::json& settings, int count) {
    const int all = std::max(1, count);
    if (!settings.is_object()) return all;
    auto it = settings.find("limit");
    if (it == settings.end()) return all;
    if (it->is_number_integer()) {
        const auto v = it->get<long long>();
        return v >= 1 ? static_cast<int>(std::min<long long>(v, 1'000'000)) : all;
    }
    if (it->is_number_float()) {
        const double v = it->get<double>();
        return std::isfinite(v) && v >= 1 && v == std::floor(v) ? static_cast<int>(std::min(v, 1e6)) : all;
    }
    return all;
}

void MovieList::init(std::shared_ptr<platform::MovieClip> clip, std::shared_ptr<platform::DisplayObjectContainer> container) {
    view_ = std::move(clip);
    container_ = container;
    if (!view_) return;
    content_ = clipOf(view_.get(), "content");
    if (!content_) return;
    auto& movies = controller::MoviesController::getInstance();
    const nlohmann::json& config = movies.getMoviesConfig();
    const int frame = twoWayFrame();
    const std::string key = langKey();
    if (auto cover = clipOf(content_.get(), "cover")) gotoFrame(clipOf(cover.get(), "title"), frame);
    gotoFrame(clipOf(content_.get(), "intro"), frame);

    curPage_ = 0;
    const int count = config.is_array() ? static_cast<int>(config.size()) : 0;
    limit_ = pageLimit(movies.getMovieSetting(), count);
    // Rounds up so that a partly filled last page counts: 25 movies at 12 a page give (25 + 11) /
    // 12 = 3.
    const int pages = count == 0 ? 0 : (count + limit_ - 1) / limit_;
    auto groupList = clipOf(content_.get(), "groupList");
    auto movieList = clipOf(content_.get(), "movieList");
    int made = 0;
    for (int i = 0; i < pages && groupList && movieList; ++i) {
        auto button = groupList->getChild<platform::MovieClip>("b" + std::to_string(i + 1));
        // A page without its button could not be reached, so the first missing button ends the
        // building.
        if (!button) break;
        auto page = platform::make<platform::Sprite>();
        page->setName("p" + std::to_string(i));
        // The page sits where movieList does, so items keep their places when they are moved into
        // it.
        page->setPosition(movieList->x(), movieList->y());
        // Pages take no mouse events of their own; episodeTest finds the item from the tap's
        // position.
        page->setMouseEnabled(false);
        page->setMouseChildren(false);
        page->setVisible(i == 0);
        content_->addChild(page);
        listPages_.push_back(page);
        gotoFrame(clipOf(button.get(), "bg"), i == 0 ? 1 : 2);
        auto txt = textOf(button.get(), "txt");
        // With 12 a page and 20 movies, the second button reads "13-20".
        setText(txt, std::to_string(i * limit_ + 1) + "-" + std::to_string(std::min(count, (i + 1) * limit_)));
        setTextColor(txt, i == 0 ? COLOR_CURRENT : COLOR_OTHER);
        for (int k = 1; k <= limit_ && i * limit_ + k <= count; ++k) {
            // Items are numbered from 1 across the pages, while the configuration array starts at
            // 0, hence n - 1 below.
            const int n = i * limit_ + k;
            auto item = movieList->getChild<platform::MovieClip>("item" + std::to_string(n));
            if (!item) break;
            gotoFrame(clipOf(item.get(), "bg"), 1);
            gotoFrame(clipOf(item.get(), "nameView"), frame);
            setText(textOf(item.get(), "timeTxt"), timeOf(config[static_cast<std::size_t>(n - 1)], key));
            page->addChild(item);
        }
        made = i + 1;
    }
    if (movieList && made > 0) {
        if (auto card = movieList->getChildByName("toBeContinued")) {
            // The card goes on the last page built, so it shows together with the final episodes.
            listPages_.back()->addChild(card);
            if (auto c = std::dynamic_pointer_cast<platform::MovieClip>(card)) gotoFrame(clipOf(c.get(), "txt"), frame);
        }
    } else if (movieList) {
        if (auto card = std::dynamic_pointer_cast<platform::MovieClip>(movieList->getChildByName("toBeContinued")))
            gotoFrame(clipOf(card.get(), "txt"), frame);
    }
    // Buttons beyond the pages built are hidden. The search ends at the first gap in the
    // numbering.
    for (int b = made + 1; groupList; ++b) {
        auto button = groupList->getChildByName("b" + std::to_string(b));
        if (!button) break;
        button->setVisible(false);
    }
    if (auto back = content_->getChildByName("btnBack"))
        MouseTouch::addEventListener(*back, platform::MouseEvent::CLICK, this, &MovieList::onBack);
}

void MovieList::layout(double W, double H) {
    if (!view_) return;
    const double s = W / 1920.0;
    view_->setPosition(0, 0);
    if (auto bg = view_->getChildByName("bg")) {
        bg->setPosition(0, 0);
        bg->setWidth(W);
        bg->setHeight(H);
    }
    if (!content_) return;
    content_->setScale(s);
    // Measured after the scaling and in the view's coordinates, so that the height can be compared
    // with H.
    const auto box = content_->getBounds(view_.get());
    // The furthest the content may slide up, leaving a margin of 60 design units below it. At
    // scale 1, a height of 1500 on a stage of 1080 gives -(1500 + 60 - 1080) = -480; content that
    // fits gives 0.
    const double min = -std::max(0.0, box.height + 60 * s - H);
    // A new controller replaces the old one at each layout because the range depends on the size,
    // so its client has to be set again.
    slide_ = std::make_unique<controller::SlideCtrller>(content_, "y", 0, min, 0, view_);
    slide_->client = clientHandle_;
}

// Being in some other container doesn't count as shown, and hide then leaves the view where it is.
bool MovieList::shown() const {
    auto c = container_.lock();
    return c && view_ && view_->parent() == c.get();
}

void MovieList::show() {
    auto c = container_.lock();
    if (c && view_) c->addChild(view_);
}

void MovieList::hide() {
    if (shown()) view_->removeFromParent();
}

// Expects points in the view's coordinates. The distance is measured in the content's units, so
// the limit between a tap and a slide doesn't change with the stage size. The start point decides
// what was hit; the episode area is tested first and wins where the two areas overlap.
void MovieList::handleSlideTouch(const platform::Point& startPt, const platform::Point& endPt) {
    if (!content_) return;
    // Both points in design units of the content.
    const platform::Point a = content_->globalToLocal(view_->localToGlobal(startPt));
    const platform::Point b = content_->globalToLocal(view_->localToGlobal(endPt));
    if (std::hypot(b.x - a.x, b.y - a.y) >= TAP_DISTANCE) return;
    auto movieList = content_->getChildByName("movieList");
    auto groupList = content_->getChildByName("groupList");
    if (movieList && a.y > movieList->y() - 20) episodeTest(a);
    else if (groupList && a.y > groupList->y() - 20 && a.y < groupList->y() + 100) pageTest(a);
}

void MovieList::episodeTest(const platform::Point& p) {
    if (curPage_ < 0 || curPage_ >= static_cast<int>(listPages_.size())) return;
    const auto& page = listPages_[static_cast<std::size_t>(curPage_)];
    // Children are placed relative to their page, so the page's own position comes off first.
    const double px = p.x - page->x(), py = p.y - page->y();
    for (const auto& child : page->children()) {
        // Items are taken to have their origin at the top left corner. The first child that
        // contains the point ends the search, whether or not it plays something.
        const platform::Rect box{child->x(), child->y(), child->width(), child->height()};
        if (!box.contains(px, py)) continue;
        if (child->name() == "toBeContinued") return;
        const int n = numberAfter(child->name(), "item");
        if (n > 0) controller::MoviesController::getInstance().playVideo(n);
        return;
    }
}

void MovieList::pageTest(const platform::Point& p) {
    auto groupList = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(content_->getChildByName("groupList"));
    if (!groupList) return;
    const double px = p.x - groupList->x(), py = p.y - groupList->y();
    for (int i = 0; i < static_cast<int>(listPages_.size()); ++i) {
        auto button = groupList->getChildByName("b" + std::to_string(i + 1));
        if (!button || !button->visible()) continue;
        const double w = button->width(), h = button->height();
        // Page buttons are centred on their origin, unlike the items: one at x 200 with width 100
        // covers 150 to 250.
        const platform::Rect box{button->x() - w / 2, button->y() - h / 2, w, h};
        if (!box.contains(px, py)) continue;
        // A tap on the current page's button is used up without a change.
        if (i != curPage_) switchPage(i);
        return;
    }
}

// Both curPage_ and page must be valid indexes into listPages_; pageTest passes one from its own
// loop over the pages. curPage_ changes last because the old page and its button are found through
// it.
void MovieList::switchPage(int page) {
    auto groupList = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(content_->getChildByName("groupList"));
    listPages_[static_cast<std::size_t>(curPage_)]->setVisible(false);
    listPages_[static_cast<std::size_t>(page)]->setVisible(true);
    if (groupList) {
        if (auto old = groupList->getChild<platform::MovieClip>("b" + std::to_string(curPage_ + 1))) {
            gotoFrame(clipOf(old.get(), "bg"), 2);
            setTextColor(textOf(old.get(), "txt"), COLOR_OTHER);
        }
        if (auto now = groupList->getChild<platform::MovieClip>("b" + std::to_string(page + 1))) {
            gotoFrame(clipOf(now.get(), "bg"), 1);
            setTextColor(textOf(now.get(), "txt"), COLOR_CURRENT);
        }
    }
    curPage_ = page;
}

void MovieList::onBack(platform::Event&) {
    hide();
    controller::MoviesController::getInstance().hide();
}

APP_REGISTER_RESET(Services, "media.MovieList", &MovieList::resetForTests)

}  // namespace app::media
