#pragma once

namespace platform {

// Where XDG_RUNTIME_DIR is unset or empty (root, or a user started through
// su), names the folder that Qt falls back to, the temporary folder's
// "runtime-<user>", before the application is made: Qt then uses it as it
// would, and says only what is wrong with it, not on every start that the
// variable is unset.
void nameRuntimeFolder();

}
