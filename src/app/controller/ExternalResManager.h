#pragma once
// The remote configuration, one instance for the run. init adds its own layer (holding the
// reachability probe's panel, the library clip "NetworkMonitor") to the given container;
// once the probe reports "NetworkOK" it asks the configuration server for the JSON
// configuration, then loads the resource clip the reply names, and announces RES_READY once
// every thumbnail has its view. Each failed step (no answer, a status outside 2xx, a reply
// over its size limit) is asked again 10000 ms later, without end, each configuration request
// with a fresh `_cache`; a reply that is not a JSON object ends the work for the run.
//
// Everything downloaded is outside input: the reply is at most 256 KiB; each field is read
// only in its own type (another type reads as absent); a thumb is kept only with a text `id`,
// a text `link` in `info` that passes the store-link rule and a view the clip holds; the
// resource clip comes only from https (or loopback http by setting) on the server's host or an
// allowed one, at most 8 MiB with its PNG pictures from beside it, names no class, clashes
// with no loaded name, and its views are made as plain clips: nothing of it runs.
#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/Lifetime.h"
#include "platform/display/Sprite.h"
#include "platform/events/EventDispatcher.h"
#include "platform/net/Result.h"
#include "platform/tween/Tween.h"

namespace app::controller {

class ExternalResManager : public platform::EventDispatcher, public platform::Trackable {
public:
    static constexpr const char* CHANNEL = "huawei";
    static constexpr const char* RES_READY = "ResReady";
    // The configuration's reply has been read (its fields are there), before the clip.
    static constexpr const char* CONFIG_READY = "ConfigReady";
    static constexpr const char* NETWORK_OK = "NetworkOK";
    static constexpr const char* PATH = "/cp/getinfo/";
    static constexpr double RETRY_MS = 10000;
    static constexpr std::size_t MAX_REPLY_BYTES = 256 * 1024;
    static constexpr std::size_t MAX_CLIP_BYTES = 8 * 1024 * 1024;  // the clip and its pictures
    static constexpr std::size_t MAX_PICTURE_BYTES = 2 * 1024 * 1024;
    static constexpr std::size_t MAX_PICTURES = 64;

    // One window entry: the store link and a fresh view of its own.
    struct ThumbVo {
        std::string id;
        std::string link;
        std::shared_ptr<platform::DisplayObject> view;
    };

    static ExternalResManager& getInstance();
    static void resetForTests();

    ExternalResManager();
    ~ExternalResManager() override;

    // Adds the layer to the container and starts the probe (once; later calls do nothing).
    void init(platform::DisplayObjectContainer& container);

    // The next window of n thumbnails (see the class comment of the column); each entry has a
    // view made for it alone.
    std::vector<ThumbVo> getCrossPromoConfig(int n = 5);

    // The reply's fields, each a null json until a valid reply holds it in its type.
    const nlohmann::json& getMoviesConfig() const { return movies_; }
    const nlohmann::json& getMovieSetting() const { return movieSetting_; }
    const nlohmann::json& getCoversConfig() const { return covers_; }
    const nlohmann::json& getAppsConfig() const { return apps_; }
    const nlohmann::json& getParentMessageConfig() const { return parentMessage_; }
    const std::string& getRateURL() const { return rate_; }

    // Show the probe's panel while the resource clip is not ready.
    void showParentCenter();
    void showMoreApps();

    bool isResReady() const { return resReady_; }
    const std::string& curAppId() const { return curAppId_; }
    const std::string& channel() const { return channel_; }
    // 1 while the configuration is asked for, 2 from its reply on; 0 before.
    int loadStep() const { return loadStep_; }
    // The request address without its `_cache` value (written at init).
    const std::string& requestBase() const { return requestBase_; }
    // The last address asked (with `_cache`).
    const std::string& lastRequest() const { return lastRequest_; }
    bool stopped() const { return stopped_; }
    std::size_t thumbCount() const { return thumbs_.size(); }
    const std::shared_ptr<platform::Sprite>& layer() const { return layer_; }
    const std::shared_ptr<platform::DisplayObject>& probePanel() const { return probe_; }

    // The application id without the packaging prefix (when it begins with it).
    static std::string stripPrefix(const std::string& id, const std::string& prefix);

private:
    struct Thumb {
        std::string id;
        std::string link;
        std::string view;
        std::shared_ptr<platform::DisplayObject> proto;  // the clip root's child
    };

    void onNetworkOK(platform::Event& e);
    void requestConfig();
    void onConfig(platform::net::Result result);
    void readReply(const nlohmann::json& reply);
    void loadClip();
    void onClip(platform::net::Result result);
    void onPicture(const std::string& name, platform::net::Result result);
    void installClip();
    void failStep(const std::string& why);
    void retry();
    std::shared_ptr<platform::DisplayObject> makeView(const Thumb& thumb) const;

    std::shared_ptr<platform::Sprite> layer_;
    std::shared_ptr<platform::DisplayObject> probe_;
    std::string channel_;
    std::string curAppId_;
    std::string requestBase_;
    std::string lastRequest_;
    int loadStep_ = 0;
    bool stopped_ = false;
    bool resReady_ = false;
    bool networkOk_ = false;
    int windowCount_ = 0;

    std::vector<Thumb> thumbs_;
    std::string resURL_;
    nlohmann::json movies_, movieSetting_, covers_, apps_, parentMessage_;
    std::string rate_;

    // The clip being fetched: its text and the pictures still to come.
    std::string clipText_;
    std::map<std::string, std::string> pictures_;
    std::size_t picturesLeft_ = 0;
    std::size_t clipBytes_ = 0;
    bool clipFailed_ = false;
    platform::DelayedCall retry_;
};

}  // namespace app::controller
