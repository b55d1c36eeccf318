#include "cloud/RequestHead.h"

#include <httplib.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>

namespace cloud {

namespace {

using namespace std::string_view_literals;

/// The library turns a longer header line down as if it were malformed.
constexpr std::size_t MAX_HEADER_LINE_BYTES = CPPHTTPLIB_HEADER_MAX_LENGTH;

/// The characters of a header's name besides letters and digits.
constexpr std::string_view NAME_MARKS = "!#$%&'*+-.^_`|~";

/// The methods after whose head the library reads a body, if one is declared.
constexpr std::array METHODS_WITH_BODY = {"POST"sv, "PUT"sv, "PATCH"sv, "PRI"sv, "DELETE"sv};

bool isNameCharacter(unsigned char c)
{
    return std::isalnum(c) != 0 || NAME_MARKS.find(static_cast<char>(c)) != std::string_view::npos;
}

/// A header line with its line end: a name right before the colon, so no blank that would make it another header for
/// the library than for HTTP, nor one that begins the line and so folds it onto the header before; a line end of CR
/// LF, without which the library would skip the line; and no CR or zero byte inside the value.
bool isAllowedHeaderLine(std::string_view line)
{
    if (!line.ends_with("\r\n"))
        return false;
    line.remove_suffix(2);
    const std::size_t colon = line.find(':');
    const std::string_view name = line.substr(0, colon);
    return colon != std::string_view::npos && !name.empty() && std::ranges::all_of(name, isNameCharacter) &&
           line.substr(colon + 1).find_first_of("\r\0"sv) == std::string_view::npos;
}

/// The blanks that HTTP allows around a header's value, which are not part of it.
constexpr std::string_view BLANKS = " \t";

std::string_view withoutBlanksAround(std::string_view text)
{
    text.remove_prefix(std::min(text.find_first_not_of(BLANKS), text.size()));
    text.remove_suffix(text.size() - (text.find_last_not_of(BLANKS) + 1));
    return text;
}

/// As header names are compared, and some values.
bool isSameIgnoringCase(std::string_view text, std::string_view wanted)
{
    const auto lower = [](unsigned char c) { return std::tolower(c); };
    return std::ranges::equal(text, wanted, {}, lower, lower);
}

/// Hands `take` the value of each header `name` in a head whose every header line `HeadScan` let through, in the
/// order sent and without the blanks around it, until it returns false.
template <typename Take>
void forEachValue(std::string_view head, std::string_view name, Take take)
{
    head.remove_prefix(std::min(head.find('\n') + 1, head.size())); // the request line
    for (std::size_t end; (end = head.find("\r\n")) != 0 && end != std::string_view::npos;) {
        const std::string_view line = head.substr(0, end);
        head.remove_prefix(end + 2);
        const std::size_t colon = line.find(':');
        if (isSameIgnoringCase(line.substr(0, colon), name) && !take(withoutBlanksAround(line.substr(colon + 1))))
            return;
    }
}

/// The value of the header `name` that the library goes by: the first one sent that is not empty, percent-decoded.
std::optional<std::string> valueAsRead(std::string_view head, std::string_view name)
{
    std::optional<std::string> value;
    forEachValue(head, name, [&value](std::string_view sent) {
        if (!sent.empty())
            value = httplib::detail::decode_url(std::string(sent), false);
        return sent.empty();
    });
    return value;
}

} // namespace

void HeadScan::take(std::string_view bytes)
{
    for (const char byte : bytes) {
        if (current != State::Reading)
            return;
        head += byte;
        const bool isRequestLine = lineStart == 0;
        if (!isRequestLine && head.size() - lineStart > MAX_HEADER_LINE_BYTES) {
            current = State::LongLine;
            return;
        }
        if (byte != '\n')
            continue;
        const std::string_view line = std::string_view(head).substr(lineStart);
        lineStart = head.size();
        if (line == "\r\n")
            current = State::Ended;
        else if (!isRequestLine && !isAllowedHeaderLine(line))
            current = State::BadLine;
    }
}

std::optional<std::string> valueAsSent(std::string_view head, std::string_view name)
{
    std::optional<std::string> value;
    forEachValue(head, name, [&value](std::string_view sent) {
        value = value ? *value + ", " : "";
        *value += sent;
        return true;
    });
    return value;
}

std::size_t bodyAfter(std::string_view head)
{
    const std::string_view method = head.substr(0, head.find(' '));
    if (std::ranges::find(METHODS_WITH_BODY, method) == METHODS_WITH_BODY.end())
        return 0;
    const std::optional<std::string> length = valueAsRead(head, "Content-Length");
    // Read as the library reads it: the digits at its start, and no more.
    return length ? std::strtoull(length->c_str(), nullptr, 10) : 0;
}

bool asksToGoOn(std::string_view head)
{
    const std::optional<std::string> expected = valueAsRead(head, "Expect");
    return expected && isSameIgnoringCase(*expected, "100-continue");
}

} // namespace cloud
