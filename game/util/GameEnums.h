#pragma once
// Enumerations that rooms on several layers share. They sit at the bottom
// so that a lower room (the scenario tables) can name them without the
// header of the room that owns the state (the application manager).
namespace game {

// What the player is playing: the main story, a side story or a short story.
enum class enumGameMode { None = 0, MainStory = 1, SideStory = 2, ShortStory = 3 };

}  // namespace game
