#pragma once
// The fixed house: its rooms, the views of each room in switch order, and
// the move menu's map page of each room. Views outside it (bg28, bg29, bg99)
// belong to no room.
#include <string_view>
#include <vector>

namespace game {

struct HouseRoom {
  std::string_view name;
  std::vector<std::string_view> views;
  std::string_view mapPage;
};

struct HouseTable {
  static const std::vector<HouseRoom>& Rooms() {
    static const std::vector<HouseRoom> rooms{
        {"entrance", {"bg01", "bg02"}, "map_1"},
        {"living", {"bg03", "bg04", "bg05"}, "map_1"},
        {"eastroom", {"bg06", "bg07"}, "map_1"},
        {"kitchen", {"bg08"}, "map_1"},
        {"staircase1", {"bg09"}, "map_1"},
        {"bathroom", {"bg10", "bg32"}, "map_1"},
        {"northwestroom", {"bg11", "bg12"}, "map_1"},
        {"staircase2", {"bg13"}, "map_2"},
        {"staircase3", {"bg14"}, "map_2"},
        {"oruganroom", {"bg15", "bg16"}, "map_2"},
        {"southroom", {"bg17", "bg18"}, "map_2"},
        {"doorroom", {"bg19", "bg20"}, "map_2"},
        {"basement", {"bg21", "bg22"}, "map_3"},
        {"undergroundworkshop", {"bg23", "bg24"}, "map_3"},
        {"attic", {"bg25"}, "map_4"},
        {"backofattic", {"bg26", "bg27"}, "map_4"},
    };
    return rooms;
  }
};

}  // namespace game
