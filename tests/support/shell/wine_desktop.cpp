// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps Wine's desktop open for a whole test run under Wine. Wine closes its
// desktop (the explorer.exe /desktop process) a second after the last program
// with a window leaves it, and the next program that makes a window, as every
// Qt program does, starts a new one and waits for it to be ready; that new
// desktop process also inherits the program's output, so whoever reads that
// output waits for the desktop to close again. This program holds a hidden
// window until the Wine session ends (wineserver -k).
#include <windows.h>

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int)
{
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = DefWindowProcW;
    windowClass.hInstance = instance;
    windowClass.lpszClassName = L"wine_desktop";
    RegisterClassW(&windowClass);
    // Never shown, so nothing of it appears on the display the tests look at.
    if (!CreateWindowExW(0, L"wine_desktop", L"wine_desktop", WS_OVERLAPPED, 0, 0, 1, 1, nullptr,
                         nullptr, instance, nullptr))
        return 1;
    // Messages sent to every window (setting changes) must be answered.
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0)
        DispatchMessageW(&message);
    return 0;
}
