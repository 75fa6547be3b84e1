/*
 * Works out an object's combined group state by folding the enabled groups from the top of its
 * chain down to the object itself.
 */
#include "engine/ui/AlphaGroup.h"

#include <vector>

#include "engine/core/GameObject.h"

namespace engine {

namespace {

bool ignoresParents(const GameObject& object) {
  for (AlphaGroup* g : object.getComponents<AlphaGroup>()) {
    if (g->enabled() && g->ignoreParentGroups) return true;
  }
  return false;
}

}  // namespace

// Alphas multiply, while the two flags can only turn off: an inherited 0.5 and an own enabled
// group of 0.5 give 0.25, or 0.5 if that group ignores its parents.
GroupEffect applyGroups(const GameObject& object, const GroupEffect& inherited) {
  GroupEffect effect = ignoresParents(object) ? GroupEffect{} : inherited;
  for (AlphaGroup* g : object.getComponents<AlphaGroup>()) {
    if (!g->enabled()) continue;
    effect.alpha *= g->alpha();
    effect.interactable = effect.interactable && g->interactable;
    effect.blocksRaycasts = effect.blocksRaycasts && g->blocksRaycasts;
  }
  return effect;
}

GroupEffect groupEffectAt(const GameObject& object) {
  // Collect the chain up to the first group that ignores its parents, then
  // fold it from the top down.
  std::vector<const GameObject*> chain;
  for (const GameObject* o = &object; o; o = o->parent()) {
    chain.push_back(o);
    // The ignoring object stays in the chain, since its own groups still count.
    if (ignoresParents(*o)) break;
  }
  GroupEffect effect;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) effect = applyGroups(**it, effect);
  return effect;
}

}  // namespace engine
