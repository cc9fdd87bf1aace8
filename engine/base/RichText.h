#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/DrawList.h"

namespace engine {

// The markup of a rich-text label: <b>…</b> for bold and <color=#RRGGBB>…</color> (or #RRGGBBAA)
// for a colour, nested as they come. A tag that is not one of these, or a closing tag with no
// opening one, stays as text, so a label never loses what it was given.
struct RichText {
    std::string visible;        // the text without its tags: what is measured and wrapped
    std::vector<TextRun> runs;  // the visible text in runs of one style, in order

    static RichText Parse(std::string_view markup);
    // Whether any run is bold or coloured (else the plain drawing serves).
    bool Styled() const;
};

}  // namespace engine
