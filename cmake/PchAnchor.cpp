// An empty source: the precompiled headers are built as part of a library that holds only this file.
