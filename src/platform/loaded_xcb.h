// The few libxcb calls the frame hints make, taken from the libxcb Qt's platform plugin has loaded.
#pragma once

#include <xcb/xcb.h>

namespace quimbel {

// Linking libxcb into the program would make the dynamic linker search its
// table for every symbol of every Qt library at start; the platform plugin
// loads it anyway, so its functions are looked up there once they are needed.
struct LoadedXcb {
    decltype(&xcb_intern_atom) internAtom;
    decltype(&xcb_intern_atom_reply) internAtomReply;
    decltype(&xcb_get_property) getProperty;
    decltype(&xcb_get_property_reply) getPropertyReply;
    decltype(&xcb_get_property_value) getPropertyValue;
    decltype(&xcb_get_property_value_length) getPropertyValueLength;
    decltype(&xcb_change_property) changeProperty;
    decltype(&xcb_grab_server) grabServer;
    decltype(&xcb_ungrab_server) ungrabServer;
    decltype(&xcb_flush) flush;
};

// The functions of the libxcb already in the process, or null where none is
// loaded (another platform plugin) or one of them is missing.
const LoadedXcb* loadedXcb();

}  // namespace quimbel
