#pragma once
// C++ classes by name: the classes that library symbols are made as. A class registers under
// a qualified key ("ui.StartScene", "canting.Lamp1"), statically with
//     PLATFORM_REGISTER_CLASS("canting.Lamp1", canting::Lamp1);
// at namespace scope in its .cpp file, or at run time with platform::registerClass<T>(key).
// A symbol whose "class" is a registered key is made as that class; a registered key that
// no symbol names can still be made by name (the class alone, with an empty timeline).
//
// Static registration lives in the object file of the class: a program linking the app as a
// static library must keep those objects (link it whole, or call registerClass at start-up).
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "platform/display/DisplayObject.h"

namespace platform {

using ClassFactory = std::function<std::shared_ptr<DisplayObject>()>;

namespace classes {

// Keys are dot-separated identifiers. A key taken already, or a bad key, is refused (false,
// with an error in the log).
bool add(std::string key, ClassFactory factory, std::type_index type);
bool has(std::string_view key);
// Constructs the C++ object only (no timeline, no onConstructed); nullptr if unknown.
std::shared_ptr<DisplayObject> construct(std::string_view key);
// The key an object's dynamic class was registered under, or "".
std::string keyOf(const DisplayObject& obj);
// The key a C++ type was registered under, or "".
std::string keyOf(std::type_index type);
std::vector<std::string> keys();
// Forgets a key (tests).
void remove(std::string_view key);

}  // namespace classes

template <class T>
bool registerClass(std::string key) {
    static_assert(std::is_base_of_v<DisplayObject, T>, "a registered class is a display object");
    return classes::add(std::move(key), [] { return std::static_pointer_cast<DisplayObject>(std::make_shared<T>()); },
                        std::type_index(typeid(T)));
}

template <class T>
struct ClassRegistrar {
    explicit ClassRegistrar(const char* key) { registerClass<T>(key); }
};

}  // namespace platform

#define PLATFORM_CLASS_CONCAT2(a, b) a##b
#define PLATFORM_CLASS_CONCAT(a, b) PLATFORM_CLASS_CONCAT2(a, b)
#define PLATFORM_REGISTER_CLASS(KEY, TYPE)                                          \
    static const ::platform::ClassRegistrar<TYPE> PLATFORM_CLASS_CONCAT(          \
        platformClassRegistrar_, __LINE__) { KEY }
