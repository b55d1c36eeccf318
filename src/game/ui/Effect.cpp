/*
 * Loads fragment shaders from files into programs and restores them when the renderer has been
 * recreated. Each effect listens for that event from construction to destruction, while its
 * program comes later, from a subclass's `init`, which returns true even when the file could not
 * be read.
 */
#include "game/ui/Effect.h"

#include "engine/core/Journal.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/ShaderProgram.h"
#include "engine/scene/Director.h"
#include "engine/storage/FileUtils.h"

namespace vexmoor {

Effect::Effect()
{
    constexpr int BEFORE_THE_SCENE = -1;
    m_ptrBackgroundListener = CustomListener::create(Director::RENDERER_RECREATED, [this] {
        // Null before `init` and after a failed load; there is nothing to rebuild then.
        if (m_ptrGLProgramState)
            m_ptrGLProgramState->rebuild(m_strFragSource);
    });
    Director::getInstance()->getEventDispatcher()->addListener(m_ptrBackgroundListener, BEFORE_THE_SCENE);
}

Effect::~Effect()
{
    Director::getInstance()->getEventDispatcher()->removeListener(m_ptrBackgroundListener);
}

bool Effect::initGLProgramState(const std::string& fragmentFile)
{
    const std::optional<std::string> source = FileUtils::readFile(fragmentFile);
    if (!source) {
        Journal::missing("file", fragmentFile);
        return false;
    }
    m_strFragSource = *source;
    m_ptrGLProgramState = ShaderProgram::create(m_strFragSource);
    return true;
}

bool EffectGreyScale::init()
{
    initGLProgramState("Shader/greyScale.fsh");
    return true;
}

bool EffectOutline::init()
{
    // The uniforms need a program, so they are set only after a successful load.
    if (initGLProgramState("Shader/example_outline.fsh")) {
        getGLProgramState()->setUniform("u_outlineColor", {1.0f, 0.2f, 0.3f});
        getGLProgramState()->setUniform("u_radius", {0.01f});
        getGLProgramState()->setUniform("u_threshold", {1.75f});
    }
    return true;
}

} // namespace vexmoor
