#pragma once
// The monkey's checks over one dump of the display tree (docs/scripted-play.md):
//   - every character of the roster is in the tree exactly once (in the drawer's row, a
//     scene's floor or the drag layer);
//   - every character lying in a scene stands inside that scene's floor (0 to its width,
//     0 to 1080, in the floor's own units), also while fingers are down; feet below the
//     bottom edge pass while at least kLeastShown of the character's height shows above it;
//   - with every finger and the mouse button up, the drag layer holds nothing.
// The roster is what the first dump in the park shows: the game scene's characters
// ("person1" to "person13", class ui.base.SmallPerson) in the drawer or in the park. A dump
// without the game scene on the stage (another scene is shown) checks nothing.
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace monkey {

// The game scene's node in a dump, or nullptr.
const nlohmann::json* gameScene(const nlohmann::json& dump);

// The characters a dump shows, by name (empty when it has no game scene).
std::set<std::string> rosterOf(const nlohmann::json& dump);

// What is wrong with the dump, one line each (empty: nothing).
// `allUp`: the dump was taken while every finger and the mouse button were up.
std::vector<std::string> checkDump(const nlohmann::json& dump, const std::set<std::string>& roster,
                                   bool allUp = true);

// The floor height every scene's floor has, in its own units.
inline constexpr double kFloorHeight = 1080;

// A floor lays a dropped object inside its edges and then onto its ground lines and out of
// its no-go areas, and some of those reach below the bottom edge: three venues' corner lines
// end 200 to 280 units lower, and the circus has an area that leaves feet at 1133. A
// character stood there still shows at least half of itself; one with less than this share
// of its height above the edge is taken as lost below the floor.
inline constexpr double kLeastShown = 0.25;

}  // namespace monkey
