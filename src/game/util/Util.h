#pragma once

#include "game/Prelude.h"
#include "game/data/Chapter.h"
#include "game/ui/PopDialogParent.h"

#include <algorithm>
#include <cstdint>
#include <ctime>
#include <iterator>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace vexmoor {

class PopDialogLayer;

/// The small helpers that the whole game shares: random numbers, text, pop-ups, sounds, dates and the daily reset.
class Util {
public:
    // Numbers

    /// Uniform in [lo, hi]; an empty range gives `lo`.
    static int random(int lo, int hi);
    static bool isInRandomRange(int p);
    /// Has a generator of its own, and so leaves the sequence of `random` alone.
    template <class Items>
    static void shuffle(Items& items)
    {
        for (int last = static_cast<int>(items.size()) - 1; last > 0; --last)
            std::iter_swap(std::next(items.begin(), last), std::next(items.begin(), shufflePlace(last)));
    }
    /// `amount + delta`, held between 0 and the largest integer.
    static int addClamped(int amount, int delta);

    // Text

    /// Appends the pieces between delimiters; inner empty pieces stay, a trailing one does not.
    static void SeperateString(const std::string& text, char delimiter, std::vector<std::string>& out);
    static std::vector<std::string> split(const std::string& text, char delimiter);
    static void StringReplace(std::string& text, const std::string& from, const std::string& to);
    static std::string ws2Utf8(std::wstring_view text);
    /// Untrusted bytes as one line of valid UTF-8 of at most `maxCharacters`.
    static std::string printableText(std::string_view bytes, int maxCharacters);
    /// The decimal number that the text starts with; 0 when there is none, the type's limit when it is too large.
    static std::int64_t toLong(const std::string& text);
    static int toInt(const std::string& text);

    template <class T>
    static std::string TtoS(const T& value)
    {
        if constexpr (std::is_floating_point_v<T>)
            return floatToText(static_cast<double>(value));
        else if constexpr (std::is_integral_v<T>)
            return std::to_string(value);
        else
            return std::string(value);
    }
    template <class T>
    static std::wstring TtoWS(const T& value)
    {
        const std::string digits = TtoS(value);
        return {digits.begin(), digits.end()};
    }

    static std::string base64EncodeFunc(const unsigned char* bytes, int count);
    static std::string base64EncodeFunc(const std::vector<unsigned char>& bytes);
    static std::vector<unsigned char> base64DecodeFunc(const unsigned char* text, int count);
    /// The decoded bytes up to the first zero. It skips what is not of the alphabet and stops at the padding.
    static std::string base64DecodeFunc2(const unsigned char* text, int count);
    /// Base64 of a text with its terminating zero, the form of names in the cloud; and back.
    static std::string encodeText(const std::string& text);
    static std::string decodeText(const std::string& encoded);

    // Containers

    /// The index of the first equal element, or the size when there is none.
    template <class Items, class Item>
    static int indexOfVector(const Items& items, const Item& item)
    {
        return static_cast<int>(std::find(std::begin(items), std::end(items), item) - std::begin(items));
    }
    /// A negative index counts back from the end.
    template <class Set>
    static const typename Set::value_type& getSetElement(const Set& set, int index)
    {
        return *std::next(index < 0 ? set.end() : set.begin(), index);
    }
    /// Erases the items that are `unused`, keeping the order of the rest, and hands each to `dispose` once.
    template <class Items, class Predicate, class Disposal>
    static void removeUnusedItem(Items& items, Predicate unused, Disposal dispose)
    {
        std::erase_if(items, [&](const auto& item) {
            if (!unused(item))
                return false;
            dispose(item);
            return true;
        });
    }
    template <class Items, class Predicate>
    static void removeUnusedItem(Items& items, Predicate unused)
    {
        removeUnusedItem(items, unused, [](const auto& node) { node->removeFromParent(); });
    }

    // Pop-ups and animations

    /// A modal backdrop over the whole screen, tagged `z`.
    static Layer* showGrayLayer(Node* parent, int z, bool dim, bool picture);
    static PopDialogLayer* showPopDialog(Node* parent, PopDialogParent* owner, int z, PopDialogButtons buttons);
    static void hidePopDialog(PopDialogLayer* dialog, Node* parent);
    /// Does nothing while another toast is on screen. `Screen::toast` centres it.
    static void showToastLayer(Node* parent, int z, Vec2 position, std::wstring_view text);
    /// Pops in from `startFactor * scale`; during the tutorial it only sets the scale.
    static void showPopAction(Node* node, float startFactor, float scale);
    /// Pops out, then removes `extra` (which may be null) and the layer.
    static void hideLayer(Node* layer, Node* extra);
    static void setFontNameAndSize(Text* text, int size);
    /// Plays the cached frames `prefix`1.png to `prefix``count`.png.
    static Action* CreateAnimationAction(int count, const std::string& prefix, float delay, bool loop);

    // Sounds, named without their extension (see Sounds.h)

    /// Returns the engine's effect id, or -1 when the platform's mixer plays it.
    static int playSound(const char* name, bool loop = false);
    static void preloadEffect(const std::string& name);
    static void unloadEffect(const std::string& name);
    static void loadSound(const std::vector<const char*>& names);
    static void unLoadSound(const std::vector<const char*>& names);
    static void stopAllEffects();
    /// Preloads the music and plays it in a loop.
    static void playMusic(const char* name);
    /// Sets the music's and the effects' volume from the player's two switches.
    static void applySoundSettings();

    // Stars and the daily reset

    static int getStageStarNumber(Chapter::GameDifficulty difficulty, int stage);
    static int getChapterStarNumber(Chapter::GameDifficulty difficulty, int chapter);
    /// Whether the local date has changed since the last daily reset.
    static bool needRefreshDaily();
    /// Resets the daily missions and chances, takes the weekly steps whose weekday came since the last reset, and
    /// saves.
    static void refreshDaily();

    // Dates, in local time unless said otherwise

    enum Weekday { SUNDAY, MONDAY, TUESDAY, WEDNESDAY, THURSDAY, FRIDAY, SATURDAY };
    /// The latest time that `now` gives. The clock is a double, whose seconds stop being whole beyond it; far below
    /// it, too, a time plus any lead or wait that the game adds to it cannot overflow.
    static constexpr std::int64_t LATEST_TIME = std::int64_t{1} << 53;
    /// Seconds since the epoch, as the record stores them: never negative, and no later than `LATEST_TIME`.
    static std::int64_t now();
    /// Brings the start of a wait that lies ahead of `now`, where a clock since set back left it, to `now`: that wait
    /// begins anew. True when it moved; the caller stores it at once, so that the wait begins anew only once.
    static bool beginAgainIfAhead(std::int64_t& start);
    static std::tm localTime(std::int64_t seconds);
    static int getCurrentDay();
    static int getCurrentDayOfWeek();
    /// The (month, day) that is `days` after today.
    static std::pair<int, int> getMonthAndDay(int days);
    /// Calendar days from today to the day of `seconds`; negative for a day gone by.
    static int daysUntil(std::int64_t seconds);
    /// Seconds since the epoch of a calendar time in UTC.
    static std::time_t timegm(const std::tm* time);

private:
    static int shufflePlace(int last);
    static std::string floatToText(double value);
};

} // namespace vexmoor
