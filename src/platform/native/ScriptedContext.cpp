/*
 * Plays the part of native extensions under a script: a context logs what it is asked and replies
 * from a table of functions keyed by name. ScriptedExtensions keeps one live context per id, and
 * the code under test reaches it through the factory that useScriptedExtensions installs. A test
 * may fetch a context first, to fill in its answers, or later, to read the log; both sides get the
 * same object until it is disposed.
 */
#include "platform/native/ScriptedContext.h"

#include <algorithm>

namespace platform::native {

ScriptedContext::ScriptedContext(std::string id, std::string type)
    : ExtensionContext(std::move(id), std::move(type)) {}

void ScriptedContext::answer(const std::string& name, nlohmann::json value) {
    // The value is wrapped in a function, so doCall has one kind of answer to run; each call
    // returns a fresh copy.
    answers_[name] = [value = std::move(value)](const nlohmann::json&) { return value; };
}

void ScriptedContext::answerWith(const std::string& name, Answer answer) {
    // An empty function removes the entry, so the name answers null again instead of throwing when
    // called.
    if (answer) answers_[name] = std::move(answer);
    else answers_.erase(name);
}

std::vector<nlohmann::json> ScriptedContext::callsOf(const std::string& name) const {
    std::vector<nlohmann::json> out;
    for (const Call& c : calls_) {
        if (c.name == name) out.push_back(c.args);
    }
    return out;
}

void ScriptedContext::sendStatus(const std::string& code, const std::string& level) {
    // The qualifier is needed: this overload hides the base one, which takes a StatusEvent.
    ExtensionContext::sendStatus(StatusEvent{code, level});
}

nlohmann::json ScriptedContext::doCall(const std::string& name, const nlohmann::json& args) {
    // Recorded before the lookup, so calls without an answer also show up in calls().
    calls_.push_back(Call{name, args});
    auto it = answers_.find(name);
    if (it == answers_.end()) return nullptr;
    // A copy: the answer may replace itself while it runs.
    Answer answer = it->second;
    return answer(args);
}

std::shared_ptr<ScriptedContext> ScriptedExtensions::context(const std::string& id) {
    auto& slot = contexts_[id];
    // A context made here has an empty type, and create() later hands it out unchanged, whatever
    // type it is asked for.
    if (!slot || slot->isDisposed()) slot = std::make_shared<ScriptedContext>(id);
    return slot;
}

std::shared_ptr<ScriptedContext> ScriptedExtensions::find(const std::string& id) const {
    auto it = contexts_.find(id);
    return it == contexts_.end() ? nullptr : it->second;
}

void ScriptedExtensions::makeUnavailable(const std::string& id) { unavailable_.push_back(id); }

int ScriptedExtensions::creations(const std::string& id) const {
    auto it = creations_.find(id);
    return it == creations_.end() ? 0 : it->second;
}

std::shared_ptr<ExtensionContext> ScriptedExtensions::create(const std::string& id,
                                                             const std::string& type) {
    // Tested before the slot is touched, so a refused id makes no context and does not raise its
    // count.
    if (std::find(unavailable_.begin(), unavailable_.end(), id) != unavailable_.end()) {
        return nullptr;
    }
    auto& slot = contexts_[id];
    if (!slot || slot->isDisposed()) slot = std::make_shared<ScriptedContext>(id, type);
    // Counts hand-outs, not constructions: two create() calls for one live context give 2, while
    // context() adds nothing.
    ++creations_[id];
    return slot;
}

std::shared_ptr<ScriptedExtensions> useScriptedExtensions() {
    auto extensions = std::make_shared<ScriptedExtensions>();
    // The factory holds the set weakly, so the test's pointer decides its lifetime; once that is
    // gone, createContext gives nullptr.
    std::weak_ptr<ScriptedExtensions> weak = extensions;
    setContextFactory([weak](const std::string& id, const std::string& type)
                          -> std::shared_ptr<ExtensionContext> {
        auto e = weak.lock();
        return e ? e->create(id, type) : nullptr;
    });
    return extensions;
}

void useUnavailableExtensions() { setContextFactory(nullptr); }

}  // namespace platform::native
