#!/usr/bin/env python3
"""Writes the app's SVG art under assets/art/. Run from anywhere:
    python3 tools/artgen/artgen.py
The SVG files are committed; this script is how they were drawn and how to
redraw a family of them consistently (all marbles, all buttons, all faces)."""
import sys
import os
sys.path.insert(0, os.path.dirname(__file__))
import svgkit
import characters
import ui
import flags
import games
import backgrounds
import shapes

characters.build()
ui.build()
flags.build()
games.build()
backgrounds.build()
shapes.build()
print(f"{len(svgkit.WRITTEN)} files written")
