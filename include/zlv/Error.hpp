#pragma once
// The engine's own exception family; not part of the std::exception hierarchy.
#include "String.hpp"

namespace zlv
{
	class Error
	{
	public:
		explicit Error(String message) noexcept : m_message(std::move(message)) {}
		explicit Error(const char32* message) : m_message(message) {}
		Error(const Error&) = default;
		Error(Error&&) noexcept = default;
		virtual ~Error() = default;

		[[nodiscard]] virtual StringView type() const noexcept { return U"Error"; }
		[[nodiscard]] const String& what() const noexcept { return m_message; }
		[[nodiscard]] const String& message() const noexcept { return m_message; }

	protected:
		String m_message;
	};

	class EngineError : public Error
	{
	public:
		using Error::Error;
		[[nodiscard]] StringView type() const noexcept override { return U"EngineError"; }
	};

	class ParseError : public Error
	{
	public:
		using Error::Error;
		[[nodiscard]] StringView type() const noexcept override { return U"ParseError"; }
	};

	class NotImplementedError : public Error
	{
	public:
		using Error::Error;
		[[nodiscard]] StringView type() const noexcept override { return U"NotImplementedError"; }
	};
}
