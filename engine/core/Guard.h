#pragma once
// Every call from the engine into game code goes through guarded(): a fault
// that throws (a missing table, a bad row) abandons only the step that met
// it, with one log line, and the frame goes on.
#include <exception>
#include <string>
#include <string_view>

#include "engine/core/Log.h"

namespace engine {

template <class F>
void guarded(std::string_view what, F&& step) {
  try {
    step();
  } catch (const std::exception& e) {
    Log::error("core", std::string(what) + " abandoned: " + e.what());
  } catch (...) {
    Log::error("core", std::string(what) + " abandoned: unknown error");
  }
}

}  // namespace engine
