"""The tools that every content module draws and animates with. See docs/content.md.

Import from the submodules: nothing is gathered here, so a change to one rebakes only the modules that use it.
"""
