"""The font and the fragment shaders."""
import shutil

FONT_FILE = '/usr/share/fonts/truetype/lxgw-wenkai/LXGWWenKai-Bold.ttf'

# Colours arrive with premultiplied alpha, and leave so.
SHADER_HEAD = """\
#ifdef GL_ES
precision mediump float;
#endif

varying vec4 v_color;
varying vec2 v_texCoord;
uniform sampler2D u_texture;
"""

GREY_SCALE = SHADER_HEAD + """
void main()
{
    vec4 colour = texture2D(u_texture, v_texCoord) * v_color;
    gl_FragColor = vec4(vec3(dot(colour.rgb, vec3(0.299, 0.587, 0.114))), colour.a);
}
"""

OUTLINE = SHADER_HEAD + """uniform vec3 u_outlineColor;
uniform float u_radius;
uniform float u_threshold;

void main()
{
    vec4 own = texture2D(u_texture, v_texCoord);
    float near = texture2D(u_texture, v_texCoord + vec2(-u_radius, -u_radius)).a
               + texture2D(u_texture, v_texCoord + vec2(u_radius, -u_radius)).a
               + texture2D(u_texture, v_texCoord + vec2(-u_radius, u_radius)).a
               + texture2D(u_texture, v_texCoord + vec2(u_radius, u_radius)).a;
    vec4 outline = vec4(u_outlineColor, 1.0) * min(near * u_threshold, 1.0);
    gl_FragColor = (own + outline * (1.0 - own.a)) * v_color;
}
"""


def copy_font(target):
    shutil.copyfile(FONT_FILE, target)


def build(assets):
    assets.produce('fonts/FZY4JW--GB1-0.TTF', copy_font)
    assets.data('Shader/greyScale.fsh', GREY_SCALE)
    assets.data('Shader/example_outline.fsh', OUTLINE)
