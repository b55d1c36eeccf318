#pragma once

#include "engine/core/Ref.h"

#include <array>
#include <initializer_list>
#include <string>
#include <vector>

namespace engine {

/// A fragment shader over the engine's one vertex shader, with the values of its uniforms. The source may use
/// `varying vec4 v_color`, `varying vec2 v_texCoord` and `uniform sampler2D u_texture`; colours are premultiplied.
/// It is compiled when first used. One that does not compile is reported, and the default program draws instead.
class ShaderProgram : public Ref {
public:
    static ShaderProgram* create(std::string fragmentSource) { return make<ShaderProgram>(std::move(fragmentSource)); }
    bool init(std::string fragmentSource);
    /// The engine's own program for things that are switched off.
    static ShaderProgram* grey();

    /// Compiles afresh at the next use, keeping the uniforms.
    void rebuild(std::string fragmentSource);
    /// A float, vec2, vec3 or vec4.
    void setUniform(const std::string& name, std::initializer_list<float> values);

    /// Makes it GL's current program, mapping a visible area of that size to the viewport. False if it is broken.
    bool use(float visibleWidth, float visibleHeight);

    enum Attribute : unsigned { POSITION, TEX_COORD, COLOR };

protected:
    ~ShaderProgram() override;

private:
    struct Uniform {
        std::string name;
        std::array<float, 4> values{};
        std::size_t count = 0;
    };

    void link();
    void discard();

    std::string source;
    std::vector<Uniform> uniforms;
    unsigned handle = 0;
    int generation = 0, scaleLocation = -1;
};

} // namespace engine
