#pragma once
#include <string>
#include <vector>

class GameManager;

// The ten comma-joined game-data rows: the one writer and the one reader of their positions and
// number forms (floats in 7 significant digits, gold in 15, whole seconds as integer text, a point
// as decimal separator whatever the language).
//
// Bad input never stops the game: a row that is missing, cut short or holds a number that does
// not read is applied up to the fault; the faulty field and the rest of that row keep their
// values, the fault is logged, and the later rows are read as usual. Extra positions and extra
// rows are ignored; row 0 may end before its reserved position 33. A faulty pick row leaves
// `PickboxData` joined from the three pick states, so the next save writes a whole row.
//
// A text field never carries a comma into its row (it would move every later position): the
// writer drops it and logs the field.
class GameDataRows {
public:
    static constexpr int kRowCount = 10;

    // Writes rows 0 to 9 into `rows` (resized to ten entries, the same vector object).
    static void Build(const GameManager& gm, std::vector<std::string>& rows);
    // Reads `rows` into the state. Returns the number of faults found (0 for sound rows).
    static int Parse(GameManager& gm, const std::vector<std::string>& rows);
};
