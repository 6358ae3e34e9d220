/*
 * Finds a dialog's template in one exact language, giving null if the lookup or the load fails.
 */
#include "resources/DialogTemplate.h"

#include "resources/DisplayLanguage.h"

const DLGTEMPLATE* DialogTemplate(HINSTANCE module, int dialog)
{
    HRSRC found = FindResourceExW(module, MAKEINTRESOURCEW(5) /* RT_DIALOG */,
                                  MAKEINTRESOURCEW(dialog), DisplayedResourceLanguage());
    HGLOBAL loaded = found ? LoadResource(module, found) : NULL;
    // The memory belongs to the module; nothing frees it.
    return loaded ? static_cast<const DLGTEMPLATE*>(LockResource(loaded)) : NULL;
}
