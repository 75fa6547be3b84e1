#pragma once
// The common base of the game's scene components: language-table loading,
// label and visibility helpers for named children, the gauge rounding and
// four callback lists that derived components fire.
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "game/app/ui/WaitBehaviour.h"
#include "game/scenario/CsvGrid.h"

namespace engine {
class GameObject;
}

namespace game {

class ExtendedBehaviour : public WaitBehaviour {
 public:
  using Callback = std::function<void()>;
  using BoolCallback = std::function<void(bool)>;
  using IntCallback = std::function<void(int)>;
  using StringCallback = std::function<void(const std::string&)>;

  // Each list starts with one empty handler, so that firing a list that
  // nobody filled is harmless.
  std::vector<Callback> Evcallbacks{Callback([] {})};
  std::vector<BoolCallback> Evcallbacks_Bool{BoolCallback([](bool) {})};
  std::vector<IntCallback> Evcallbacks_Int{IntCallback([](int) {})};
  std::vector<StringCallback> Evcallbacks_String{StringCallback([](const std::string&) {})};

  // The language table `name` (the folder of GlobalData.AppLanguage first).
  CsvGrid LoadCSV(std::string_view name, bool skipFirstLine) const;

  // Sets the label of the named child (of this object, or of `parent`) to
  // `text` with "@" turned into line breaks.
  void TextData_SetLabel(std::string_view childName, std::string_view text);
  void TextData_SetLabel(engine::GameObject& parent, std::string_view childName, std::string_view text);
  // Shows or hides the named child.
  void Object_Enable(std::string_view childName, bool on);
  void Object_Enable(engine::GameObject& parent, std::string_view childName, bool on);

  // Rounds to 2 decimals (ties to even) when the shortest text of the
  // value is longer than 3 characters.
  static float setMarumeProccese(float value);

  // Appends a handler; with `deleteOld` the list is emptied first.
  void AddEventCallback(Callback handler, bool deleteOld);
  void AddEventCallback(BoolCallback handler, bool deleteOld);
  void AddEventCallback(IntCallback handler, bool deleteOld);
  void AddEventCallback(StringCallback handler, bool deleteOld);
  // Lambdas pick their list by their parameter type.
  template <class F, class = std::enable_if_t<!std::is_same_v<std::decay_t<F>, Callback> &&
                                              !std::is_same_v<std::decay_t<F>, BoolCallback> &&
                                              !std::is_same_v<std::decay_t<F>, IntCallback> &&
                                              !std::is_same_v<std::decay_t<F>, StringCallback>>>
  void AddEventCallback(F&& handler, bool deleteOld);

  void Delete_Evcallbacks() { Evcallbacks.clear(); }
  void Delete_Evcallbacks_Bool() { Evcallbacks_Bool.clear(); }
  void Delete_Evcallbacks_Int() { Evcallbacks_Int.clear(); }
  void Delete_Evcallbacks_String() { Evcallbacks_String.clear(); }
  void Delete_ALLEvcallbacks();

  // Fire a list: every handler in order, on a copy, so that handlers may
  // change the list.
  void Invoke_Evcallbacks();
  void Invoke_Evcallbacks_Bool(bool value);
  void Invoke_Evcallbacks_Int(int value);
  void Invoke_Evcallbacks_String(const std::string& value);

 protected:
  // Empties the callback lists, then runs _OnDestroy.
  void onDestroy() final;
  // Called when the component is destroyed, after its lists were emptied.
  virtual void _OnDestroy() {}

 private:
  engine::GameObject* NamedChild(engine::GameObject& parent, std::string_view childName) const;
};

namespace detail {
template <class F>
struct CallbackParameter : CallbackParameter<decltype(&F::operator())> {};
template <class C, class R>
struct CallbackParameter<R (C::*)() const> {
  using type = void;
};
template <class C, class R, class A>
struct CallbackParameter<R (C::*)(A) const> {
  using type = std::remove_cvref_t<A>;
};
template <class C, class R>
struct CallbackParameter<R (C::*)()> {
  using type = void;
};
template <class C, class R, class A>
struct CallbackParameter<R (C::*)(A)> {
  using type = std::remove_cvref_t<A>;
};
}  // namespace detail

template <class F, class>
void ExtendedBehaviour::AddEventCallback(F&& handler, bool deleteOld) {
  using A = typename detail::CallbackParameter<std::decay_t<F>>::type;
  if constexpr (std::is_void_v<A>) {
    AddEventCallback(Callback(std::forward<F>(handler)), deleteOld);
  } else if constexpr (std::is_same_v<A, bool>) {
    AddEventCallback(BoolCallback(std::forward<F>(handler)), deleteOld);
  } else if constexpr (std::is_same_v<A, int>) {
    AddEventCallback(IntCallback(std::forward<F>(handler)), deleteOld);
  } else {
    static_assert(std::is_convertible_v<std::string, A>, "a callback takes nothing, a bool, an int or a text");
    AddEventCallback(StringCallback(std::forward<F>(handler)), deleteOld);
  }
}

}  // namespace game
