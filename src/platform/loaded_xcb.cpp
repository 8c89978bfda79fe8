// The frame hints' libxcb functions, looked up in the libxcb already loaded, never loading one.
#include "platform/loaded_xcb.h"

#include <dlfcn.h>

#include <optional>

namespace quimbel {

namespace {

template <typename Function>
bool lookUp(void* library, const char* name, Function& function)
{
    function = reinterpret_cast<Function>(dlsym(library, name));
    return function != nullptr;
}

std::optional<LoadedXcb> lookUpLoadedXcb()
{
    // RTLD_NOLOAD: a handle only if the platform plugin has brought libxcb in;
    // it is never closed, as the plugin keeps the library for the program's life.
    void* library = dlopen("libxcb.so.1", RTLD_LAZY | RTLD_NOLOAD);
    if (!library)
        return std::nullopt;
    LoadedXcb xcb{};
    const bool found = lookUp(library, "xcb_intern_atom", xcb.internAtom)
        && lookUp(library, "xcb_intern_atom_reply", xcb.internAtomReply)
        && lookUp(library, "xcb_get_property", xcb.getProperty)
        && lookUp(library, "xcb_get_property_reply", xcb.getPropertyReply)
        && lookUp(library, "xcb_get_property_value", xcb.getPropertyValue)
        && lookUp(library, "xcb_get_property_value_length", xcb.getPropertyValueLength)
        && lookUp(library, "xcb_change_property", xcb.changeProperty)
        && lookUp(library, "xcb_grab_server", xcb.grabServer)
        && lookUp(library, "xcb_ungrab_server", xcb.ungrabServer)
        && lookUp(library, "xcb_flush", xcb.flush);
    if (!found)
        return std::nullopt;
    return xcb;
}

}  // namespace

const LoadedXcb* loadedXcb()
{
    static const std::optional<LoadedXcb> xcb = lookUpLoadedXcb();
    return xcb ? &*xcb : nullptr;
}

}  // namespace quimbel
