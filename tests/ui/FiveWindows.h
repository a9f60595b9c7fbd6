// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/TFAnwendung.h"
#include "ui/TFKombination.h"
#include "ui/TFName.h"
#include "ui/TFReadMe.h"
#include "ui/TFUeber.h"

#include <utility>

namespace zensoria::testing {

// The five windows as the program creates them: the main window with the
// dialogs of the test, then the four secondary windows, handed to it. None is
// shown yet.
template <class TestDialogs> struct FiveWindows {
    template <class... Args> explicit FiveWindows(Args &&...args) : dialogs(std::forward<Args>(args)...)
    {
        main.setSecondaryWindows(&kombination, &name, &readMe, &ueber);
    }

    TestDialogs dialogs;
    TFAnwendung main{dialogs};
    TFKombination kombination{&main};
    TFName name{&main};
    TFReadMe readMe{&main};
    TFUeber ueber{&main};
};

} // namespace zensoria::testing
