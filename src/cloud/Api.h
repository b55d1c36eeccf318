#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace cloud {

class Store;

struct Reply {
    int status = 0;
    std::string body;
};

/// The header with which a caller names one delete, so that sending it again after a lost answer is answered alike.
inline constexpr const char* IDEMPOTENCY_KEY_HEADER = "Idempotency-Key";

/// Answers one request of a caller who has been let in. `target` is the path and query as they were sent, and
/// `idempotencyKey` the value of that header as it was sent, none without one.
Reply answer(Store& store, std::string_view method, std::string_view target, std::string_view body,
             std::optional<std::string_view> idempotencyKey = std::nullopt);

Reply errorReply(int status, std::string_view reason);

} // namespace cloud
