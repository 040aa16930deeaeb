#pragma once
// The engine's own exception family; not part of the std::exception hierarchy.
#include <type_traits>
#include "Format.hpp"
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

	// "[type] message", the same text as the fmt form below, for Format() and the print and log buffers.
	inline void FormatTo(FormatState& state, const Error& error)
	{
		state.string.push_back(U'[');
		state.string.append(error.type());
		state.string.append(U"] ");
		state.string.append(error.message());
	}
}

// Every error prints as "[type] message", the form shown by the debugger output and the notification box.
template <class T>
struct fmt::formatter<T, char32_t, std::enable_if_t<std::is_base_of_v<zlv::Error, T>>>
    : fmt::formatter<fmt::basic_string_view<char32_t>, char32_t>
{
	template <class FormatContext>
	auto format(const zlv::Error& error, FormatContext& ctx) const
	{
		const zlv::String text = U'[' + (error.type() + U']') + U' ' + error.message();
		return fmt::formatter<fmt::basic_string_view<char32_t>, char32_t>::format(
		    fmt::basic_string_view<char32_t>(text.data(), text.size()), ctx);
	}
};
