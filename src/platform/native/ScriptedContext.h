#pragma once
// A stand-in for a native extension, for tests of the code that uses one: it records every
// call (name and arguments), answers from a table the test fills (a value, or a function
// of the arguments, per name; null otherwise), and sends the status events the test gives
// it, which reach the listeners on the next drain of platform::mainqueue.
#include "platform/native/ExtensionContext.h"

#include <map>

namespace platform::native {

class ScriptedContext : public ExtensionContext {
public:
    struct Call {
        std::string name;
        nlohmann::json args;
        bool operator==(const Call&) const = default;
    };
    using Answer = std::function<nlohmann::json(const nlohmann::json& args)>;

    explicit ScriptedContext(std::string id, std::string type = "");

    // Every later call of `name` answers this value (replacing an earlier answer).
    void answer(const std::string& name, nlohmann::json value);
    // Every later call of `name` answers what the function gives for the arguments.
    void answerWith(const std::string& name, Answer answer);

    const std::vector<Call>& calls() const { return calls_; }
    // The argument lists of the calls of one name, in order.
    std::vector<nlohmann::json> callsOf(const std::string& name) const;
    void clearCalls() { calls_.clear(); }

    // Queues a status event as the extension would send it.
    void sendStatus(const std::string& code, const std::string& level);

protected:
    nlohmann::json doCall(const std::string& name, const nlohmann::json& args) override;

private:
    std::vector<Call> calls_;
    std::map<std::string, Answer, std::less<>> answers_;
};

// The scripted contexts of a test, one per extension id: createContext hands out the
// context of that id (making it on first use, or anew after it was disposed).
class ScriptedExtensions {
public:
    // The context that createContext(id) hands out; made now when there is none, so the
    // test can fill its answers before the code under test creates it.
    std::shared_ptr<ScriptedContext> context(const std::string& id);
    // The context of that id if one was made, else nullptr.
    std::shared_ptr<ScriptedContext> find(const std::string& id) const;
    // createContext(id) gives nullptr for this id from now on (the extension is missing).
    void makeUnavailable(const std::string& id);
    // How many times createContext gave out a context of that id.
    int creations(const std::string& id) const;

    std::shared_ptr<ExtensionContext> create(const std::string& id, const std::string& type);

private:
    std::map<std::string, std::shared_ptr<ScriptedContext>, std::less<>> contexts_;
    std::map<std::string, int, std::less<>> creations_;
    std::vector<std::string> unavailable_;
};

// Makes createContext use a fresh set of scripted contexts, and gives it to the test.
std::shared_ptr<ScriptedExtensions> useScriptedExtensions();
// Makes createContext give nullptr for every id again (this platform's default).
void useUnavailableExtensions();

}  // namespace platform::native
