"""Turns the modules of content/ into the game's asset files. content/README.md shows how to use it."""
