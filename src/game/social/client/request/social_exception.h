#pragma once

#include <exception>
#include <stdexcept>
#include <string>

namespace qs::social {

/// Made while another error is being handled, it keeps that one as its cause (see `std::rethrow_if_nested`).
class TormalisSocialException : public std::runtime_error, public std::nested_exception {
public:
    using std::runtime_error::runtime_error;
};

class ConnectionException : public TormalisSocialException {
public:
    using TormalisSocialException::TormalisSocialException;
};

class TeamOperationException : public TormalisSocialException {
public:
    using TormalisSocialException::TormalisSocialException;
};

}  // namespace qs::social
