#pragma once
// Where the assets folder is: the built-in one, unless --assets DIR chose another.
#include <string>

namespace platform::assets {

const std::string& dir();
void setDir(const std::string& dir);
// dir() + "/" + relative
std::string path(const std::string& relative);

}  // namespace platform::assets
