/*
 * Reads a burst from an XML file and animates it as a list of sparks. The list is filled once, in
 * init, and from then on only shrinks. Entering the scene schedules the per-frame update, which
 * ages the burst, drops spent sparks and moves the others; draw then works from the state update
 * left. The sparks start together, so one shared age serves them all.
 */
#include "engine/scene/ParticleSystem.h"

#include "engine/core/Entropy.h"
#include "engine/core/Journal.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrame.h"
#include "engine/storage/FileUtils.h"

#include <glm/trigonometric.hpp>
#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <random>

namespace engine {

namespace {

constexpr int MAX_SPARKS = 2000;

float randomBetween(float low, float high)
{
    // Its own generator, so that decoration never shifts the game's random numbers.
    static std::minstd_rand generator(Entropy::seed());
    return mix(low, high, std::uniform_real_distribution<float>()(generator));
}

/// A value from an attribute of the form "low high".
float randomIn(pugi::xml_attribute range)
{
    // Parsing leaves rest at the first character not read. "40 80" draws between 40 and 80, while
    // "40" leaves nothing to read and gives exactly 40.
    char* rest = nullptr;
    const float low = std::strtof(range.value(), &rest);
    return randomBetween(low, *rest ? std::strtof(rest, nullptr) : low);
}

std::uint8_t toByte(float channel)
{
    // Clamping comes first so that the result fits a byte; 0.5 becomes 127.5 and rounds to 128.
    return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255));
}

} // namespace

bool ParticleSystem::init(std::string_view file)
{
    pugi::xml_document document;
    document.load_string(FileUtils::readFile(file).value_or("").c_str());
    const pugi::xml_node burst = document.child("particles");
    // An unreadable file and one without this element end here alike, and the node is still
    // created, with no sparks.
    if (!burst) {
        Journal::missing("file", file);
        return true;
    }

    picture = SpriteFrameCache::picture(burst.attribute("image").value());
    gravity = {0, burst.attribute("gravity").as_float()};
    drag = burst.attribute("drag").as_float();
    streak = burst.attribute("streak").as_float();
    endScale = burst.attribute("endScale").as_float();
    // The clamp also turns a negative count into 0 before it becomes an unsigned size.
    sparks.resize(std::clamp(burst.attribute("count").as_int(), 0, MAX_SPARKS));
    for (Spark& spark : sparks) {
        const float angle = glm::radians(randomBetween(0, 360));
        spark.velocity = Vec2{std::cos(angle), std::sin(angle)} * randomIn(burst.attribute("speed"));
        spark.life = randomIn(burst.attribute("life"));
        spark.size = randomIn(burst.attribute("size"));
    }
    return true;
}

void ParticleSystem::setStartColor(float red, float green, float blue, float alpha)
{
    startColor = {toByte(red), toByte(green), toByte(blue), toByte(alpha)};
}

void ParticleSystem::onEnter()
{
    Node::onEnter();
    scheduleUpdate();
}

void ParticleSystem::update(float dt)
{
    age += dt;
    // Dropping spent sparks before the draw keeps age / life below 1 for those that remain.
    std::erase_if(sparks, [this](const Spark& spark) { return spark.life <= age; });
    // The exponential makes slowing independent of the frame rate: two steps of 0.25 s multiply to
    // the same factor as one of 0.5 s.
    const float slowing = std::exp(-drag * dt);
    for (Spark& spark : sparks) {
        spark.velocity = spark.velocity * slowing + gravity * dt;
        spark.position += spark.velocity * dt;
    }
    // A burst that began without sparks also gets here, on its first update.
    if (sparks.empty() && autoRemove)
        removeFromParent();
}

void ParticleSystem::draw(Renderer& renderer, const Affine& world, Rgba tint)
{
    if (!picture)
        return;
    for (const Spark& spark : sparks) {
        // A spark with no life can be drawn before the first update drops it; it counts as spent,
        // which makes it fully transparent.
        const float spent = spark.life > 0 ? age / spark.life : 1;
        const float size = spark.size * mix(1.0f, endScale, spent);
        const float heading = -glm::degrees(std::atan2(spark.velocity.y, spark.velocity.x));
        // Only the length along the heading grows with speed: size 4, streak 0.01 and speed 100
        // give 8 by 4.
        const Affine place =
            Affine::place(spark.position, heading, {size * (1 + streak * spark.velocity.length()), size});
        // The fade is slow at first and quick at the end: alpha is 0.75 at half of the life and
        // 0.19 at nine tenths.
        const Rgba color = startColor * tint * withAlpha(Color::WHITE, toByte(1 - spent * spent));
        // Laid on first, then added: light alone would vanish against a bright sky.
        for (const Blend blend : {Blend::Normal, Blend::Additive})
            renderer.drawStretched(*picture, {-0.5f, -0.5f, 1, 1}, world * place, {color, blend});
    }
}

} // namespace engine
