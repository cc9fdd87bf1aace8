#pragma once

// One row of the inventory list: the copy a cell shows, read from its copy record.
struct InvenItem {
    int mId = 0;                   // row index
    int _invenItem_BldNum = 0;     // building number, from 1
    int _invenItem_BldSubNum = 0;  // copy serial
    int _invenItembldType = 0;     // catalogue type 1..5 (0 when the number is not in the catalogue)
    int _invenItemBldStatus = 0;   // 0 lying in the inventory, else on a tile
};
