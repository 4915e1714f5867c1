// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace rv::controls {

class ImageList;

// The pictures of the task header buttons: one list of four 14 by 13 images
// (0 close, 1 pin up, 2 pin down, 3 menu) shared by every task header button of
// the process. The first AddRef builds it, each Release gives one reference
// back, and the list is freed when the count drops to 0.
class TaskHeaderImages {
public:
    enum Index { CloseBtn = 0, PinBtnUp = 1, PinBtnDown = 2, MenuBtn = 3 };

    static ImageList* AddRef();
    static void Release();
    static int RefCount();
    // The list while it exists, else none.
    static ImageList* Images();
};

} // namespace rv::controls
