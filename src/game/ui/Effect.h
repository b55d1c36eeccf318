#pragma once

#include "game/Prelude.h"

#include <string>

namespace engine {
class CustomListener;
}

namespace vexmoor {

class ShaderSprite;

/// A fragment shader for a `ShaderSprite`. It keeps its source, to rebuild itself when the graphics context is lost.
class Effect : public Ref {
public:
    Effect();
    ~Effect() override;

    /// Tells the effect which sprite it is applied to.
    virtual void setTarget(ShaderSprite* /*sprite*/) {}
    /// Null when the shader could not be read.
    ShaderProgram* getGLProgramState() const { return m_ptrGLProgramState; }

protected:
    bool initGLProgramState(const std::string& fragmentFile);

private:
    RefPtr<ShaderProgram> m_ptrGLProgramState;
    std::string m_strFragSource;
    RefPtr<CustomListener> m_ptrBackgroundListener;
};

/// The look of something that is not available.
class EffectGreyScale : public Effect {
public:
    static EffectGreyScale* create() { return make<EffectGreyScale>(); }
    bool init();
};

/// A red line around the picture's shape.
class EffectOutline : public Effect {
public:
    static EffectOutline* create() { return make<EffectOutline>(); }
    bool init();
};

} // namespace vexmoor
