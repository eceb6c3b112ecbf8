/*
 * Builds the strip from the clips item1, item2 and so on, sets them in a row or a column, and
 * turns touches into THUMB_CLICKED events. The items sit in container_, which the slide controller
 * works on, with this list as its client. Which episode is playing is recorded only in the frame
 * of each item's "bg" clip: 1 for idle, 2 for playing. layout creates the slide controller, so
 * setPlayed before it marks an item but does not slide.
 */
#include "app/media/ThumbsList.h"

#include <algorithm>
#include <cmath>

#include "app/media/Clips.h"
#include "app/media/ThumbEvent.h"
#include "app/vo/GameData.h"

namespace app::media {

namespace {
// Gives an empty string when the entry, its language part or a string "time" is lacking, so the
// item shows no running time.
std::string timeOf(const nlohmann::json& entry, const std::string& key) {
    if (!entry.is_object()) return "";
    auto it = entry.find(key);
    if (it == entry.end() || !it->is_object()) return "";
    auto t = it->find("time");
    return t != it->end() && t->is_string() ? t->get<std::string>() : "";
}
}  // namespace

ThumbsList::ThumbsList(std::shared_ptr<platform::MovieClip> clip, const nlohmann::json& movies)
    : view_(std::move(clip)) {
    container_ = platform::make<platform::Sprite>();
    container_->setName("container");
    // The items take no mouse events of their own; handleSlideTouch finds the tapped one by its
    // box.
    container_->setMouseEnabled(false);
    container_->setMouseChildren(false);
    if (!view_) return;
    view_->addChild(container_);
    const std::string key = langKey();
    const std::size_t count = movies.is_array() ? movies.size() : 0;
    for (std::size_t k = 1; k <= count; ++k) {
        auto item = view_->getChild<platform::MovieClip>("item" + std::to_string(k));
        // Stopping at the first gap keeps list_[i] equal to item i + 1, which setPlayed and marked
        // rely on.
        if (!item) break;
        list_.push_back(item);
        gotoFrame(clipOf(item.get(), "nameView"), vo::GameData::lang);
        item->setMouseChildren(false);
        item->setMouseEnabled(false);
        gotoFrame(clipOf(item.get(), "bg"), 1);
        setText(textOf(item.get(), "timeTxt"), timeOf(movies[k - 1], key));
        container_->addChild(item);
    }
    // Item clips beyond the list stay out of the strip.
    for (int k = static_cast<int>(list_.size()) + 1;; ++k) {
        auto extra = view_->getChildByName("item" + std::to_string(k));
        if (!extra) break;
        extra->setVisible(false);
    }
}

void ThumbsList::layout(double W, double H, double s, bool isPad) {
    isPad_ = isPad;
    stageW_ = W;
    stageH_ = H;
    scale_ = s;
    if (!view_) return;
    auto bg = view_->getChildByName("listBg");
    const double n = static_cast<double>(list_.size());
    if (isPad) {
        view_->setPosition(0, H - 300 * s);
        if (bg) {
            bg->setScale(1);
            bg->setWidth(W);
            bg->setHeight(300 * s);
        }
        // The length of n items with n - 1 gaps; max keeps an empty list from counting a gap of
        // -1. Three items at s = 0.5 make 637.5, so on a 960 wide stage the row starts at 161.25.
        // A row that does not fit starts one gap in.
        const double L = (n * ITEM_W + std::max(0.0, n - 1) * GAP) * s;
        double x = L < W ? (W - L) / 2 : GAP * s;
        for (const auto& item : list_) {
            item->setScale(s);
            item->setPosition(x, 8 * s);
            x += (ITEM_W + GAP) * s;
        }
    } else {
        view_->setPosition(W - 460 * s, 0);
        if (bg) {
            bg->setScaleX(s);
            bg->setScaleY(1);
            bg->setHeight(H);
        }
        const double L = (n * ITEM_H + std::max(0.0, n - 1) * GAP) * s;
        double y = L < H ? (H - L) / 2 : GAP * s;
        for (const auto& item : list_) {
            item->setScale(s);
            item->setPosition(26 * s, y);
            y += (ITEM_H + GAP) * s;
        }
    }
    // Measured in the container's own space, so the distance it has already slid does not count.
    const auto extent = container_->getBounds(container_.get());
    const double span = isPad ? extent.width : extent.height;
    // The furthest the strip may slide back, 0 when it fits. A span of 1500 at s = 0.5 on a 960
    // wide stage gives -(1500 + 30 - 960) = -570.
    const double min = -std::max(0.0, span + 60 * s - (isPad ? W : H));
    slide_ = std::make_unique<controller::SlideCtrller>(container_, isPad ? "x" : "y", 0, min, 0, view_);
    // The controller is new after each layout, so the client has to be set again. weak_from_this
    // needs the list to be owned by a shared_ptr.
    slide_->client = weak_from_this();
}

void ThumbsList::setPlayed(int n) {
    // The old mark is cleared before the range check, so a number outside the list leaves no item
    // marked.
    for (const auto& item : list_) gotoFrame(clipOf(item.get(), "bg"), 1);
    if (n < 1 || n > static_cast<int>(list_.size())) return;
    const auto& item = list_[static_cast<std::size_t>(n - 1)];
    gotoFrame(clipOf(item.get(), "bg"), 2);
    if (!slide_) return;
    const auto box = item->getBounds(container_.get());
    // The offset that brings the item's middle to the middle of the stage: with a centre at 1000
    // on a 960 wide stage it is 480 - 1000 = -520. The clamp keeps the first and last items from
    // pulling the strip past its ends.
    double target = isPad_ ? stageW_ / 2 - (box.x + box.width / 2) : stageH_ / 2 - (box.y + box.height / 2);
    target = std::clamp(target, slide_->minVal, slide_->maxVal);
    slide_->slideTo(target);
}

int ThumbsList::marked() const {
    for (std::size_t i = 0; i < list_.size(); ++i)
        if (frameOf(clipOf(list_[i].get(), "bg")) == 2) return static_cast<int>(i) + 1;
    return 0;
}

void ThumbsList::show() {
    if (view_) view_->setVisible(true);
}

void ThumbsList::hide() {
    if (view_) view_->setVisible(false);
}

void ThumbsList::handleSlideTouch(const platform::Point& startPt, const platform::Point& endPt) {
    // A finger that ended more than TAP_DISTANCE from where it started was scrolling, not tapping.
    if (std::hypot(endPt.x - startPt.x, endPt.y - startPt.y) > TAP_DISTANCE) return;
    const double px = startPt.x - container_->x(), py = startPt.y - container_->y();
    for (const auto& item : list_) {
        const platform::Rect box{item->x(), item->y(), item->width(), item->height()};
        if (!box.contains(px, py)) continue;
        const int n = numberAfter(item->name(), "item");
        // A tap on the item that is playing reports nothing, so its video does not start over.
        if (frameOf(clipOf(item.get(), "bg")) == 1) dispatchEvent(ThumbEvent(ThumbEvent::THUMB_CLICKED, n));
        return;
    }
}

}  // namespace app::media
