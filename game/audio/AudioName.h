/*
 * Gathers the names as compile-time constants and once more in an array, so code can use one by
 * itself or walk the whole set.
 */
#pragma once
// Names of the common interface sounds, registered once for the whole run.
#include <array>
#include <string_view>

namespace game {

struct AudioName {
  static constexpr std::string_view se_get = "get";
  static constexpr std::string_view se_itemget = "item";
  static constexpr std::string_view se_ok = "ok";
  static constexpr std::string_view se_cancel = "cancel";
  static constexpr std::string_view se_button = "button";
  static constexpr std::string_view se_start = "start";
  static constexpr std::string_view se_zoom = "zoom";
  static constexpr std::string_view se_list_in = "list_in";
  static constexpr std::string_view se_list_out = "list_out";
  static constexpr std::string_view se_unlock = "unlock";
  static constexpr std::string_view se_menu = "menu";

  // A new name must be added here as well as above, and the size raised with it: a size too large
  // would leave empty names at the end.
  static constexpr std::array<std::string_view, 11> All = {
      se_get, se_itemget, se_ok, se_cancel, se_button, se_start, se_zoom, se_list_in, se_list_out, se_unlock, se_menu};
};

}  // namespace game
