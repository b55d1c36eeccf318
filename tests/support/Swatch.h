#pragma once

#include "engine/render/Image.h"
#include "support/EngineTest.h"

/// Writes a square picture of one colour and returns its absolute path.
inline std::string writeSwatch(const TemporaryFolder& folder, const std::string& name, engine::Color color, int side)
{
    engine::Image image{.width = side, .height = side};
    for (int pixel = 0; pixel < side * side; ++pixel)
        image.pixels.insert(image.pixels.end(), {color.r, color.g, color.b, 255});
    const std::string path = folder.path() + "/" + name;
    EXPECT_TRUE(image.savePng(path));
    return path;
}
