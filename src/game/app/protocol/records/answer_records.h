// The words of the server's answers that both ends act on: what an error answer carries beside its err, and the errs
// that the game tells apart. An error answer to a request whose data names an "id" names it too, when it has the form
// and length of an id.
#pragma once

#include <cstddef>

namespace tarvexo {

struct Answer {
    // Set true in an error answer's data when the error is not the request's own fault (a busy database, a limit of
    // the moment): nothing was applied or noted, and the same request, under the same id, may be sent again.
    static constexpr const char* kRetryKey = "retry";
    // In the answer to a balance change that carried marks, a refusal's included: MarkStates.
    static constexpr const char* kMarksKey = "marks";
    // The longest id that an answer names.
    static constexpr std::size_t kMaxIdBytes = 64;
    static constexpr const char* kServerError = "Server error";
    static constexpr const char* kNotLoggedIn = "Not logged in";
};

// The refusals of a balance change that the game tells apart.
struct ChangeError {
    // The server holds another request under this id. The id names one change for ever, so the game takes the change
    // as applied and never sends its content under another id.
    static constexpr const char* kIdTaken = "Another change has this id";
    // A place of a stream too far above the places that the server has settled: an honest device never has such a
    // backlog. Nothing is noted; the game drops the change.
    static constexpr const char* kPlaceTooFar = "Place too far ahead";
};

}  // namespace tarvexo
