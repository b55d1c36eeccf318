#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace cloud {

/// A request's head as it arrives: the request line, then header lines up to the blank one. Each header line must be
/// one that HTTP/1.1 lets a server take (a name right before the colon, CR LF at its end, no CR or zero byte inside),
/// since the library skips or cuts some others, where the reader of a header kept as it was sent would have to guess
/// what the library made of them.
class HeadScan {
public:
    enum class State {
        Reading,
        Ended,    ///< with its blank line
        BadLine,  ///< a header line that a server may not take
        LongLine, ///< a header line longer than the library reads
    };

    /// Takes bytes until the head ends or a line stops it; the rest is not the head's.
    void take(std::string_view bytes);

    State state() const { return current; }
    /// So far, with the line that stopped it.
    const std::string& text() const { return head; }
    std::string takeText() { return std::move(head); }
    bool inRequestLine() const { return lineStart == 0; }

private:
    std::string head;
    std::size_t lineStart = 0; ///< where the line being read begins in `head`
    State current = State::Reading;
};

/// The value of the header `name` in a head whose every header line `HeadScan` let through, byte for byte as it was
/// sent, without the blanks around it; a header sent more than once is one value with ", " between them, as HTTP
/// reads it.
std::optional<std::string> valueAsSent(std::string_view head, std::string_view name);

/// How many bytes of body the library goes on to read after this whole head, as far as the head tells: the declared
/// length, for a method that has a body.
std::size_t bodyAfter(std::string_view head);
/// Whether the client of this whole head waits to be told to go on before it sends the body.
bool asksToGoOn(std::string_view head);

} // namespace cloud
