#pragma once
// Common interface texts: the placeholders of entries not yet open, and the
// key-to-text maps of the language tables "Common_Popup" and
// "Common_Button", loaded once and kept for the whole run.
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {
class Scene;
}

namespace game {

class GlobalText {
 public:
  using TextMap = std::unordered_map<std::string, std::string>;

  static constexpr std::string_view stNotOpenTextA = "?????";
  static constexpr std::string_view stNotOpenTextB = "？？？？？";

  static constexpr std::string_view kPopupTable = "Common_Popup";
  static constexpr std::string_view kButtonTable = "Common_Button";

  // Empty until loaded; a table that could not be read stays unloaded.
  static inline std::optional<TextMap> DictText_Common_Popup;
  static inline std::optional<TextMap> DictText_Common_Button;

  // Loads each of the two maps that is not loaded yet (rows from the second
  // on; first column key, second text; the first row of a key wins). A
  // table fault is one line and leaves that map unloaded. With the scene
  // that asks, a table that failed is not tried again in that scene, so a
  // pack without the tables logs one line per table per scene, not one per
  // label.
  static void InitDictionary_DictText_Commons(engine::Scene* asking = nullptr);

  // The text for the key from the pop-up map, else from the button map,
  // with "@" turned into line breaks; "None" when neither holds the key.
  static std::string Get_Common(std::string_view key);
  // Whether either map holds the key.
  static bool Has(std::string_view key);
  // Whether both maps are loaded (a key neither holds is then a fault of
  // its own, not of a missing table).
  static bool Loaded() { return DictText_Common_Popup && DictText_Common_Button; }

  // One of the two tables of a language folder ("CsvEng/") read as the
  // maps are; throws TableError.
  static TextMap ReadTable(std::string_view folder, std::string_view table);

  // Forgets both maps (tests start each case afresh).
  static void ResetStatics();

 private:
  static void LoadIfMissing(std::optional<TextMap>& map, std::string_view table, engine::Scene* asking);
  static const std::string* Lookup(const std::optional<TextMap>& map, std::string_view key);
};

}  // namespace game
