#pragma once

#include "cloud/Store.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace cloud {

/// A request that is turned down, with the HTTP status to answer it with.
struct Refusal : std::runtime_error {
    enum Status { BAD_REQUEST = 400, UNAUTHORIZED = 401, FORBIDDEN = 403, NOT_FOUND = 404, TOO_LARGE = 413 };

    Refusal(Status code, const std::string& reason) : std::runtime_error(reason), status(code) {}

    Status status;
};

struct Search {
    Query query;
    bool wantsCount = false;
};

/// A text as a URL carries it, with each "%" and two hex digits read as that byte; a "+" is a plus. Throws `Refusal`
/// for a "%" without them.
std::string percentDecoded(std::string_view text);
/// Reads what follows the "?" of a request, still percent-encoded. Throws `Refusal`.
Search parseSearch(const Table& table, std::string_view parameters);
/// Reads the JSON body of a create or an update. Throws `Refusal`.
std::vector<Change> parseChanges(const Table& table, std::string_view body);

} // namespace cloud
