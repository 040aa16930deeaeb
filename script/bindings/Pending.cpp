#include "script/bindings/Bindings.hpp"

// Groups whose types and functions are not bound yet (none left now): each registers nothing. A group that gets its table moves
// to a file of its own (BindString.cpp, ...).
namespace zlv::ScriptBinding
{
}
