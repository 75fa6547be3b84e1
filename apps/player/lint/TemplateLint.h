#pragma once
// The template pass of the linter: every template and scene file of the
// pack is read and built with the game's own template loader and component
// registry (without placing the objects, so no component runs), and every
// fault the loader logs (unknown component types and fields, object paths
// that name nothing, bad values) becomes a fault of the report, followed by
// the pictures, sounds, atlases and templates the file names that the pack
// lacks (NameLint.h). On the way
// it records what the table checks need from templates: the objects of each
// view ("bg/bgNN/bgNN") and the talk window's text settings.
namespace engine {
class Engine;
}

namespace player {

class LintPack;
class LintReport;

void lintTemplates(engine::Engine& engine, LintPack& pack, LintReport& report);

}  // namespace player
