"""The measures that the chapter maps and the stage map's layout share. Places count from the map's top left."""

MAP_WIDTH, MAP_HEIGHT = 760, 546
# The fifteen stages, winding from the foot of the map up to the horizon.
STAGES = ((76, 478), (224, 462), (378, 482), (532, 462), (684, 478),
          (676, 334), (528, 322), (380, 342), (228, 322), (82, 338),
          (74, 196), (226, 184), (380, 202), (534, 184), (686, 192))
