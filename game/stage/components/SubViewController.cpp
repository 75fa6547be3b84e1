/*
 * Opens and closes one sub view together with the picture behind it. openMenu makes the view and
 * remembers it in currentActive, which closeMenu later uses to find what to fade out. The two fade
 * helpers follow one pattern: stop the tween running on the object, set the start alpha, run a new
 * tween, and clean up at the end when the goal is 0.
 */
#include "game/stage/components/SubViewController.h"
#include "game/util/uGUITools.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Image.h"

namespace game {

bool SubViewController::receive(std::string_view name, const engine::MessageArg& arg) {
  static const engine::MessageTable<SubViewController> table{
      {"openMenu", &SubViewController::openMenu},
      {"closeMenu", &SubViewController::closeMenu},
  };
  return table.dispatch(*this, name, arg) || ExtendedBehaviour::receive(name, arg);
}

// Fades the picture's alpha from `from` to `to`. Without a background picture it does nothing, and
// the sub view still opens and closes.
void SubViewController::fadeBackground(float from, float to) {
  engine::Image* image = BackgroundImage.get();
  if (!image) return;
  engine::GameObject& object = image->gameObject();
  // A close still fading out must not hide the background just reopened.
  engine().tweens().killTarget(object);
  // The start alpha is set before the object is shown, so it does not appear for a moment with the
  // alpha of its last use.
  engine::Color c = image->color();
  c.a = from;
  image->setColor(c);
  object.setActive(true);
  engine::Ref<engine::Tween> fade = engine().tweens().to([image] { return image->color().a; },
                                                          [image](float a) {
                                                            engine::Color now = image->color();
                                                            now.a = a;
                                                            image->setColor(now);
                                                          },
                                                          to, kFadeSeconds);
  // The target is what killTarget looks for on the next call. The link ties the tween to the
  // image, because its two functions hold a bare pointer to it.
  fade->setTarget(&object).setLink(*image);
  if (to == 0) {
    engine::Ref<engine::GameObject> ref(&object);
    fade->onComplete([ref] {
      if (engine::GameObject* o = ref.get()) o->setActive(false);
    });
  }
}

void SubViewController::fadeView(engine::GameObject& view, float from, float to) {
  // The whole sub view fades, not only its root's picture.
  engine::AlphaGroup* group = view.getComponent<engine::AlphaGroup>();
  // A template without an alpha group gets one here, and later fades reuse it.
  if (!group) group = view.addComponent<engine::AlphaGroup>();
  engine().tweens().killTarget(view);
  group->setAlpha(from);
  engine::Ref<engine::Tween> fade = engine().tweens().alpha(view, to, kFadeSeconds);
  if (to == 0) {
    engine::Ref<engine::GameObject> ref(&view);
    fade->onComplete([ref] {
      // The reference is checked at the end of the fade, as the view may be gone by then.
      if (engine::GameObject* o = ref.get()) o->destroy();
    });
  }
}

void SubViewController::openMenu(const std::string& path) {
  engine::GameObject* view = uGUITools::AddChildOriginal(engine(), &gameObject(), path);
  if (!view) {
    // The template's fault is logged; without a view nothing opens, so no
    // background is left covering the screen.
    engine::Log::error("stage", "SubViewController on " + gameObject().path() + ": no sub view \"" + path + "\"");
    return;
  }
  fadeBackground(0, 1);
  currentActive = view;
  fadeView(*view, 0, 1);
  // HOOK(gallery): for "Gallery" the gallery's back action is set to closeMenu.
}

void SubViewController::closeMenu() {
  // Starts from the present alpha: closing halfway through opening, at 0.5 say, goes from 0.5 to 0
  // without a jump to full.
  if (BackgroundImage) fadeBackground(BackgroundImage->color().a, 0);
  if (engine::GameObject* view = currentActive.get()) {
    engine::AlphaGroup* group = view->getComponent<engine::AlphaGroup>();
    fadeView(*view, group ? group->alpha() : 1, 0);
  }
}

}  // namespace game
