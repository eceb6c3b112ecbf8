/*
 * Keeps two maps in step: key to factory and type, for making objects by name, and type to key,
 * for finding the name a class was registered under. add fills both and remove clears both, while
 * the other functions only read them.
 */
#include "platform/library/ClassRegistry.h"

#include <algorithm>
#include <map>
#include <unordered_map>

#include "platform/core/Log.h"
#include "platform/library/Names.h"

namespace platform::classes {

namespace {
struct Entry {
    ClassFactory factory;
    std::type_index type;
};
struct Registry {
    std::map<std::string, Entry, std::less<>> byKey;
    std::unordered_map<std::type_index, std::string> byType;
};
Registry& registry() {
    // Built on first use, so registrars that run during static initialisation, in whatever order,
    // find it ready.
    static Registry r;
    return r;
}
}  // namespace

bool add(std::string key, ClassFactory factory, std::type_index type) {
    if (!library::isQualifiedName(key)) {
        log::error("classes: refused to register \"" + key +
                   "\": a class key is dot-separated identifiers, e.g. \"canting.Lamp1\"");
        return false;
    }
    if (!factory) {
        log::error("classes: refused to register \"" + key + "\" without a factory");
        return false;
    }
    Registry& r = registry();
    if (r.byKey.count(key)) {
        log::error("classes: \"" + key + "\" is registered already");
        return false;
    }
    // Must come before key is moved from below. emplace keeps the first key of a type: registered
    // as "a.B" and then "a.C", it still gives "a.B".
    r.byType.emplace(type, key);
    r.byKey.emplace(std::move(key), Entry{std::move(factory), type});
    return true;
}

bool has(std::string_view key) { return registry().byKey.find(key) != registry().byKey.end(); }

std::shared_ptr<DisplayObject> construct(std::string_view key) {
    auto& m = registry().byKey;
    auto it = m.find(key);
    if (it == m.end()) return nullptr;
    return it->second.factory();
}

std::string keyOf(std::type_index type) {
    auto& m = registry().byType;
    auto it = m.find(type);
    return it == m.end() ? std::string() : it->second;
}

// typeid gives the dynamic class, so an unregistered subclass of a registered class yields "".
std::string keyOf(const DisplayObject& obj) { return keyOf(std::type_index(typeid(obj))); }

std::vector<std::string> keys() {
    std::vector<std::string> out;
    for (const auto& [k, e] : registry().byKey) out.push_back(k);
    return out;
}

void remove(std::string_view key) {
    Registry& r = registry();
    auto it = r.byKey.find(key);
    if (it == r.byKey.end()) return;
    auto t = r.byType.find(it->second.type);
    // Removing a type's second key leaves the entry that names its first. The comparison reads it,
    // so it has to precede the erase from byKey.
    if (t != r.byType.end() && t->second == it->first) r.byType.erase(t);
    r.byKey.erase(it);
}

}  // namespace platform::classes
