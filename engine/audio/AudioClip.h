#pragma once
#include <string>

namespace engine {

// A sound by name. The length is known from the clips index, so playback position and the end of
// a clip work without decoding anything (headless, or when the file is missing).
struct AudioClip {
    std::string name;
    std::string file;   // relative to the audio data folder
    float length = 0;   // seconds
};

}  // namespace engine
