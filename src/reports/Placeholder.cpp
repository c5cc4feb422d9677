// Replaced as the windows of this folder are written.
