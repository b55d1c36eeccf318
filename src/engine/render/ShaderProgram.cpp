/*
 * Turns fragment sources into GL programs as late as possible. Creating or rebuilding just stores
 * the source; `use` links when the program's generation is not that of the current context, then
 * sends the scale and the stored uniforms. Those values are kept here rather than in GL, so they
 * survive a rebuild or a lost context. A failed link leaves handle 0 with the generation up to
 * date, so `use` returns false without compiling again each time.
 */
#include "engine/render/ShaderProgram.h"

#include "engine/core/Journal.h"
#include "engine/render/Gl.h"

#include <algorithm>

namespace engine {

namespace {

// `u_scale` is 2 divided by the visible size, which maps 0 to the visible size onto -1 to 1: with
// a width of 800, x = 200 gives 200 * 0.0025 - 1 = -0.5.
constexpr const char* VERTEX_SOURCE = R"(
attribute vec2 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
uniform vec2 u_scale;
varying vec2 v_texCoord;
varying vec4 v_color;
void main() {
    gl_Position = vec4(a_position * u_scale - 1.0, 0.0, 1.0);
    v_texCoord = a_texCoord;
    v_color = a_color;
})";

/// Medium precision cannot address every pixel of a large atlas.
constexpr const char* FRAGMENT_PRECISION = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
)";

// The weights add up to 1, so the grey of a premultiplied colour never exceeds its alpha and the
// result is still premultiplied.
constexpr const char* GREY_SOURCE = R"(
varying vec2 v_texCoord;
varying vec4 v_color;
uniform sampler2D u_texture;
void main() {
    vec4 color = v_color * texture2D(u_texture, v_texCoord);
    gl_FragColor = vec4(vec3(dot(color.rgb, vec3(0.299, 0.587, 0.114))), color.a);
})";

void attach(GLuint program, GLenum stage, const std::string& source)
{
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    // The outcome is not read here: a shader that does not compile makes the link fail, and `link`
    // reports that.
    glCompileShader(shader);
    glAttachShader(program, shader);
    // GL keeps an attached shader until its program goes, so this leaves nothing to clean up
    // later.
    glDeleteShader(shader);
}

} // namespace

bool ShaderProgram::init(std::string fragmentSource)
{
    source = std::move(fragmentSource);
    return true;
}

ShaderProgram::~ShaderProgram()
{
    discard();
}

ShaderProgram* ShaderProgram::grey()
{
    static const RefPtr<ShaderProgram> program = create(GREY_SOURCE);
    return program;
}

void ShaderProgram::rebuild(std::string fragmentSource)
{
    discard();
    source = std::move(fragmentSource);
}

void ShaderProgram::discard()
{
    // A handle from a lost context may name something else by now. After a failed link it is 0,
    // which GL ignores.
    if (generation == glGeneration)
        glDeleteProgram(handle);
    handle = 0;
    generation = 0;
}

void ShaderProgram::setUniform(const std::string& name, std::initializer_list<float> values)
{
    // Keeps one entry for each name. Values past the fourth are dropped, and an empty list is
    // stored but not sent. GL sees the change at the next `use`.
    std::erase_if(uniforms, [&name](const Uniform& old) { return old.name == name; });
    Uniform& uniform = uniforms.emplace_back(Uniform{name});
    uniform.count = std::min(values.size(), uniform.values.size());
    std::copy_n(values.begin(), uniform.count, uniform.values.begin());
}

void ShaderProgram::link()
{
    generation = glGeneration;
    handle = glCreateProgram();
    attach(handle, GL_VERTEX_SHADER, VERTEX_SOURCE);
    attach(handle, GL_FRAGMENT_SHADER, FRAGMENT_PRECISION + source);
    // Attribute locations take effect at linking, so they are bound before it.
    glBindAttribLocation(handle, POSITION, "a_position");
    glBindAttribLocation(handle, TEX_COORD, "a_texCoord");
    glBindAttribLocation(handle, COLOR, "a_color");
    glLinkProgram(handle);

    GLint linked = GL_FALSE;
    glGetProgramiv(handle, GL_LINK_STATUS, &linked);
    if (linked) {
        scaleLocation = glGetUniformLocation(handle, "u_scale");
        return;
    }
    std::array<char, 256> reason{};
    glGetProgramInfoLog(handle, reason.size(), nullptr, reason.data());
    Journal::missing("shader", reason.data());
    glDeleteProgram(std::exchange(handle, 0));
}

bool ShaderProgram::use(float visibleWidth, float visibleHeight)
{
    if (generation != glGeneration)
        link();
    if (handle == 0)
        return false;
    glUseProgram(handle);
    glUniform2f(scaleLocation, 2 / visibleWidth, 2 / visibleHeight);
    for (const Uniform& uniform : uniforms) {
        constexpr std::array SETTERS{glUniform1fv, glUniform2fv, glUniform3fv, glUniform4fv};
        // Three values pick entry 2, glUniform3fv. A name that the shader does not use has
        // location -1, which GL ignores.
        if (uniform.count > 0)
            SETTERS[uniform.count - 1](glGetUniformLocation(handle, uniform.name.c_str()), 1, uniform.values.data());
    }
    return true;
}

} // namespace engine
