"""Real keys and the input focus on the X server, for the screen reader tests:
key presses through the X test extension, as a keyboard makes them."""

import ctypes
import ctypes.util


class NoDisplay(Exception):
    """No X display, or no X libraries to reach it."""


class XKeys:
    """Real key presses through the X server's test extension, as a keyboard makes them."""

    def __init__(self):
        x11 = ctypes.util.find_library("X11") or "libX11.so.6"
        xtst = ctypes.util.find_library("Xtst") or "libXtst.so.6"
        try:
            self.x11 = ctypes.cdll.LoadLibrary(x11)
            self.xtst = ctypes.cdll.LoadLibrary(xtst)
        except OSError as missing:
            raise NoDisplay(f"libX11 or libXtst is not installed ({missing})")
        self.x11.XOpenDisplay.restype = ctypes.c_void_p
        self.x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.x11.XStringToKeysym.restype = ctypes.c_ulong
        self.x11.XStringToKeysym.argtypes = [ctypes.c_char_p]
        self.x11.XKeysymToKeycode.restype = ctypes.c_ubyte
        self.x11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        self.x11.XFlush.argtypes = [ctypes.c_void_p]
        self.x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        self.xtst.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
        self.display = self.x11.XOpenDisplay(None)
        if not self.display:
            raise NoDisplay("no X display")

    ALIASES = {"Shift": "Shift_L", "Ctrl": "Control_L", "Alt": "Alt_L"}

    def keycode(self, name):
        keysym = self.x11.XStringToKeysym(self.ALIASES.get(name, name).encode())
        code = self.x11.XKeysymToKeycode(self.display, keysym) if keysym else 0
        if not code:
            raise ValueError(f"no key for {name!r} on this keyboard map")
        return code

    def press(self, chord):
        codes = [self.keycode(name) for name in chord.split("+")]
        for code in codes:
            self.xtst.XTestFakeKeyEvent(self.display, code, 1, 0)
            self.x11.XSync(self.display, 0)
        for code in reversed(codes):
            self.xtst.XTestFakeKeyEvent(self.display, code, 0, 0)
            self.x11.XSync(self.display, 0)

    def focus_window(self, title):
        """Gives the X input focus to the top-level window of that title, as a
        window manager does when it activates a window; there is none here."""
        window = ctypes.c_ulong
        x11 = self.x11
        x11.XDefaultRootWindow.restype = window
        x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        x11.XQueryTree.argtypes = [ctypes.c_void_p, window, ctypes.POINTER(window), ctypes.POINTER(window),
                                   ctypes.POINTER(ctypes.POINTER(window)), ctypes.POINTER(ctypes.c_uint)]
        x11.XFetchName.argtypes = [ctypes.c_void_p, window, ctypes.POINTER(ctypes.c_char_p)]
        x11.XSetInputFocus.argtypes = [ctypes.c_void_p, window, ctypes.c_int, ctypes.c_ulong]
        root, parent = window(), window()
        children = ctypes.POINTER(window)()
        count = ctypes.c_uint()
        if not x11.XQueryTree(self.display, x11.XDefaultRootWindow(self.display), ctypes.byref(root),
                              ctypes.byref(parent), ctypes.byref(children), ctypes.byref(count)):
            return False
        for i in range(count.value):
            name = ctypes.c_char_p()
            if x11.XFetchName(self.display, children[i], ctypes.byref(name)) and name.value == title.encode():
                x11.XSetInputFocus(self.display, children[i], 2, 0)  # RevertToParent, CurrentTime
                x11.XSync(self.display, 0)
                return True
        return False
