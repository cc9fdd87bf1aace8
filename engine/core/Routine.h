#pragma once
// Placeholder: the resumable-routine type (C++20 coroutine) is written with the engine core.
// Usage that the game relies on:
//   engine::Routine Fade() {
//       co_await engine::WaitForSeconds{1.0f};      // scene time
//       co_await engine::WaitForSecondsRealtime{1};  // unscaled time
//       co_await engine::NextFrame{};
//       co_await engine::EndOfFrame{};
//       co_await engine::WaitUntil{[&] { return ready; }};
//       co_await Other();                            // runs a nested routine to its end
//   }
//   RoutineHandle h = StartCoroutine(Fade());
namespace engine {
class Routine;
class RoutineHandle;
}  // namespace engine
