#pragma once

#include <string>
#include <string_view>

namespace cloud {

class Store;

struct Reply {
    int status = 0;
    std::string body;
};

/// Answers one request of a caller who has been let in. `target` is the path and query as they were sent.
Reply answer(Store& store, std::string_view method, std::string_view target, std::string_view body);

Reply errorReply(int status, std::string_view reason);

} // namespace cloud
