/*
 * Declares the engine's classes by name alone, so that a header can hold pointers and references
 * to them without including their definitions, and defines two small enumerations for touches and
 * keys in full.
 */
#pragma once

namespace engine {

class Action;
class Armature;
class Bone;
class Button;
class ClippingNode;
class EditBox;
class EventListener;
class ImageView;
class Label;
class LabelAtlas;
class Layer;
class LayerColor;
class Layout;
class LoadingBar;
class Node;
class PageView;
class ParticleSystem;
class ProgressTimer;
class Renderer;
class Scale9Sprite;
class Scene;
class ScrollView;
class ShaderProgram;
class Sprite;
class SpriteFrame;
class Text;
class TextAtlas;
class TextField;
class Texture;
class Touch;
class TouchListener;
class Widget;

/// What a widget tells its handler about the finger.
enum class TouchEventType { Began, Moved, Ended, Cancelled };

enum class KeyCode { Back = 6, Backspace = 7 };

} // namespace engine
