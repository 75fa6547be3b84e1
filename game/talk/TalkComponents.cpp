/*
 * Enters the talk types into a component registry, so that a template can name them by string and
 * set chosen members. An entry pairs a type name with a C++ type and, where members are to be
 * settable, a lambda that ties field names to members. The talk manager's list also reaches into
 * the duty objects it owns, so a template sees one flat set of fields.
 */
#include "game/talk/TalkComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "game/talk/CircleOutline.h"
#include "game/talk/EventImageManager.h"
#include "game/talk/GameCharaBlink.h"
#include "game/talk/TalkManager.h"
#include "game/talk/TypeTextComponent.h"
#include "game/talk/UIText.h"
#include "game/talk/uGUI_Text.h"
#include "game/talk/uGUI_TextFieldAutoChange.h"

namespace game {

void registerTalkComponents(engine::ComponentRegistry& registry) {
  // Typewriter and text helpers.
  registry.add<TypeTextComponent>("TypeTextComponent", [](engine::Fields<TypeTextComponent>& f) {
    f.field("_defaultSpeed", &TypeTextComponent::_defaultSpeed);
    f.field("label", &TypeTextComponent::label);
  });
  // The second string names the entry this one builds on; with no field list given, no field is
  // added to it here.
  registry.addDerived<UIText>("UIText", "Label");
  // A label whose text a dictionary would fill; nothing fills it here.
  registry.addDerived<engine::Label>("UITextFromDictionary", "Label");
  registry.add<uGUI_Text>("uGUI_Text");
  registry.add<uGUI_TextFieldAutoChange>("uGUI_TextFieldAutoChange", [](engine::Fields<uGUI_TextFieldAutoChange>& f) {
    f.field("MainText", &uGUI_TextFieldAutoChange::MainText);
    f.field("ScrollText", &uGUI_TextFieldAutoChange::ScrollText);
  });
  registry.add<CircleOutline>("CircleOutline", [](engine::Fields<CircleOutline>& f) {
    f.field("effectColor", &CircleOutline::effectColor);
    f.field("effectDistance", &CircleOutline::effectDistance);
  });

  // The talk manager with the fields of its duties, and the still viewer.
  registry.add<TalkManager>("TalkManager", [](engine::Fields<TalkManager>& f) {
    f.field("goMove", &TalkManager::goMove);
    // May stay unset in a template: TalkManager::start() then takes the window from the scene
    // host, but keeps one that is given.
    f.field("goTalkUI", &TalkManager::goTalkUI);
    f.field("goItemUI", &TalkManager::goItemUI);
    f.field("text", &TalkManager::text);
    // The member belongs to a duty object inside the manager, so a pointer to a TalkManager member
    // cannot name it and the lambda goes through the accessor. The auto& return matters: plain
    // auto would hand back a copy, and setting that would leave the manager unchanged.
    f.fieldOf("goSkipBtn", [](TalkManager& t) -> auto& { return t.autoSkip().goSkipBtn; });
    f.fieldOf("goAdSkipBtn", [](TalkManager& t) -> auto& { return t.autoSkip().goAdSkipBtn; });
    f.fieldOf("bAutoReturn", [](TalkManager& t) -> auto& { return t.autoSkip().bAutoReturn; });
    f.fieldOf("goMoveMenu", [](TalkManager& t) -> auto& { return t.moveMenu().goMoveMenu; });
    // The speaker cues: portrait slots, name plate and labels.
    f.fieldOf("goChara1", [](TalkManager& t) -> auto& { return t.portraits().goChara1; });
    f.fieldOf("goChara2", [](TalkManager& t) -> auto& { return t.portraits().goChara2; });
    f.fieldOf("w_goChara1", [](TalkManager& t) -> auto& { return t.portraits().w_goChara1; });
    f.fieldOf("w_goChara2", [](TalkManager& t) -> auto& { return t.portraits().w_goChara2; });
    f.fieldOf("goNamePlate", [](TalkManager& t) -> auto& { return t.portraits().goNamePlate; });
    f.fieldOf("txNameLabel", [](TalkManager& t) -> auto& { return t.portraits().txNameLabel; });
    f.fieldOf("txFullLabel", [](TalkManager& t) -> auto& { return t.portraits().txFullLabel; });
  });
  registry.add<GameCharaBlink>("GameCharaBlink");
  registry.add<EventImageManager>("EventImageManager", [](engine::Fields<EventImageManager>& f) {
    f.field("goEventMain", &EventImageManager::goEventMain);
  });
}

}  // namespace game
