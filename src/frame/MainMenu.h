#pragma once
// The main menu, the program's hub: a menu, a toolbar and eight picture buttons from which
// every function is reached. It holds the CONFIG file for its whole life and, on the first
// start, gives the file its one record. When it returns, the program ends.

namespace frame {

inline constexpr const char* kMainMenuWindow = "MAINMENU$MENUWINDOW";

// Control numbers of the menu and the toolbar.
enum MainMenuControl : int {
    FileMenu = 1,
    ExitItem = 2,
    Item2Menu = 3,
    ModemConfigureMenu = 4,
    ConfigureModemItem = 5,
    FirstToolbarButton = 6,
    LastToolbarButton = 21,
    MainMenuPicture = 22,
};

void MAINMENU();

} // namespace frame
