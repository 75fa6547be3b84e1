#pragma once
// Scenes are templates: the scene "Title" is the file assets/scenes/Title.json,
// {"roots": [object, ...]} (a file holding one object tree is a scene of one
// root). Its roots keep their names (no "(Clone)") and each carries a
// TemplateSource record naming "scenes/Title".
namespace engine {

class Engine;
class Scene;

// Builds the scene named scene.name() into the not-yet-live `scene`;
// false (with one log line) when its file is missing or malformed.
bool buildSceneFromFile(Engine& engine, Scene& scene);
// Makes the engine build scenes by name with buildSceneFromFile.
void installSceneBuilder(Engine& engine);

}  // namespace engine
