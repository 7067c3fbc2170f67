/*
 * Keeps one failure text per thread in a function-local thread_local string; the getter returns a
 * reference, so a later set changes what an earlier caller sees.
 */
#include "TarvosClient/CallFailure.h"

#include "TarvosClient/ArchiveServerEndpoint.h"

#include <utility>

namespace TarvosInterfaces {
namespace {

std::string& Failure() {
    static thread_local std::string failure;
    return failure;
}

} // namespace

const std::string& LastCallFailure() {
    return Failure();
}

void SetLastCallFailure(std::string failure) {
    Failure() = std::move(failure);
}

std::string ArchiveServerName() {
    return "localhost:" + std::to_string(ReadArchiveServerPort());
}

} // namespace TarvosInterfaces
