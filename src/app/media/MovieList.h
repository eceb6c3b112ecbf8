#pragma once
// The cartoon player's first screen: a cover, an introduction, page buttons labelled with
// episode ranges, the current page's episodes with their names and running times, a card
// after the last episode and a back button. The content scrolls vertically; a tap on an
// episode starts it, a tap on a page button switches the page.
#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/controller/SlideCtrller.h"
#include "platform/core/Lifetime.h"
#include "platform/display/Sprite.h"
#include "platform/library/MovieClip.h"

namespace app::media {

class MovieList : public controller::ISlideClient, public platform::Trackable {
public:
    static constexpr uint32_t COLOR_CURRENT = 0xED80AD;
    static constexpr uint32_t COLOR_OTHER = 0xCCCCCC;
    static constexpr double TAP_DISTANCE = 50;

    static MovieList& getInstance();
    static void resetForTests();

    // Episodes per page from the settings: a `limit` that is missing, not whole or below 1
    // puts every episode on one page.
    static int pageLimit(const nlohmann::json& settings, int count);

    void init(std::shared_ptr<platform::MovieClip> clip, std::shared_ptr<platform::DisplayObjectContainer> container);
    void layout(double W, double H);
    void show();
    void hide();
    void handleSlideTouch(const platform::Point& startPt, const platform::Point& endPt) override;

    const std::shared_ptr<platform::MovieClip>& view() const { return view_; }
    const std::vector<std::shared_ptr<platform::Sprite>>& listPages() const { return listPages_; }
    int curPage() const { return curPage_; }
    int limit() const { return limit_; }
    controller::SlideCtrller* slide() const { return slide_.get(); }
    bool shown() const;

    // The back button's handler (also for tests).
    void onBack(platform::Event& e);

private:
    void episodeTest(const platform::Point& p);
    void pageTest(const platform::Point& p);
    void switchPage(int page);

    std::shared_ptr<platform::MovieClip> view_;
    std::shared_ptr<platform::MovieClip> content_;
    std::weak_ptr<platform::DisplayObjectContainer> container_;
    std::vector<std::shared_ptr<platform::Sprite>> listPages_;
    int curPage_ = 0;
    int limit_ = 1;
    std::unique_ptr<controller::SlideCtrller> slide_;
    // A non-owning handle the slide controller's weak client link follows; it goes with the list.
    std::shared_ptr<controller::ISlideClient> clientHandle_{this, [](controller::ISlideClient*) {}};
};

}  // namespace app::media
