#pragma once
// Small steps the title-scene screens, the result screen and the endings
// share: music and sounds through the audio manager, scene changes through
// the scene loader, and setting a view's alpha (fades go through
// util::DOFade). Each logs one line on the "screens" channel when the
// long-lived object it needs is missing and then does nothing.
#include <string>
#include <string_view>

namespace engine {
class GameObject;
}

namespace game::screens {

inline constexpr const char* kChannel = "screens";

// The music, started as the title screens start it (no skip name, no fade,
// full volume).
void PlayBGM(std::string_view name);
// Registers the sound effect (volume 1, not looping, not common) and
// plays it.
void PlaySE(std::string_view name);
void StopSound(std::string_view name);
// The standard scene change; false (with a log line) without a loader.
bool LoadScene(std::string_view scene, float waitSeconds);

// Sets the object's group alpha (or its picture's alpha).
void SetAlpha(engine::GameObject& object, float alpha);
// The last segment of a resource path ("Gallery/profile1" -> "profile1").
std::string SpriteNameOf(std::string_view path);

}  // namespace game::screens
